/*
 * Runs one full-screen overlay that appears on a scene change and goes away after a minimum time.
 * RandImg draws an index, publishes it in the shell flags and sets the picture and tip from it; it
 * runs at construction, on each show and on each actual hide. HideLoadingSceneUI either hides at
 * once or leaves one delayed call in pendingHide_, and HideNow then does the hiding and brings
 * music and sound back.
 */
#include "shell/LoadingSceneUI.h"

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "shell/MusicController.h"
#include "shell/SceneChrome.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"

namespace bonbon {
namespace {

constexpr int kLoadingTips = 5;

}  // namespace

LoadingSceneUI* LoadingSceneUI::Instance = nullptr;

std::vector<std::string> DefaultLoadingPictures() {
    std::vector<std::string> pictures;
    for (int i = 1; i <= kLoadingTips; ++i) {
        pictures.push_back("Pictures/ui/loading" + std::to_string(i));
    }
    return pictures;
}

int DrawLoadingIndex(int last) {
    auto& random = DataManager::Get().presentation;
    int index = random.Range(0, kLoadingTips);
    // Redraws until the index is a new one, which ends because there are five values to draw from.
    // The initial -1 equals no index, so the first draw is then accepted.
    while (index == last)
        index = random.Range(0, kLoadingTips);
    return index;
}

int LoadingPictureFor(int index, int count) {
    // Index 4 among three pictures gives 1. The check on count also keeps the remainder from
    // dividing by zero.
    return count > 0 ? index % count : -1;
}

LoadingSceneUI::LoadingSceneUI(std::vector<std::string> pictures)
    : LLoadingImg(std::move(pictures)) {
    SetKeepAcrossScenes(true);
    // The first instance keeps the pointer; a later one leaves it alone, and the destructor clears
    // it only for the instance that holds it.
    if (!Instance) Instance = this;
    root_ = &CreateNode(nullptr, engine::Space::Ui);
    root_->name = "LoadingSceneUI";
    root_->SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
    image_ = &engine::CreateImage(this, root_, "", {engine::kScreenWidth, engine::kScreenHeight});
    image_->name = "Loading_img";
    image_->SetSorting(kOverlayLayer, 0);
    // The overlay takes every touch while it shows.
    image_->SetTouchArea(engine::Vec2{engine::kScreenWidth, engine::kScreenHeight});
    engine::Node& logo = CreateLogo(*this, *image_, {0, -260});
    logo.SetSorting(kOverlayLayer, 1);
    logo.Children().front()->SetSorting(kOverlayLayer, 2);
    title_ = &engine::CreateLabel(this, image_, {"", 56.0f, {255, 255, 255, 255}});
    title_->SetPosition({0.0f, 330.0f});
    title_->SetSorting(kOverlayLayer, 1);
    tip_ = &engine::CreateLabel(this, image_, {"", 30.0f, {255, 255, 255, 255}});
    tip_->name = "LOADINGTEXT";
    tip_->SetPosition({0.0f, 420.0f});
    tip_->SetSorting(kOverlayLayer, 1);
    image_->SetVisible(false);
    // Needs image_, title_ and tip_ to exist, as it writes to them directly.
    RandImg();
    if (MusicController::Music) MusicController::Music->LoadingOFF();
    if (SoundController::Sound) SoundController::Sound->LoadingOFF();
}

LoadingSceneUI::~LoadingSceneUI() {
    if (Instance == this) Instance = nullptr;
}

const std::string& LoadingSceneUI::Picture() const {
    return image_->GetPicture()->resource;
}

void LoadingSceneUI::RandImg() {
    const auto& language = Shell().language;
    language.SetLanguageFont(title_, "LOADINGTEXT");
    iLastR = DrawLoadingIndex(iLastR);
    Shell().flags.LoadingSceneImageIndex = iLastR;
    const int picture = LoadingPictureFor(iLastR, static_cast<int>(LLoadingImg.size()));
    if (picture >= 0) {
        image_->SetPicture(LLoadingImg[picture], {engine::kScreenWidth, engine::kScreenHeight});
    }
    ShowParagraph(*this, *tip_, language.Text("LOADINGTEXT" + std::to_string(iLastR + 1)), 600);
}

void LoadingSceneUI::ShowLoadingSceneUI() {
    // A hide still waiting from the previous change would otherwise remove the overlay in the
    // middle of this one.
    GetRuntime().Tweens().Kill(pendingHide_);
    RandImg();
    image_->SetVisible(true);
    shownAt_ = GetRuntime().Time();
    if (MusicController::Music) MusicController::Music->LoadingOFF();
}

void LoadingSceneUI::HideLoadingSceneUI() {
    auto& tweens = GetRuntime().Tweens();
    // A second request while a hide is waiting changes nothing, so it neither shortens the wait
    // nor adds another timer.
    if (tweens.IsActive(pendingHide_)) return;
    // A scene that loads at once would flash the tip too briefly to read: it stays up for
    // kLoadingReadSeconds, covering the new scene (built and running underneath).
    const double left = shownAt_ + kLoadingReadSeconds - GetRuntime().Time();
    // Asked 0.5 s after the show, left is 1.5 and the hide waits that long; asked after 3 s, left
    // is -1 and it happens at once. An overlay that is not showing skips the wait but still
    // reaches HideNow, so the music is set for the scene.
    if (Showing() && left > 0.0) {
        pendingHide_ = tweens.DelayedCall(left, [this] { HideNow(); }).SetOwner(this).Id();
        return;
    }
    HideNow();
}

void LoadingSceneUI::HideNow() {
    // This also replaces the index in the shell flags, so code that wants the index of the shown
    // picture must read it before the hide.
    RandImg();
    image_->SetVisible(false);
    if (MusicController::Music) {
        switch (Shell().flags.ChangeSceneType) {
            case EnumSceneType::GameScene:
                MusicController::Music->BG_play();
                break;
            case EnumSceneType::LevelScene:
                MusicController::Music->BG_menu();
                break;
            case EnumSceneType::MainScene:
                MusicController::Music->BGLogin();
                break;
            default:
                break;
        }
        // Runs after the tune is chosen, and also for scene types that choose none.
        MusicController::Music->Init_Music();
    }
    if (SoundController::Sound) SoundController::Sound->Init_Sound();
}

}  // namespace bonbon
