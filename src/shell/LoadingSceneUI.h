// LoadingSceneUI: the loading overlay that covers the screen while a scene changes. One
// instance lives across scenes (`Instance`, made by the boot scene); it shows one of the loading
// pictures with a tip ("LOADINGTEXT1" to "LOADINGTEXT5"), never the same tip twice in a row, and
// mutes the players while it shows. SceneManager shows it on every change; the transition scene
// hides it on arrival (the map hides it itself once built) and restarts the scene's music. Once
// shown it stays at least kLoadingReadSeconds, so its tip can be read.
// Leaves the tip texts to the language table and the tunes to MusicController.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace bonbon {

// Sorting layer of the overlay: above panels and windows.
inline constexpr int kOverlayLayer = 200;
// The least time the overlay shows once shown, in seconds: long enough to read a tip.
inline constexpr double kLoadingReadSeconds = 2.0;

// The loading pictures, in index order.
std::vector<std::string> DefaultLoadingPictures();

// Draws a loading index in [0, 5) that differs from `last`.
int DrawLoadingIndex(int last);

// The picture of loading index `index` among `count` pictures (index mod count; -1 for none).
int LoadingPictureFor(int index, int count);

class LoadingSceneUI : public engine::SceneObject {
  public:
    static LoadingSceneUI* Instance;

    explicit LoadingSceneUI(std::vector<std::string> pictures = DefaultLoadingPictures());
    ~LoadingSceneUI() override;

    void ShowLoadingSceneUI();
    // Hides the overlay, or, while it has shown less than kLoadingReadSeconds, once it has.
    void HideLoadingSceneUI();
    // A new loading index (differs from the last), its picture and its tip.
    void RandImg();

    bool Showing() const { return image_->Visible(); }
    int LastIndex() const { return iLastR; }
    const std::string& Picture() const;

    std::vector<std::string> LLoadingImg;  // the loading pictures

  private:
    void HideNow();

    engine::Node* root_ = nullptr;
    engine::Node* image_ = nullptr;  // "Loading_img"
    engine::Node* tip_ = nullptr;    // "LOADINGTEXT"
    engine::Node* title_ = nullptr;
    int iLastR = -1;
    double shownAt_ = 0.0;             // game time of the last ShowLoadingSceneUI
    engine::TweenId pendingHide_ = 0;  // a hide waiting for the reading time
};

}  // namespace bonbon
