// PraiseBanner: the praise word shown over the board after a good cascade (the game scene's
// `GameUI` banner). The sound player speaks the word and calls ShowEffectText with it; the
// banner shows that word's picture at its natural size with the word's entry animation ("show1"
// for the calm words, "show2" for the big ones) and throws the word's particle effect. Any other
// word shows nothing. A new word replaces a showing one at once: its picture, animation and
// effect start afresh and the old effect goes.
//
// Spawned by the game scene, which hands the sound player's hook to it and clears the hook when
// the scene goes; what the banner started (animation, effect, its removal) dies with it.
// Leaves the choice of the word and its sound to the sound player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ClipAnimation.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace bonbon {

// What one praise word shows.
struct PraiseWord {
    std::string_view word;              // as the sound player sends it
    int picture = 0;                    // index into PraiseBanner::ListImgText
    engine::Vec2 size;                  // the picture's natural size, logical pixels
    std::string_view trigger;           // entry animation: "show1" or "show2"
    std::string_view effect;            // particle effect, "" for none
    bool underBanner = false;           // the effect is drawn under the picture
    std::optional<double> removeAfter;  // seconds until the effect goes; none: it stays
};

// The word's entry, or nullptr for a word the banner does not show.
const PraiseWord* FindPraiseWord(std::string_view word);

class PraiseBanner : public engine::SceneObject {
  public:
    static inline PraiseBanner* action = nullptr;
    // The six word pictures, in the order good, great, nice, perfect, amazing, wonderful.
    static const std::string ListImgText[6];
    static constexpr engine::Vec2 kCentre{360.0f, 600.0f};  // logical pixels, over the board

    PraiseBanner();
    ~PraiseBanner() override;

    void ShowEffectText(const std::string& word);

    // What shows now, for tests and pictures: the word picture ("" when hidden) and the effect
    // whose particles are live ("" when none).
    std::string ShowingPicture() const;
    const std::string& ShowingEffect() const { return effectName_; }

  private:
    void RemoveEffect();
    void StartEffect(const PraiseWord& word);

    engine::Node* TextEffectObj = nullptr;  // the banner picture
    engine::Handle<engine::Animator> textAnim_;
    engine::Handle<engine::Node> effect_;  // holds the live effect's particles
    std::string effectName_;
    engine::TweenId effectEnd_ = 0;
};

}  // namespace bonbon
