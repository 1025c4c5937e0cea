// The creatures of a level, set up and addressed by the level controller: the boss of a boss
// level with its display, the creature of a creature level, the animals to rescue on a common
// level. They are decorative: play is the same without them. They react when the moves run out
// (the lose hand-off waits for their idle pose before the lose panel opens) and the animals
// cheer a win. Every call tests its figure first; a figure that is gone is skipped.
#include <iterator>
#include <memory>
#include <string>

#include "board/LevelManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/CreatureLayout.h"
#include "play/PassLevel.h"
#include "play/Sprite_cow.h"
#include "play/WolfUI.h"

namespace bonbon {
namespace {

// The picture set of an animal kind.
const char* AnimalKind(SpritePeopleType type) {
    static constexpr const char* kNames[] = {"cow",   "dog",   "elephant",  "leopard", "penguin",
                                             "hippo", "eagle", "crocodile", "owl",     "sloth"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "cow";
}

constexpr int kFigureOrder = 900;  // above the HUD's own pictures

}  // namespace

void PassLevel::SetUpCreatures() {
    LevelManager& level = LevelManager::Get();
    engine::Runtime& runtime = GetRuntime();
    if (level.levelTpye == LevelsType::WOLF || level.levelTpye == LevelsType::TIGER) {
        const char* kind = level.levelTpye == LevelsType::WOLF ? "wolf" : "cow";
        Sprite_boss = runtime.Spawn<Sprite_cow>(kind, kCreatureCentre, kCreatureSize, kFigureOrder)
                          .GetHandle<Sprite_cow>();
    }
    if (level.levelTpye == LevelsType::WOLF) {
        wolfui = runtime.Spawn<WolfUI>(AllTargetBubbles.empty()).GetHandle<WolfUI>();
        SetWolfHp(wolfHp);  // the hits left show from the start
    }
    if (level.levelTpye == LevelsType::TIGER) {
        engine::Node& meadow = CreateNode(nullptr, engine::Space::Ui);
        meadow.SetPicture("Pictures/creature/meadow", kCreaturePanelSize);
        meadow.SetPosition(kCreaturePanelCentre);
        meadow.SetSorting(kCreatureLayer, kFigureOrder - 1);
    }
    if (level.levelTpye != LevelsType::COMMON) return;
    const auto& people = level.ObjTargetPeople;
    if (people.size() > static_cast<size_t>(kAnimalsShown)) {
        engine::Log("level lv" + std::to_string(level.iLevelIndex) + ": " +
                    std::to_string(people.size()) + " animals to rescue; the first " +
                    std::to_string(kAnimalsShown) + " are shown");
    }
    for (size_t i = 0; i < people.size() && i < static_cast<size_t>(kAnimalsShown); ++i) {
        const engine::Vec2 at = kAnimalFirstCentre - engine::Vec2{kAnimalPitch * i, 0.0f};
        lSprite_cow.push_back(runtime
                                  .Spawn<Sprite_cow>(AnimalKind(people[i].value), at, kAnimalSize,
                                                     kFigureOrder + static_cast<int>(i))
                                  .GetHandle<Sprite_cow>());
    }
}

void PassLevel::PlayCreaturesLose(bool bcontinue) {
    const LevelsType kind = LevelManager::Get().levelTpye;
    if (Sprite_cow* boss = Sprite_boss.Get()) boss->PlayLoseAn(bcontinue, kind);
    for (const auto& handle : lSprite_cow) {
        if (Sprite_cow* animal = handle.Get()) animal->PlayLoseAn(bcontinue, kind);
    }
}

bool PassLevel::HasCreatures() const {
    if (Sprite_boss.Get() != nullptr) return true;
    for (const auto& handle : lSprite_cow) {
        if (handle.Get() != nullptr) return true;
    }
    return false;
}

bool PassLevel::CreaturesReadyForLose() const {
    const bool wolf = LevelManager::Get().levelTpye == LevelsType::WOLF;
    auto ready = [wolf](const engine::Handle<Sprite_cow>& handle) {
        const Sprite_cow* figure = handle.Get();
        if (figure == nullptr) return true;
        const std::string& now = figure->CurrentAnimation();
        if (now == Sprite_cow::kStatic) return true;
        return wolf && (now == Sprite_cow::kHappy || now == Sprite_cow::kReady);
    };
    if (!ready(Sprite_boss)) return false;
    for (const auto& handle : lSprite_cow) {
        if (!ready(handle)) return false;
    }
    return true;
}

void PassLevel::PlayCreaturesWin() {
    for (const auto& handle : lSprite_cow) {
        if (Sprite_cow* animal = handle.Get()) animal->PlayOnce(Sprite_cow::kHappy);
    }
}

engine::Routine PassLevel::PlayAndWait(engine::Handle<Sprite_cow> figure, const char* clip) {
    Sprite_cow* sprite = figure.Get();
    if (sprite == nullptr) co_return;
    auto ended = std::make_shared<bool>(false);
    sprite->PlayOnce(clip, [ended] { *ended = true; });
    // A named awaiter: GCC 12 frees a capturing temporary of a co_await expression twice.
    engine::WaitUntil clipEnded{[ended, figure] { return *ended || figure.Get() == nullptr; }};
    co_await clipEnded;
}

void PassLevel::UpdateBlood() {
    if (WolfUI* display = wolfui.Get()) display->UpdateBlood();
}

void PassLevel::Sprite_boss_finishSpriteNumberLang() {
    if (Sprite_cow* boss = Sprite_boss.Get()) boss->finishSpriteNumberLang(0.0f);
}

}  // namespace bonbon
