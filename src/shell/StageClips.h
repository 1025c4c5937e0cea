// StageClips: the clips and part layout of the stage around an attempt (the opening curtain and
// the girl who dances on the win screen), read from "Data/StageClips", which
// tools/make_stage_art.py writes together with the pictures they move. The curtain and the girl
// each load it when they are made and play its clips through PlayStageClip; a file that is
// missing or malformed is logged once by name and leaves an empty set: the figures then stand
// still and the attempt goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ClipAnimation.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace bonbon {

struct StagePart {
    std::string name;  // picture "Pictures/stage/girl_<name>", clip suffix "/<name>"
    engine::Vec2 at;   // centre, from the figure's feet (logical pixels at scale 1, y down)
    engine::Vec2 size;
};

struct StageClips {
    engine::ClipLibrary clips;
    std::vector<StagePart> parts;  // in drawing order, bottom first
};

StageClips LoadStageClips();

// Plays `clip` of `clips` on `animator`, `done` at its end. A clip the file lacks (or an
// animator gone with its node) is logged once with `who` and ends at once, so whoever waits on
// it goes on.
void PlayStageClip(const engine::ClipLibrary& clips,
                   const engine::Handle<engine::Animator>& animator, const std::string& clip,
                   const std::string& who, std::function<void()> done = {});

}  // namespace bonbon
