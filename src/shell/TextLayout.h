// Fitting texts into the panels' boxes. The engine draws a text as one line at its size, and a
// translated label can be twice as long as the English one, so the panels break page texts into
// lines and lay labels out to fit their button or row. Widths are estimated from the characters
// with the advance widths of the shipped face (Latin letters from a table, CJK and Hangul
// square), which keeps this free of the font back end. Pure functions; the panels use them.
//
// Lines break the way each language does: at spaces; between any two Chinese or Japanese
// characters, except before a closing mark ("。", "、", "！", "）", small kana, ...) or after an
// opening one; never inside a Korean word; and at a soft hyphen (U+00AD), which shows as "-" at
// the end of its line and as nothing elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bonbon {

// Estimated width of `text` drawn at line height `size`.
float EstimateTextWidth(std::string_view text, float size);

// `size`, made smaller when needed so that `text` fits in `maxWidth` (never below half).
float FitTextSize(std::string_view text, float size, float maxWidth);

// `text` broken into lines no wider than `maxWidth` at `size`, at line breaks and where a line
// may break (see above); a word longer than the width stays whole on its own line.
std::vector<std::string> WrapText(std::string_view text, float size, float maxWidth);

// A label shrinks at most to this share of its size on one line before it takes two lines.
inline constexpr float kLeastLabelScale = 0.85f;

struct FittedLabel {
    float size = 0.0f;               // line height to draw every line at
    std::vector<std::string> lines;  // one or two, as shown (soft hyphens resolved)
};

// A label of designed `size` laid out within `maxWidth`: one line, a little smaller when needed
// (down to kLeastLabelScale); else two lines at that size; smaller only when a single word is
// wider than the box even so (never below half). With `maxLines` 1 (a title on its ribbon) it
// stays on one line and only shrinks.
FittedLabel FitLabel(std::string_view text, float size, float maxWidth, int maxLines = 2);

}  // namespace bonbon
