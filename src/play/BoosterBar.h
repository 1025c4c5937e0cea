// BoosterBar: the game screen's booster bar under the board, above the banner. Five buttons, one
// per in-level booster, each with a badge: the count owned on red, or a green "add" sign when
// none is left. A booster still locked shows the lock and the level that unlocks it, and takes no
// press; unSkill shows one unlocked once its level is won. A press (or the keys 1 to 5) opens the
// booster when one is owned and the board is ready, or offers its purchase when none is owned; a
// second press on the open one closes it after the button's press time, spending nothing. While
// a booster is open the board is dimmed and the booster's explanation shows. The counts are those
// of the inventory it is given (the game scene gives the profile's), which it hands to the
// booster controller.
//
// Created by the game scene after the board; the booster rules are SkillLevel's, the locks the
// profile's.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "board/BoosterInventory.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace bonbon {

class BoosterBar : public engine::SceneObject {
  public:
    static constexpr float kHeight = 112.0f;  // logical pixels, above `bottom`
    static inline BoosterBar* action = nullptr;

    // The bar ends at `bottom` (logical pixels from the top of the screen). `remarkText` gives
    // the explanation of booster kind n (the language's "SKILLREMARK" n); a press on the open
    // booster's button closes it after `pressSeconds`; `inventory` is what the player owns.
    BoosterBar(float bottom, std::function<std::string(int)> remarkText, double pressSeconds,
               std::shared_ptr<BoosterInventory> inventory);
    ~BoosterBar() override;

    // Keys 1 to 5, the counts and the aiming overlay.
    void Update() override;
    // What a click on the booster's button does.
    void Click(Put_SkillType kind);
    // Shows the booster `index` of the unlock order (1 spoon, 2 shuffle, 3 brush, 4 dropper,
    // 5 cream) unlocked; any other index does nothing.
    void unSkill(int index);
    // Whether the button of `kind` shows the lock.
    bool ShowsLocked(Put_SkillType kind) const;
    // The purchase offer of a booster the player has none of (the game scene opens its panel).
    std::function<void(Put_SkillType kind)> onBuy;

  private:
    static size_t IndexOf(Put_SkillType kind) { return static_cast<size_t>(kind) - 1; }
    void ShowOpen();
    // The lock, or the booster and its badge, on button i.
    void ShowLock(size_t i, bool locked);
    void ShowCount(size_t i, int count);

    std::shared_ptr<BoosterInventory> stock_;
    std::function<std::string(int)> remarkText_;
    double pressSeconds_ = 0;
    std::array<engine::Handle<engine::Node>, 5> buttons_;
    std::array<engine::Handle<engine::Button>, 5> presses_;
    std::array<engine::Handle<engine::Node>, 5> counts_;
    std::array<engine::Handle<engine::Node>, 5> badges_;
    std::array<engine::Handle<engine::Node>, 5> adds_;
    std::array<engine::Handle<engine::Node>, 5> unlockTexts_;
    std::array<bool, 5> locked_{};
    std::array<int, 5> countsShown_{-1, -1, -1, -1, -1};
    engine::Handle<engine::Node> root_;
    engine::Handle<engine::Node> mask_;
    engine::Handle<engine::Node> remark_;
    engine::Handle<engine::Node> remarkBack_;
    Put_SkillType shownOpen_ = Put_SkillType::NONE;
    bool closing_ = false;
};

}  // namespace bonbon
