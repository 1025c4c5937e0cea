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

WolfUI::WolfUI() {
    action = this;
    static_fBlood.clear();
    engine::Node& root = CreateNode(nullptr, engine::Space::Ui);
    root.name = "WolfUI";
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
    isUpdateSwtich = false;
    ShowFill(1.0f, "100%");
    StartRoutine(Drain());
}

WolfUI::~WolfUI() {
    if (action == this) action = nullptr;
}

void WolfUI::SetBlood(int power, float fBlood) {
    f_Now_blood = power >= 1 ? std::clamp(fBlood, 0.0f, 1.0f) : 0.0f;
    static_fBlood = WolfBloodText(f_Now_blood);
}

void WolfUI::ShowFill(float fill, const std::string& text) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (engine::Node* node = wolfBlood.Get()) {
        // The fill shrinks towards the bar's left end.
        const float width = kWolfBarSize.x - 2 * kFillInset;
        node->SetVisible(fill > 0.0f);
        node->SetScale({std::max(fill, 0.001f), 1.0f});
        node->SetPosition({kWolfBarCentre.x - width / 2 + width * fill / 2, kWolfBarCentre.y});
    }
    if (engine::Node* label = txtwolfBlood.Get()) label->SetTextString(text);
}

engine::Routine WolfUI::Drain() {
    co_await engine::WaitSeconds(0.001);
    for (;;) {
        if (isUpdateSwtich) {
            if (f_aspirine <= f_Now_blood) {
                isUpdateSwtich = false;
            } else {
                f_aspirine = WolfDrainStep(f_aspirine, f_Now_blood);
                ShowFill(f_aspirine, static_fBlood);
            }
        }
        if (f_aspirine <= 0.0f && bloodImage.Get() != nullptr) {
            ShowFill(0.0f, "0%");
            if (PassLevel::action != nullptr)
                PassLevel::action->Sprite_boss_finishSpriteNumberLang();
            Destroy();
            co_return;
        }
        co_await engine::WaitSeconds(kDrainSeconds);
    }
}

}  // namespace bonbon
