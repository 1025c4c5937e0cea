// BeginLoad: the boot scene. Runs the start-up steps of the run one per frame in their fixed
// order (tables, profile and its start-up routine, language, audio, services), fills a loading
// bar while it does, and then loads the start scene (MainScene), which sends a new player
// straight into the game scene and everyone else to the map. Once the steps are done, the
// scene the player lands in readies its first pictures (SceneManager::Preload) while the bar
// fills the rest of its frames.
// The steps themselves come from MakeBootSteps (the app gives the profile path and the
// system locale) so a test can watch their order. Leaves each step's work to its subsystem.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "shell/LoadingProgress.h"

namespace bonbon {

class SystemLocale;

struct BootStep {
    std::string name;
    std::function<void()> run;
};

struct BootOptions {
    std::string profilePath;               // "" keeps the profile store already in DataManager
    std::shared_ptr<SystemLocale> locale;  // the device's languages (none: English)
    bool networkTime = false;              // send the time request set in "Data/Services"
};

// The start-up steps in order: "tables", "profile", "language", "audio", "services".
std::vector<BootStep> MakeBootSteps(BootOptions options);

class BeginLoad : public engine::SceneObject {
  public:
    explicit BeginLoad(std::vector<BootStep> steps);

    void Update() override;

    // The bar's fill = p / 100; the number label = p followed by "%".
    void SetLoadingPercentage(int p);
    bool IsLoadingEnd() const { return isLoadingEnd; }
    const std::string& LabelText() const;
    int Shown() const { return progress_.Shown(); }

  private:
    engine::Routine LabelCycle();
    void ChooseTarget();
    float LoadProgress() const;

    std::vector<BootStep> steps_;
    size_t next_ = 0;
    bool loading_ = false;  // the loading routine has started
    bool targetChosen_ = false;
    bool isLoadingEnd = false;
    std::string target_;
    LoadingProgress progress_;
    engine::Node* fill_ = nullptr;
    engine::Node* percent_ = nullptr;
    engine::Node* label_ = nullptr;
};

}  // namespace bonbon
