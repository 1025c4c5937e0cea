// Fitting texts into the panels' boxes. The engine draws a text as one line at its size, and a
// translated label can be twice as long as the English one, so the panels shrink labels to fit
// their button or row and break page texts into lines. Widths are estimated from the characters
// (the shipped font's Latin letters are about half as wide as they are high, CJK and Hangul
// about square), which keeps this free of the font back end. Pure functions; the panels use them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bonbon {

// Estimated width of `text` drawn at line height `size`.
float EstimateTextWidth(std::string_view text, float size);

// `size`, made smaller when needed so that `text` fits in `maxWidth` (never below half).
float FitTextSize(std::string_view text, float size, float maxWidth);

// `text` broken into lines no wider than `maxWidth` at `size`: at line breaks, then between
// words, and between any two characters of scripts without spaces.
std::vector<std::string> WrapText(std::string_view text, float size, float maxWidth);

}  // namespace bonbon
