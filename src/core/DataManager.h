// DataManager: the one long-lived object the rest of the game reaches for shared things. It
// holds each concern in a struct of its own file (tables, profile access, run-wide flags of each
// subsystem) rather than doing the work itself, so no file becomes a catch-all. Created once, on
// first use; Reset() puts it back to a fresh start (tests, `bonbon sim`).
//
// Each subsystem adds its concern as one member in its own section below; the concern's type
// lives in its own header and must be plain data (inline or implicit members only): this header
// sits below every subsystem, so a concern whose construction or destruction needs a
// subsystem's compiled code (a service object, say) lives in that subsystem instead, and so does
// one that only that subsystem reads (the shell's flags and language: Shell()). This header
// includes nothing above core.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/BoardRunState.h"
#include "core/GameTables.h"
#include "core/PreLevelChoice.h"
#include "core/MapRunState.h"
#include "core/ProfileRun.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace bonbon {

class DataManager {
  public:
    static DataManager& Get();

    // Puts every concern back to its start value, with a fresh in-memory profile, a random
    // source seeded with `seed` (and a presentation source seeded from it) and resources read
    // from `dataRoot`.
    static void Reset(const std::string& dataRoot, uint64_t seed);

    // --- platform services the game's rules use -------------------------------------------
    engine::Random random{1};  // every draw of the rules: a seed and the inputs replay an attempt
    // Draws of what is only shown (the tune, the loading tip): never the rules' source, so what
    // the window showed before cannot change how an attempt plays.
    engine::Random presentation{2};
    std::unique_ptr<engine::Resources> resources;  // text and pictures by resource name
    std::unique_ptr<engine::KeyValueStore> store;  // the profile (MemoryStore until a file opens)

    // --- profile access: the only way game code reads and writes the profile ---------------
    int GetDBKey(std::string_view key, int fallback) { return store->GetInt(key, fallback); }
    float GetDBKey(std::string_view key, float fallback) { return store->GetFloat(key, fallback); }
    std::string GetDBKey(std::string_view key, std::string_view fallback) {
        return store->GetString(key, fallback);
    }
    std::string GetDBKey(std::string_view key, const char* fallback) {
        return store->GetString(key, fallback);
    }
    void SaveDBKey(std::string_view key, int value) { store->SetInt(key, value); }
    void SaveDBKey(std::string_view key, float value) { store->SetFloat(key, value); }
    void SaveDBKey(std::string_view key, std::string_view value) { store->SetString(key, value); }
    void SaveDBKey(std::string_view key, const char* value) {
        store->SetString(key, std::string_view(value));
    }

    // --- board engine: tables and run-wide flags (added by the board) ----------------------
    GameTables tables;    // every data table, the item key index, the movement configuration
    BoardRunState board;  // selected level, tutorial colours, booster and attempt flags

    // --- profile and economy ----------------------------------------------------------------
    ProfileRun profile;  // clock, balance values, start-up and sound flags of this run

    // --- level play -------------------------------------------------------------------------
    PreLevelChoice preLevel;  // the pre-level boosters chosen for the next level started
    // --- level map --------------------------------------------------------------------------
    MapRunState map;  // unlock walk, input locks, automatic panel hand-overs

  private:
    DataManager();
};

// Inline: the board rules ask for it on nearly every cell they read.
inline DataManager& DataManager::Get() {
    static DataManager instance;
    return instance;
}

}  // namespace bonbon
