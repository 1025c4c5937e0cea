#include "play/PraiseBanner.h"

#include <array>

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

engine::BurstSpec Spray(const char* picture, float size, int count) {
    engine::BurstSpec burst;
    burst.picture = picture;
    burst.size = {size, size};
    burst.count = count;
    burst.layer = kBannerLayer;
    burst.gravity = {0.0f, 700.0f};  // logical pixels: downwards on the screen
    burst.startScale = 1.0f;
    burst.endScale = 0.4f;
    return burst;
}

// The three effects, as bursts thrown from the banner's centre (`holder` carries them).
void Emit(engine::ParticleSystem& particles, std::string_view effect, engine::Node& holder,
          int order) {
    std::vector<engine::BurstSpec> bursts;
    if (effect == "FX_par_great") {
        engine::BurstSpec stars = Spray("Pictures/praise/star", 34, 14);
        stars.speedMin = 260;
        stars.speedMax = 520;
        stars.lifetime = 0.9;
        bursts.push_back(stars);
    } else if (effect == "FX_par_amazing") {
        engine::BurstSpec hearts = Spray("Pictures/praise/heart", 38, 12);
        hearts.speedMin = 220;
        hearts.speedMax = 480;
        hearts.angleMin = 20;
        hearts.angleMax = 160;  // up and out from under the word
        hearts.lifetime = 1.1;
        engine::BurstSpec sprinkles = Spray("Pictures/praise/sprinkle", 26, 16);
        sprinkles.speedMin = 300;
        sprinkles.speedMax = 600;
        sprinkles.lifetime = 0.9;
        bursts.push_back(hearts);
        bursts.push_back(sprinkles);
    } else if (effect == "FX_par_wonderful") {
        engine::BurstSpec stars = Spray("Pictures/praise/star", 44, 20);
        stars.speedMin = 320;
        stars.speedMax = 700;
        stars.lifetime = 1.3;
        engine::BurstSpec hearts = Spray("Pictures/praise/heart", 34, 10);
        hearts.speedMin = 240;
        hearts.speedMax = 520;
        hearts.lifetime = 1.2;
        engine::BurstSpec sprinkles = Spray("Pictures/praise/sprinkle", 26, 18);
        sprinkles.speedMin = 360;
        sprinkles.speedMax = 760;
        sprinkles.lifetime = 1.0;
        bursts.push_back(stars);
        bursts.push_back(hearts);
        bursts.push_back(sprinkles);
    }
    for (engine::BurstSpec& burst : bursts) {
        burst.order = order;
        particles.Burst(burst, {0, 0}, engine::Space::Ui, &holder);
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
    engine::Node& banner = CreateNode(nullptr, engine::Space::Ui);
    banner.name = "TextEffectObj";
    banner.SetPosition(kCentre);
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
    holder.SetPosition(kCentre);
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
