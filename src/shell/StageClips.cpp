/*
 * Loads the stage's clips and part layout from one JSON resource and starts single clips on an
 * animator. The text is read twice, first by the clip library and then as JSON for the parts, and
 * each failure leaves as much of the set as is still usable.
 */
#include "shell/StageClips.h"

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

constexpr const char* kResource = "Data/StageClips";

engine::Vec2 ReadPair(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

}  // namespace

StageClips LoadStageClips() {
    StageClips stage;
    std::string problem;
    const auto text = DataManager::Get().resources->LoadText(kResource, &problem);
    if (!text) {
        engine::LogOnce(kResource,
                        std::string(kResource) + ": " + problem + "; the stage stands still");
        return stage;
    }
    if (!stage.clips.LoadJson(*text, kResource)) return stage;
    // Parsing with exceptions off yields a discarded value on bad text; doc.value then throws
    // inside the try, so that case ends in the same handler as a malformed part.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    try {
        for (const auto& part : doc.value("parts", nlohmann::json::array())) {
            stage.parts.push_back({part.at("name").get<std::string>(), ReadPair(part.at("at")),
                                   ReadPair(part.at("size"))});
        }
    } catch (const nlohmann::json::exception& error) {
        engine::LogOnce(std::string(kResource) + " parts",
                        std::string(kResource) + ": a part is malformed (" + error.what() +
                            "); the girl is not shown");
        // Drops the parts read before the bad one too, so no half-built figure is drawn; the clips
        // stay loaded.
        stage.parts.clear();
    }
    return stage;
}

void PlayStageClip(const engine::ClipLibrary& clips,
                   const engine::Handle<engine::Animator>& animator, const std::string& clip,
                   const std::string& who, std::function<void()> done) {
    engine::Animator* playing = animator.Get();
    const engine::Clip* found = clips.Find(clip);
    if (playing == nullptr || found == nullptr) {
        engine::LogOnce(who + " " + clip, who + ": no clip '" + clip + "'; it is skipped");
        // Runs before this function returns, so a caller must be ready for `done` during the call
        // itself.
        if (done) done();
        return;
    }
    playing->Play(*found, std::move(done));
}

}  // namespace bonbon
