/*
 * Builds the boss's bar and lowers it with one coroutine that runs as long as the display does.
 * SetBlood stores the target fill and its text, UpdateBlood raises the flag, and Drain, at its
 * next wake-up, moves the shown fill one step and redraws it. Call SetBlood before UpdateBlood, or
 * the bar drains towards the old target. An empty bar ends the display: Drain reports to the
 * level, destroys the object and returns.
 */
#include "play/WolfUI.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "play/CreatureLayout.h"
#include "play/PassLevel.h"
#include "play/WolfRules.h"

namespace bonbon {
namespace {

constexpr float kFillInset = 7.0f;
constexpr double kDrainSeconds = 0.03;
constexpr engine::Color kText{255, 255, 255, 255};

}  // namespace

WolfUI::WolfUI(bool hitsByCandies) {
    action = this;
    // The text is static and outlives a display, so the previous boss's percentage is dropped
    // here.
    static_fBlood.clear();
    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    root.name = "WolfUI";
    // Returns the node it placed, so that a handle can be taken in the same expression.
    auto place = [&](engine::Node& node, engine::Vec2 at, int order) -> engine::Node& {
        node.SetPosition(at);
        node.SetSorting(kCreatureLayer, order);
        return node;
    };
    place(engine::CreateImage(this, &root, "Pictures/creature/wolf_frame", kCreaturePanelSize),
          kCreaturePanelCentre, 1);
    bloodImage = place(engine::CreateImage(this, &root, "Pictures/creature/hp_bar", kWolfBarSize),
                       kWolfBarCentre, 2)
                     .GetHandle();
    const engine::Vec2 inner{kWolfBarSize.x - 2 * kFillInset, kWolfBarSize.y - 2 * kFillInset};
    wolfBlood = place(engine::CreateImage(this, &root, "Pictures/creature/hp_fill", inner),
                      kWolfBarCentre, 3)
                    .GetHandle();
    txtwolfBlood =
        place(engine::CreateLabel(this, &root, {"", 30.0f, kText}), kWolfBarCentre, 4).GetHandle();
    if (hitsByCandies) {
        // The six plain candies over the bar: any of them hits the boss.
        const char* colours[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i) {
            // The candies run from 170 left of the bar's centre to 50 right of it (-170 + 44 * 5),
            // which leaves room for the count at 150.
            const engine::Vec2 at{kWolfBarCentre.x - 170.0f + 44.0f * static_cast<float>(i),
                                  kWolfBarCentre.y - 46.0f};
            place(engine::CreateImage(this, &root, std::string("Pictures/candy/") + colours[i],
                                      {38, 38}),
                  at, 5 + i);
        }
        hitsLeft_ = place(engine::CreateLabel(this, &root, {"", 30.0f, kText}),
                          {kWolfBarCentre.x + 150.0f, kWolfBarCentre.y - 46.0f}, 11)
                        .GetHandle();
    }
    isUpdateSwtich = false;
    ShowFill(1.0f, "100%");
    StartRoutine(Drain());
}

WolfUI::~WolfUI() {
    // A newer display may have registered meanwhile, and its entry must stay.
    if (action == this) action = nullptr;
}

// Below 1 hit point the target is 0 whatever fBlood says. The text for 0 is "1%", which stays up
// during the last drain until Drain itself writes "0%".
void WolfUI::SetBlood(int power, float fBlood) {
    f_Now_blood = power >= 1 ? std::clamp(fBlood, 0.0f, 1.0f) : 0.0f;
    static_fBlood = WolfBloodText(f_Now_blood);
    ShowHitsLeft(power);
}

void WolfUI::ShowHitsLeft(int hits) {
    if (engine::Node* label = hitsLeft_.Get()) {
        label->SetTextString("\u00d7 " + std::to_string(std::max(hits, 0)));
    }
}

void WolfUI::ShowFill(float fill, const std::string& text) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (engine::Node* node = wolfBlood.Get()) {
        // The fill shrinks towards the bar's left end.
        const float width = kWolfBarSize.x - 2 * kFillInset;
        node->SetVisible(fill > 0.0f);
        // The scale stops at 0.001 so that it never becomes zero; an empty fill is hidden by the
        // line above instead.
        node->SetScale({std::max(fill, 0.001f), 1.0f});
        // Scaling works about the node's centre, so the centre moves too: at fill 0.5 it lies a
        // quarter of the width left of the bar's centre, and the left edge stays put.
        node->SetPosition({kWolfBarCentre.x - width / 2 + width * fill / 2, kWolfBarCentre.y});
    }
    if (engine::Node* label = txtwolfBlood.Get()) label->SetTextString(text);
}

engine::Routine WolfUI::Drain() {
    co_await engine::WaitSeconds(0.001);
    for (;;) {
        if (isUpdateSwtich) {
            // A target at or above the shown fill just ends the drain: the bar never climbs back.
            if (f_aspirine <= f_Now_blood) {
                isUpdateSwtich = false;
            } else {
                // The step lands exactly on the target, so a target of 0 does reach the test for
                // empty below. A full bar needs about 100 steps, roughly 3 seconds.
                f_aspirine = WolfDrainStep(f_aspirine, f_Now_blood);
                ShowFill(f_aspirine, static_fBlood);
            }
        }
        if (f_aspirine <= 0.0f && bloodImage.Get() != nullptr) {
            ShowFill(0.0f, "0%");
            // The level is told while this display still exists; after Destroy the routine returns
            // at once and touches no member again.
            if (PassLevel::action != nullptr)
                PassLevel::action->Sprite_boss_finishSpriteNumberLang();
            Destroy();
            co_return;
        }
        co_await engine::WaitSeconds(kDrainSeconds);
    }
}

}  // namespace bonbon
