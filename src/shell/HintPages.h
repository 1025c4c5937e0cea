// The hint panel's how-to pages and the "GameGuide" row that picks one. A page is a small figure
// (our stand-in for a skeletal animation): named parts with a picture and a set-up pose, and
// named animations, each one clip per moving part, named "<animation>/<part>" (the engine's clip
// format; x and y move a part, an event "picture <resource>" changes its picture). The pages
// come from the resource "Data/HintPages" (written by tools/make_hint_pages.py), in the order of
// the table's "Number" column.
//
// Read by the hint panel when it opens and by the tutorial before it opens the panel, so a row
// that could only show a broken panel opens none. Leaves the showing to HintPanel.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataTable.h"
#include "engine/ClipAnimation.h"
#include "engine/Geometry.h"

namespace bonbon {

struct HintPart {
    std::string name;
    std::string picture;  // resource name
    engine::Vec2 at;      // set-up position, logical pixels from the page centre (y down)
    engine::Vec2 size;
    float alpha = 1.0f;  // set-up opacity (a hand or an effect waits unseen)
    int order = 0;       // drawing order on the page
};

struct HintPage {
    std::string name;
    std::vector<std::string> animations;  // its own: no other page has one of these names
    std::vector<HintPart> parts;
};

struct HintPages {
    std::vector<HintPage> pages;  // by layout number
    engine::ClipLibrary clips;

    // Whether page `page` has animation `animation`.
    bool HasAnimation(size_t page, std::string_view animation) const;
    // The longest clip of `animation` on page `page`, seconds (0 when it has none).
    double Duration(size_t page, std::string_view animation) const;
};

// Reads the pages document; none and `problem` set when it is malformed (also: an animation
// with no clip for any part of its page, or one name on two pages).
std::optional<HintPages> ReadHintPages(std::string_view text, std::string* problem);
// The shipped pages ("Data/HintPages"); none (and one log line) when missing or malformed.
std::optional<HintPages> LoadHintPages();

// A level's hint, read from its "GameGuide" row.
struct HintRow {
    int Number = 0;                     // the page
    std::vector<std::string> ANames;    // the animation of each step
    std::vector<std::string> Explains;  // the language key of each step's text
    std::vector<float> ATimes;          // seconds each step shows
};

// The hint of level `level`: none when the table has no row for it; none and `problem` set when
// the row cannot be shown (a page number out of range, lists of different lengths, an empty
// entry, a time that is no positive number, an animation the page does not have).
std::optional<HintRow> ReadHintRow(const DataTable& table, int level, const HintPages& pages,
                                   std::string* problem);

}  // namespace bonbon
