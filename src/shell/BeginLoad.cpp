#include "shell/BeginLoad.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "profile/InitGame.h"
#include "profile/ProfileFile.h"
#include "shell/LoadingSceneUI.h"
#include "shell/MainScene.h"
#include "shell/MusicController.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/SystemLocale.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr float kBarWidth = 520.0f;
constexpr float kBarHeight = 44.0f;

}  // namespace

std::vector<BootStep> MakeBootSteps(BootOptions options) {
    return {
        {"tables",
         [] {
             auto& dm = DataManager::Get();
             dm.tables.LocalStaticLoadData(*dm.resources);
         }},
        {"profile",
         [path = options.profilePath, networkTime = options.networkTime] {
             auto& dm = DataManager::Get();
             if (!path.empty()) {
                 profile::ProfileState state = profile::ProfileState::Saved;
                 dm.store = profile::OpenProfile(path, &state);
                 // Told on screen once the first scene is up (OpenProfileNotice).
                 Shell().flags.ProfileNotice = state == profile::ProfileState::NotSaved   ? 3
                                               : state == profile::ProfileState::SetAside ? 4
                                                                                          : 0;
             }
             profile::InitGame& init = profile::InitGame::Create();
             if (networkTime) init.timeService = profile::LoadNetworkTimeSetting();
             init.steps.CheckChallengeOpen = dm.profile.CheckChallengeOpen;
             init.Init();
         }},
        {"language",
         [locale = options.locale] {
             auto& language = Shell().language;
             FixedLocale english({"en"});
             // The renderer finds the shipped font itself; no font is handed over.
             language.LoadLanguage("", locale ? *locale : english);
         }},
        {"audio",
         [] {
             auto& rt = engine::Runtime::Current();
             if (!SoundController::Sound) rt.Spawn<SoundController>();
             if (!MusicController::Music) rt.Spawn<MusicController>();
         }},
        {"services",
         [] {
             auto& services = Services();
             services.AttachVideos();
             services.analyticsStart.Start(services.analytics.get());
         }},
    };
}

BeginLoad::BeginLoad(std::vector<BootStep> steps) : steps_(std::move(steps)) {
    SetKeepAwake(true);
    engine::Node& root = CreateScreenRoot(*this, "Pictures/ui/boot_bg");
    CreateLogo(*this, root, {0, -260});
    engine::Node& frame = engine::CreateImage(this, &root, "Pictures/ui/bar_frame",
                                              {kBarWidth + 16, kBarHeight + 16});
    frame.SetPosition({0, 330});
    fill_ = &engine::CreateImage(this, &root, "Pictures/ui/bar_fill", {kBarWidth, kBarHeight});
    percent_ = &engine::CreateLabel(this, &root, {"0%", 34.0f, {255, 255, 255, 255}});
    percent_->SetPosition({0, 330});
    label_ = &engine::CreateLabel(this, &root, {"Loading", 40.0f, {255, 246, 214, 255}});
    label_->SetPosition({0, 400});
    SetLoadingPercentage(0);

    Shell().flags.isOpenSign = false;
    StartRoutine(LabelCycle());
    After(0.1, [this] { loading_ = true; });
}

engine::Routine BeginLoad::LabelCycle() {
    static constexpr const char* kDots[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    for (int i = 0; !isLoadingEnd; i = (i + 1) % 4) {
        label_->SetTextString(kDots[i]);
        co_await engine::WaitSeconds{0.5};
    }
}

const std::string& BeginLoad::LabelText() const {
    return label_->GetText()->text;
}

void BeginLoad::SetLoadingPercentage(int p) {
    // The fill grows from the bar's left edge.
    const float fraction = static_cast<float>(p) / 100.0f;
    fill_->SetScale({std::max(fraction, 0.0001f), 1.0f});
    fill_->SetPosition({-kBarWidth / 2 * (1.0f - fraction), 330});
    percent_->SetTextString(std::to_string(p) + "%");
}

float BeginLoad::LoadProgress() const {
    if (steps_.empty()) return 1.0f;
    return 0.9f * static_cast<float>(next_) / static_cast<float>(steps_.size()) +
           (targetChosen_ ? 0.1f : 0.0f);
}

void BeginLoad::ChooseTarget() {
    // The start scene decides where the player goes (level play for a new player, else the
    // map), so the choice is made in one place whichever way the start scene is reached.
    Shell().flags.ChangeSceneType = EnumSceneType::MainScene;
    target_ = "MainScene";
    targetChosen_ = true;
    // The overlay that covers later scene changes is made here, once the texts are loaded, and
    // lives for the whole run.
    if (!LoadingSceneUI::Instance) GetRuntime().Spawn<LoadingSceneUI>();
    // The bar has most of its frames still to fill: the scene the player lands in readies its
    // first pictures meanwhile, so its first frame is not held up rasterising them.
    SceneManager::Instance().Preload(SceneTypeName(LaunchTarget()));
}

void BeginLoad::Update() {
    if (!loading_ || isLoadingEnd) return;
    if (next_ < steps_.size()) {
        const BootStep& step = steps_[next_++];
        engine::LogDebug("boot: " + step.name);
        step.run();
    } else if (!targetChosen_) {
        ChooseTarget();
    }
    if (progress_.Step(LoadProgress())) SetLoadingPercentage(progress_.Shown());
    if (progress_.Done() && targetChosen_) {
        isLoadingEnd = true;
        SceneManager::Instance().InitSceneInfo();
        UI::Instance().ClearUI();
        SceneManager::Instance().LoadScene(target_);
    }
}

}  // namespace bonbon
