/*
 * Ties the map to the shell by key: a panel type under its path, and two callbacks under
 * "LevelScene", one spawning the scene's objects, the other requesting its opening tile pictures.
 */
#include "map/MapLayouts.h"

#include "map/LevelSceneUI.h"
#include "map/MapController.h"
#include "map/ServiceAbsentPanel.h"
#include "shell/LayoutRegistry.h"
#include "shell/SceneManager.h"

namespace bonbon::map {

void RegisterMapLayouts() {
    LayoutRegistry<BasePanel>::Register<ServiceAbsentPanel>(kServiceAbsentPanelPath);
    SceneManager::Instance().SetBuilder("LevelScene", [](engine::Runtime& rt) {
        rt.Spawn<MapController>();
        rt.Spawn<LevelSceneUI>();
    });
    SceneManager::Instance().SetPreloader(
        "LevelScene", [](engine::Runtime& rt) { RequestOpeningTiles(rt.Nodes()); });
}

}  // namespace bonbon::map
