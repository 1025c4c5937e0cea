// The clips of the two audio players: a sound key's clip is named by the "Audio" table (column
// "name", a file name ending in ".mp3"; the clip is the resource "audio/" + the name without that
// ending), found among the resources on first use and then kept. A key without a row plays
// nothing and is logged once. A clip that cannot be loaded logs "加载音频失败:" with its name and
// plays nothing; it is tried again only after the next scene entry (NewSceneEntry), so a missing
// file costs one try per scene, not one per request. Owned by SoundController and
// MusicController; the audio device plays the files.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace bonbon {

class AudioClipCache {
  public:
    // The file of `key`'s clip, or none (no table row, or the clip failed to load).
    std::optional<std::string> Clip(std::string_view key);
    // Allows one more try for every clip that failed since the last scene entry.
    void NewSceneEntry() { failed_.clear(); }

  private:
    std::map<std::string, std::string, std::less<>> dClips;  // key -> file path
    std::set<std::string, std::less<>> failed_;              // keys that failed this scene entry
};

// The resource of a clip file name: "audio/" + the name without its ".mp3" ending.
std::string ClipResource(std::string_view clipName);

}  // namespace bonbon
