/*
 * Sets up the clock and profile a simulated attempt runs on, and closes the store with the object.
 * The constructor installs the clock before opening the profile, so the opening already finds
 * simulated time. Whether a file was given decides the inventory and whether StartUp or TopUp has
 * an effect.
 */
#include "app/SimProfile.h"

#include <cmath>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "profile/InitGame.h"
#include "profile/ProfileFile.h"
#include "profile/UserManager.h"
#include "shell/ProfileBoosterInventory.h"

namespace bonbon {

int64_t SimClock::UtcMillis() const {
    const double seconds = runtime_ != nullptr ? runtime_->Time() : 0.0;
    // Rounds to the nearest millisecond: 0.0166 s after a start at 1000 s gives 1000017.
    return startMillis_ + static_cast<int64_t>(std::llround(seconds * 1000.0));
}

SimProfile::SimProfile(std::optional<std::string> file, std::optional<int64_t> clockStart,
                       std::ostream& err)
    : clock_(std::make_shared<SimClock>(clockStart ? *clockStart
                                                   : engine::SystemClock().UtcMillis() / 1000)) {
    DataManager& dm = DataManager::Get();
    dm.profile.clock = clock_;
    LevelManager::Get().SetClock(clock_.get());
    profile::InitGame::SetBalanceValues();
    if (file) {
        // RunSim has emptied the log sink, so the opening's messages are captured here to reach
        // `err`.
        engine::LogCapture opening;
        dm.store = profile::OpenProfile(*file);
        for (const std::string& line : opening.Lines())
            err << "bonbon sim: " << line << '\n';
        fromFile_ = true;
        inventory_ = std::make_shared<ProfileBoosterInventory>();
    } else {
        memoryStock_ = std::make_shared<MemoryBoosterInventory>();
        inventory_ = memoryStock_;
    }
}

SimProfile::~SimProfile() {
    profile::InitGame::Destroy();
    DataManager::Get().store->Close();
}

bool SimProfile::CanStart() const {
    return profile::UserManager::CanStartLevel();
}

void SimProfile::StartUp() {
    if (!fromFile_) return;
    profile::InitGame::Destroy();
    profile::InitGame::Create().Init();
}

void SimProfile::TopUp(Put_SkillType kind) {
    // The stock exists only for an in-memory profile; with a file nothing is added.
    if (memoryStock_) memoryStock_->Add(kind, 1);
}

int SimProfile::Gold() const {
    return profile::UserManager::getGold();
}

int SimProfile::Lives() const {
    profile::UserManager::CalcTime();
    return profile::UserManager::getPower();
}

}  // namespace bonbon
