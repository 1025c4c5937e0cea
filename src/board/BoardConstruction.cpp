/*
 * Creates the board's controllers, then fills the board in a fixed order: cells, covers, pieces,
 * frame. SpawnBoardControllers has to come first, because BuildBoard reaches the three spawners
 * through their static pointers and gives up if one is null. A failed deal returns before the
 * frame and the ready flag, with cells and covers already set up.
 */
#include "board/BoardConstruction.h"

#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "board/SkillEffectView.h"
#include "board/SkillLevel.h"
#include "board/TopSpawner.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace bonbon {

namespace {
constexpr int kDealAttempts = 1001;
}

void SpawnBoardControllers(engine::Node* boardRoot) {
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.Spawn<GribSpawner>(boardRoot);
    runtime.Spawn<TopSpawner>(boardRoot);
    runtime.Spawn<CandySpawner>(boardRoot);
    runtime.Spawn<SkillController>(boardRoot);
    runtime.Spawn<RemoveControlle>();
    runtime.Spawn<DropController>();
    runtime.Spawn<GameLogic>();
    runtime.Spawn<SkillLevel>(boardRoot);
}

bool BuildBoard() {
    if (GribSpawner::spawn == nullptr || TopSpawner::spawn == nullptr ||
        CandySpawner::spawn == nullptr) {
        engine::Log("board construction without its controllers");
        return false;
    }
    GribSpawner::spawn->GribInit();
    TopSpawner::spawn->TopInit();
    bool dealt = false;
    for (int attempt = 0; attempt < kDealAttempts && !dealt; ++attempt) {
        // CandyInit returns true when a deal failed, so the loop stops at its first false.
        dealt = !CandySpawner::spawn->CandyInit();
    }
    // Runs once after the last attempt, whether or not the deal succeeded.
    CandySpawner::spawn->ReportCreateErrors();
    if (!dealt) {
        engine::Log("deal failed lv" + std::to_string(LevelManager::Get().iLevelIndex));
        return false;
    }
    GribSpawner::spawn->CornerInit();
    if (GameLogic::action != nullptr) GameLogic::action->GameReday = true;
    effects::PreloadPictures();
    return true;
}

}  // namespace bonbon
