/*
 * Turns a sound key into a file path through the audio table and the resources, remembering hits
 * for the cache's lifetime and failures until the next scene entry.
 */
#include "shell/AudioClipCache.h"

#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {

std::string ClipResource(std::string_view clipName) {
    constexpr std::string_view kEnding = ".mp3";
    if (clipName.ends_with(kEnding)) clipName.remove_suffix(kEnding.size());
    return "audio/" + std::string(clipName);
}

std::optional<std::string> AudioClipCache::Clip(std::string_view key) {
    if (auto it = dClips.find(key); it != dClips.end()) return it->second;
    // A clip that failed earlier in this scene stops here, before another search or log line.
    if (failed_.contains(key)) return std::nullopt;
    DataManager& dm = DataManager::Get();
    const DataTable& table = dm.tables.dDataAudio;
    // A missing row is not put in failed_; LogOnce already keeps it to one message.
    if (!table.Has(key)) {
        engine::LogOnce("Audio no row " + std::string(key),
                        "Audio: no row for sound key '" + std::string(key) + "'; nothing played");
        return std::nullopt;
    }
    std::string name = table.Text(key, "name");
    auto file = dm.resources->Find(ClipResource(name));
    if (!file) {
        engine::Log("加载音频失败:" + name);
        failed_.emplace(key);
        return std::nullopt;
    }
    return dClips.emplace(std::string(key), file->string()).first->second;
}

}  // namespace bonbon
