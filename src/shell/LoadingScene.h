// LoadingScene: the transition scene every scene change passes through. Shows the loading
// picture the overlay chose, its tip and a short progress bar; after 0.1 s empties the panel
// stack and queue and loads the scene named by DataManager's `ChangeSceneType`. An unregistered
// kind goes to the level map (logged), so the game never lands in an empty scene. Built by
// SceneManager::ChangeScene; leaves the target's content to its own controller.
#pragma once

#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class LoadingScene : public engine::SceneObject {
  public:
    LoadingScene();

  private:
    engine::Routine Load();

    engine::Node* fill_ = nullptr;
};

}  // namespace bonbon
