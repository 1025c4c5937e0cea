#include "play/PraiseBanner.h"

#include <array>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Ui.h"

namespace bonbon {
namespace {

using engine::ClipChannel;

constexpr int kBannerLayer = 65;       // over the board and the HUD, under the win banner
constexpr float kLargestScale = 1.3f;  // the "show2" spring's top: rasterised once at it

// Word pictures are 168 high (a ribbon with margins); their widths follow their letters.
constexpr std::array<PraiseWord, 6> kWords{{
    {"good", 0, {322, 168}, "show1", "", false, std::nullopt},
    {"great", 1, {362, 168}, "show1", "FX_par_great", false, std::nullopt},
    {"nice", 2, {264, 168}, "show1", "FX_par_great", false, 3.0},
    {"perfect", 3, {456, 168}, "show2", "FX_par_amazing", true, 2.0},
    {"amazing", 4, {480, 168}, "show2", "FX_par_amazing", true, 2.0},
    {"wonderful", 5, {616, 168}, "show2", "FX_par_wonderful", false, 3.0},
}};

// The calm entry: a quick pop, a short hold, a fade.
engine::Clip Show1() {
    engine::Clip clip{"show1", 1.3, false, {}, {}};
    clip.tracks.push_back({ClipChannel::Scale, {{0, 0.2f}, {0.15, 1.15f}, {0.3, 1.0f}}});
    clip.tracks.push_back({ClipChannel::Alpha, {{0, 1.0f}, {1.0, 1.0f}, {1.3, 0.0f}}});
    return clip;
}

// The big entry: a larger spring with a wobble, held a little longer.
engine::Clip Show2() {
    engine::Clip clip{"show2", 1.7, false, {}, {}};
    clip.tracks.push_back(
        {ClipChannel::Scale, {{0, 0.2f}, {0.2, kLargestScale}, {0.4, 0.95f}, {0.55, 1.0f}}});
    clip.tracks.push_back(
        {ClipChannel::Rotation, {{0, -8.0f}, {0.2, 5.0f}, {0.4, -3.0f}, {0.55, 0.0f}}});
    clip.tracks.push_back({ClipChannel::Alpha, {{0, 1.0f}, {1.4, 1.0f}, {1.7, 0.0f}}});
    return clip;
}

// One burst of an effect, thrown from the banner's centre (logical pixels, seconds, degrees).
struct Spray {
    const char* picture;
    float size;
    int count;
    float speedMin, speedMax;
    double lifetime;
    float angleMin = 0.0f, angleMax = 360.0f;
};

struct Effect {
    std::string_view name;
    std::vector<Spray> sprays;
};

const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects{
        {"FX_par_great", {{"Pictures/praise/star", 34, 14, 260, 520, 0.9}}},
        // Up and out from under the word.
        {"FX_par_amazing",
         {{"Pictures/praise/heart", 38, 12, 220, 480, 1.1, 20, 160},
          {"Pictures/praise/sprinkle", 26, 16, 300, 600, 0.9}}},
        {"FX_par_wonderful",
         {{"Pictures/praise/star", 44, 20, 320, 700, 1.3},
          {"Pictures/praise/heart", 34, 10, 240, 520, 1.2},
          {"Pictures/praise/sprinkle", 26, 18, 360, 760, 1.0}}},
    };
    return effects;
}

// Throws the bursts of `effect` under `holder`, which carries them.
void Emit(engine::ParticleSystem& particles, std::string_view effect, engine::Node& holder,
          int order) {
    for (const Effect& entry : Effects()) {
        if (entry.name != effect) continue;
        for (const Spray& spray : entry.sprays) {
            engine::BurstSpec burst;
            burst.picture = spray.picture;
            burst.size = {spray.size, spray.size};
            burst.count = spray.count;
            burst.speedMin = spray.speedMin;
            burst.speedMax = spray.speedMax;
            burst.angleMin = spray.angleMin;
            burst.angleMax = spray.angleMax;
            burst.lifetime = spray.lifetime;
            burst.gravity = {0.0f, 700.0f};  // downwards on the screen
            burst.endScale = 0.4f;
            burst.layer = kBannerLayer;
            burst.order = order;
            particles.Burst(burst, {0, 0}, engine::Space::Ui, &holder);
        }
    }
}

}  // namespace

const std::string PraiseBanner::ListImgText[6] = {
    "Pictures/praise/good",    "Pictures/praise/great",   "Pictures/praise/nice",
    "Pictures/praise/perfect", "Pictures/praise/amazing", "Pictures/praise/wonderful",
};

const PraiseWord* FindPraiseWord(std::string_view word) {
    for (const PraiseWord& entry : kWords) {
        if (entry.word == word) return &entry;
    }
    return nullptr;
}

PraiseBanner::PraiseBanner() {
    action = this;
    // One root for the word and its effects: whatever moves the game screen (the win screen's
    // slide) moves them together.
    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    root.name = "GameUI";
    root.SetPosition(kCentre);
    engine::Node& banner = CreateNode(&root, engine::Space::Ui);
    banner.name = "TextEffectObj";
    banner.SetSorting(kBannerLayer, 0);
    banner.SetVisible(false);
    TextEffectObj = &banner;
    textAnim_ = GetRuntime().Animations().Create(banner, this);
}

PraiseBanner::~PraiseBanner() {
    if (action == this) action = nullptr;
}

void PraiseBanner::ShowEffectText(const std::string& word) {
    const PraiseWord* entry = FindPraiseWord(word);
    if (entry == nullptr) return;
    TextEffectObj->SetPicture(ListImgText[entry->picture], entry->size, kLargestScale);
    TextEffectObj->SetVisible(true);
    TextEffectObj->SetRotation(0.0f);
    if (engine::Animator* animator = textAnim_.Get()) {
        static const engine::Clip show1 = Show1();
        static const engine::Clip show2 = Show2();
        animator->Play(entry->trigger == "show1" ? show1 : show2, [this] {
            TextEffectObj->SetVisible(false);
            TextEffectObj->ClearPicture();
        });
    }
    StartEffect(*entry);
}

void PraiseBanner::StartEffect(const PraiseWord& word) {
    RemoveEffect();
    if (word.effect.empty()) return;
    engine::Node& holder = CreateNode(TextEffectObj->Parent(), engine::Space::Ui);
    holder.name = std::string(word.effect);
    effect_ = holder.GetHandle();
    effectName_ = word.effect;
    Emit(GetRuntime().Particles(), word.effect, holder, word.underBanner ? -1 : 1);
    if (word.removeAfter) {
        effectEnd_ = GetRuntime()
                         .Tweens()
                         .DelayedCall(*word.removeAfter, [this] { RemoveEffect(); })
                         .SetOwner(this)
                         .Id();
    }
}

void PraiseBanner::RemoveEffect() {
    GetRuntime().Tweens().Kill(effectEnd_);
    effectEnd_ = 0;
    // Its particles are its children and go with it.
    if (engine::Node* holder = effect_.Get()) GetRuntime().Nodes().Destroy(holder);
    effect_ = {};
    effectName_.clear();
}

std::string PraiseBanner::ShowingPicture() const {
    const auto& picture = TextEffectObj->GetPicture();
    return TextEffectObj->Visible() && picture ? picture->resource : std::string();
}

}  // namespace bonbon
