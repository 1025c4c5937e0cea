#include "shell/RoleGirl.h"

#include <array>

#include "engine/Particles.h"
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "shell/StageClips.h"

namespace bonbon {
namespace {

// Where the sparkles leave from, one side of her and then the other (figure units from her
// feet): at the height of her raised hands, clear of her face.
constexpr engine::Vec2 kSparklesFrom{105.0f, -200.0f};
constexpr std::array<engine::Color, 4> kSparkleTints{
    {{255, 214, 64, 255}, {255, 120, 170, 255}, {120, 210, 255, 255}, {170, 240, 120, 255}}};

}  // namespace

RoleGirl::RoleGirl(engine::Node& stand, float scale) : scale_(scale) {
    StageClips stage = LoadStageClips();
    clips_ = std::move(stage.clips);
    engine::Node& figure = CreateNode(&stand, engine::Space::Ui);
    figure.name = "GIRL";
    figure.SetVisible(false);
    figure_ = figure.GetHandle();
    figureAnimator_ = GetRuntime().Animations().Create(figure, this);
    // The figure's scale is the clips'; her size on the screen is the parts' holder's.
    engine::Node& holder = CreateNode(&figure, engine::Space::Ui);
    holder.SetScale(scale);
    for (const StagePart& part : stage.parts) {
        engine::Node& joint = CreateNode(&holder, engine::Space::Ui);
        joint.SetPosition(part.at);
        engine::Node& picture =
            engine::CreateImage(this, &joint, "Pictures/stage/girl_" + part.name, part.size);
        picture.SetSorting(stand.Layer(), stand.Order());
        parts_.push_back({part.name, GetRuntime().Animations().Create(joint, this)});
    }
}

void RoleGirl::Play(const std::string& clip, std::function<void()> done) {
    current_ = clip;
    for (Limb& part : parts_) {
        const engine::Clip* track = clips_.Find(clip + "/" + part.name);
        if (engine::Animator* animator = part.animator.Get(); animator && track)
            animator->Play(*track);
    }
    PlayStageClip(clips_, figureAnimator_, clip, "girl", std::move(done));
}

void RoleGirl::Generate() {
    engine::Node* figure = figure_.Get();
    if (figure == nullptr || !current_.empty()) return;
    // The pop-up sets its first pose as it starts; only then may she be seen.
    Play(kGenerate, [this] {
        Play(kDance);
        StartRoutine(Sparkles());
    });
    figure->SetVisible(true);
}

engine::Routine RoleGirl::Sparkles() {
    engine::BurstSpec burst;
    burst.picture = "Pictures/stage/sparkle";
    burst.size = {40.0f * scale_, 40.0f * scale_};
    burst.count = 6;
    burst.speedMin = 90.0f * scale_;
    burst.speedMax = 170.0f * scale_;
    burst.angleMin = 35.0f;  // upwards and to the sides, clear of what stands below her
    burst.angleMax = 145.0f;
    burst.gravity = {0.0f, 120.0f * scale_};
    burst.lifetime = 0.9;
    burst.startScale = 1.0f;
    burst.endScale = 0.4f;
    for (size_t beat = 0;; ++beat) {
        engine::Node* figure = figure_.Get();
        if (figure == nullptr || figure->Parent() == nullptr) co_return;
        engine::Node& stand = *figure->Parent();
        burst.layer = stand.Layer();
        burst.order = stand.Order();
        burst.tint = kSparkleTints[beat % kSparkleTints.size()];
        const float side = beat % 2 == 0 ? -1.0f : 1.0f;
        GetRuntime().Particles().Burst(burst, kSparklesFrom * engine::Vec2{side, 1.0f} * scale_,
                                       engine::Space::Ui, &stand);
        co_await engine::WaitSeconds(kSparkleBeat);
    }
}

}  // namespace bonbon
