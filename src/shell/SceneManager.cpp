#include "shell/SceneManager.h"

#include "engine/Log.h"
#include "shell/LoadingSceneUI.h"
#include "shell/ShellState.h"
#include "shell/UIManager.h"

namespace bonbon {
void SceneManager::InitSceneInfo() {
    if (!dicSceneInfos.empty()) return;
    // Only the scenes the game can build: the level editor ("LevelEditor") joins when it is
    // written. Until then asking for it goes to the map, as for any scene that is not
    // registered, instead of to an empty scene.
    RegisterScene(EnumSceneType::MainScene, "MainScene");
    RegisterScene(EnumSceneType::LevelScene, "LevelScene");
    RegisterScene(EnumSceneType::GameScene, "GameScene");
}

void SceneManager::RegisterScene(EnumSceneType id, std::string name, std::vector<std::any> params) {
    dicSceneInfos.try_emplace(id, SceneInfoData{std::move(name), std::move(params)});
}

std::string SceneManager::GetSceneName(EnumSceneType id) {
    auto it = dicSceneInfos.find(id);
    if (it == dicSceneInfos.end()) {
        engine::Log("This Scene is not register! ID: " + SceneTypeName(id));
        return "";
    }
    return it->second.SceneName;
}

void SceneManager::ChangeScene(EnumSceneType target) {
    if (LoadingSceneUI::Instance) LoadingSceneUI::Instance->ShowLoadingSceneUI();
    UIManager::Instance().CloseUIAll();
    Shell().flags.ChangeSceneType = target;
    LoadScene("LoadingScene");
}

void SceneManager::SetBuilder(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::SetPreloader(std::string name, SceneBuilder preloader) {
    preloaders_[std::move(name)] = std::move(preloader);
}

void SceneManager::Preload(std::string_view name) {
    auto it = preloaders_.find(name);
    if (it != preloaders_.end() && it->second) it->second(engine::Runtime::Current());
}

void SceneManager::LoadScene(std::string_view name) {
    auto& runtime = engine::Runtime::Current();
    runtime.ClearScene();
    current_ = std::string(name);
    auto it = builders_.find(name);
    if (it == builders_.end() || !it->second) {
        engine::Log("scene " + current_ + " has no builder; the scene stays empty");
        return;
    }
    it->second(runtime);
}

}  // namespace bonbon
