// Reading a tutorial script: one step of the JSON document "Data/guide/lv<N>" (the step count
// `guideListCount` and the steps "Setp1", "Setp2", ... of `guideList`), turned into plain data
// with the cell marks laid out by the board's coordinate rule (file row i at board row
// height - 1 - i). Pure: the tutorial controller (Guide) loads the text and acts on the result;
// the shipped-data test reads every script through it.
//
// Numbers may be written as integers or as text holding one; text that is no number reads 0.
// Marks outside the board are ignored and cells a short row leaves out read "0". A step member
// that is missing (or of the wrong kind) is an error with one line naming it: the tutorial
// closes and play goes on.
#pragma once

#include <string>
#include <string_view>

#include "board/Grid.h"

namespace bonbon {

inline constexpr int kGuideFinished = 100;  // iSetp once the script has no more steps

// The members of one step, as the Guide keeps them.
struct GuideStep {
    std::string BtnText;  // "" for no next button
    std::string sText;    // language key of the bubble text, "" for no bubble
    int sTextX = 0;       // bubble position on the window (x right, y up, from the centre)
    int sTextY = 0;
    std::string SpecialUI;       // "", "TASK", "TASKCOUNT", "PANDASKILL", "WOLFUI" or "END"
    int isguideCandyContr = 0;   // 1: a guided swap
    Grid<std::string> GuideObj;  // cell marks [height, width]; empty when the step has none
};

struct GuideStepRead {
    enum class Kind { Step, Finished, Error } kind = Kind::Error;
    GuideStep step;     // for Step
    std::string error;  // for Error: what is wrong, naming the member
};

// Step `iSetp` (1, 2, ...) of the script `text` for a board of `height` x `width` cells:
// Finished when the script counts fewer steps.
GuideStepRead ReadGuideStep(std::string_view text, int iSetp, int height, int width);

}  // namespace bonbon
