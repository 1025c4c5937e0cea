// BoosterBar: the game screen's minimal booster bar. Five buttons above the banner (shown while a
// booster is open), one per in-level booster, each with its owned count; the keys 1 to 5 opens that
// booster when one is owned and the board is ready, and a second click on the open one closes it
// after the button's press time, spending nothing. While a booster is open the board is dimmed and
// the booster's explanation shows. The counts are those of the inventory it is given (the game
// scene gives the profile's), which it hands to the booster controller.
//
// Created by the game scene after the board; the booster rules are SkillLevel's.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "board/BoosterInventory.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class BoosterBar : public engine::SceneObject {
  public:
    static constexpr float kHeight = 112.0f;  // logical pixels, above `bottom`

    // The bar ends at `bottom` (logical pixels from the top of the screen). `remarkText` gives
    // the explanation of booster kind n (the language's "SKILLREMARK" n); a press on the open
    // booster's button closes it after `pressSeconds`; `inventory` is what the player owns.
    BoosterBar(float bottom, std::function<std::string(int)> remarkText, double pressSeconds,
               std::shared_ptr<BoosterInventory> inventory);

    // Keys 1 to 5, the counts and the aiming overlay.
    void Update() override;
    // What a click on the booster's button does.
    void Click(Put_SkillType kind);
    // The purchase offer of a booster the player has none of (the game scene opens its panel).
    std::function<void(Put_SkillType kind)> onBuy;

  private:
    void ShowOpen();

    std::shared_ptr<BoosterInventory> stock_;
    std::function<std::string(int)> remarkText_;
    double pressSeconds_ = 0;
    std::array<engine::Handle<engine::Node>, 5> buttons_;
    std::array<engine::Handle<engine::Node>, 5> counts_;
    std::array<int, 5> countsShown_{-1, -1, -1, -1, -1};
    engine::Handle<engine::Node> root_;
    engine::Handle<engine::Node> mask_;
    engine::Handle<engine::Node> remark_;
    engine::Handle<engine::Node> remarkBack_;
    Put_SkillType shownOpen_ = Put_SkillType::NONE;
    bool closing_ = false;
};

}  // namespace bonbon
