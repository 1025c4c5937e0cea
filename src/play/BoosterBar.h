// BoosterBar: the game screen's minimal booster bar. Five buttons above the banner (shown while a
// booster is open), one per in-level booster, each with its owned count; the keys 1 to 5 opens that
// booster when one is owned and the board is ready, and a second click on the open one closes it
// after the button's press time, spending nothing. While a booster is open the board is dimmed and
// the booster's explanation shows. The stock is in memory until the profile's inventory exists: the
// window starts each level with a few of each so a person can try them.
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
    static constexpr int kStartingStock = 3;  // of each booster, per level in the window

    // The bar ends at `bottom` (logical pixels from the top of the screen). `remarkText` gives
    // the explanation of booster kind n (the language's "SKILLREMARK" n); a press on the open
    // booster's button closes it after `pressSeconds`.
    BoosterBar(float bottom, std::function<std::string(int)> remarkText, double pressSeconds);

    // Keys 1 to 5, the counts and the aiming overlay.
    void Update() override;
    // What a click on the booster's button does.
    void Click(Put_SkillType kind);

  private:
    void ShowOpen();

    std::shared_ptr<MemoryBoosterInventory> stock_;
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
