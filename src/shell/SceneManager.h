// SceneManager: the game's scenes and the one way to move between them. Owns the map of
// registered scenes (kind -> name) and the scene loader (name -> the controller that builds the
// scene). ChangeScene goes through the transition scene "LoadingScene", which loads the scene
// named by the shell's `ChangeSceneType`. The boot scene, the transition scene, the map and
// the game scene register their builders at start-up (RegisterShellLayouts); the editor may add
// its own. Leaves what each scene shows to its controller.
//
// One instance for the run (Instance()); Reset() starts afresh (tests).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"
#include "shell/ShellSingleton.h"
#include "shell/ShellTypes.h"

namespace bonbon {

struct SceneInfoData {
    std::string SceneName;
    std::vector<std::any> Params;  // controller type and its parameters; not read afterwards
};

// Builds a scene's objects in the runtime (after the previous scene was cleared).
using SceneBuilder = std::function<void(engine::Runtime& runtime)>;

class SceneManager : public ShellSingleton<SceneManager> {
  public:
    // Registers the scenes the game can build (start, map and game scene) once; later calls do
    // nothing.
    void InitSceneInfo();
    // Adds an entry unless `id` is already present.
    void RegisterScene(EnumSceneType id, std::string name, std::vector<std::any> params = {});
    // The registered name, or "" after logging "This Scene is not register! ID: <name>".
    std::string GetSceneName(EnumSceneType id);

    // Shows the loading overlay, closes the windows, records `target` as the next scene and
    // loads the transition scene.
    void ChangeScene(EnumSceneType target);

    // Names a scene's builder ("LoadingScene", "LevelScene", ...).
    void SetBuilder(std::string name, SceneBuilder builder);
    // Names what may be readied for a scene before it is built (the pictures it opens with);
    // Preload runs it, or does nothing for a scene without one. The boot calls it for the scene
    // the player lands in while its bar fills.
    void SetPreloader(std::string name, SceneBuilder preloader);
    void Preload(std::string_view name);
    // Clears the current scene (objects kept across scenes stay) and builds `name`. A name with
    // no builder logs one line and leaves an empty scene.
    void LoadScene(std::string_view name);
    // The name of the scene built last.
    const std::string& CurrentSceneName() const { return current_; }

  private:
    friend ShellSingleton<SceneManager>;
    SceneManager() = default;

    std::map<EnumSceneType, SceneInfoData> dicSceneInfos;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::map<std::string, SceneBuilder, std::less<>> preloaders_;
    std::string current_;
};

}  // namespace bonbon
