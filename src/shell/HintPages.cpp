/*
 * Turns the hint pages document and a level's table row into checked data. Each read fails as a
 * whole: the first fault found sets `problem` and returns nothing, so no half-filled result gets
 * out. Pages have to be read before a row, because ReadHintRow checks the row's page number and
 * animation names against them. Animations and clips are tied together only by name, through
 * ClipName.
 */
#include "shell/HintPages.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "core/DataManager.h"
#include "core/TextSplit.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"

namespace bonbon {
namespace {

constexpr const char* kPagesResource = "Data/HintPages";

// Animation "tap" and part "hand" give "tap/hand". HintPanel::Play joins the same two names
// itself, so a change of format has to be made in both places.
std::string ClipName(std::string_view animation, const HintPart& part) {
    return std::string(animation) + "/" + part.name;
}

// `contains` goes first because reading an absent member of a const json object with [] is
// undefined.
bool IsNumber(const nlohmann::json& j, const char* member) {
    return j.contains(member) && j[member].is_number();
}

}  // namespace

// The page bound is tested first, so an index past the end gives false instead of reading outside
// `pages`.
bool HintPages::HasAnimation(size_t page, std::string_view animation) const {
    return page < pages.size() &&
           std::find(pages[page].animations.begin(), pages[page].animations.end(), animation) !=
               pages[page].animations.end();
}

// Parts without a clip are skipped: clips of 1.2 and 2.0 seconds give 2.0. Zero covers both an
// unknown animation and one that moves no part.
double HintPages::Duration(size_t page, std::string_view animation) const {
    if (!HasAnimation(page, animation)) return 0.0;
    double longest = 0.0;
    for (const HintPart& part : pages[page].parts) {
        if (const engine::Clip* clip = clips.Find(ClipName(animation, part))) {
            longest = std::max(longest, clip->duration);
        }
    }
    return longest;
}

std::optional<HintPages> ReadHintPages(std::string_view text, std::string* problem) {
    // The false argument switches parse exceptions off; broken text then comes back as a discarded
    // value, which the next test catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("pages") ||
        !doc["pages"].is_array()) {
        *problem = "not an object with a \"pages\" array";
        return std::nullopt;
    }
    HintPages out;
    for (const auto& p : doc["pages"]) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
            !p.contains("parts") || !p["parts"].is_array()) {
            *problem = "a page needs a \"name\" text and a \"parts\" array";
            return std::nullopt;
        }
        HintPage page{p["name"].get<std::string>(), {}, {}};
        // "animations" may be left out, and the page then simply has none; "parts" is required
        // above.
        for (const auto& name : p.value("animations", nlohmann::json::array())) {
            if (!name.is_string()) {
                *problem = "page \"" + page.name + "\": an animation name is not a text";
                return std::nullopt;
            }
            page.animations.push_back(name.get<std::string>());
        }
        for (const auto& part : p["parts"]) {
            if (!part.is_object() || !part.contains("name") || !part["name"].is_string() ||
                !part.contains("picture") || !part["picture"].is_string() || !IsNumber(part, "x") ||
                !IsNumber(part, "y") || !IsNumber(part, "width") || !IsNumber(part, "height")) {
                *problem = "page \"" + page.name +
                           "\": a part needs name, picture, x, y, width and height";
                return std::nullopt;
            }
            // Only "alpha" and "order" are optional here; a part without them is opaque and has
            // order 0.
            page.parts.push_back({part["name"].get<std::string>(),
                                  part["picture"].get<std::string>(),
                                  {part["x"].get<float>(), part["y"].get<float>()},
                                  {part["width"].get<float>(), part["height"].get<float>()},
                                  part.value("alpha", 1.0f),
                                  part.value("order", 0)});
        }
        out.pages.push_back(std::move(page));
    }
    // The clips are the engine's own format, in the same document.
    if (!out.clips.LoadJson(text, kPagesResource)) {
        *problem = "its clips cannot be read";
        return std::nullopt;
    }
    // Collected across all pages, since clip names carry an animation and a part but no page: the
    // same animation name on two pages could pick up the other page's clips.
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < out.pages.size(); ++i) {
        for (const std::string& animation : out.pages[i].animations) {
            if (!names.insert(animation).second) {
                *problem = "animation \"" + animation + "\" is on two pages";
                return std::nullopt;
            }
            // A zero length is refused also because HintPanel::Steps waits for this duration when
            // a hint has one step.
            if (out.Duration(i, animation) <= 0.0) {
                *problem = "page \"" + out.pages[i].name + "\": animation \"" + animation +
                           "\" moves none of its parts";
                return std::nullopt;
            }
        }
    }
    return out;
}

// Both failures, no text and malformed text, end in the same empty result, so callers need a
// single test.
std::optional<HintPages> LoadHintPages() {
    std::string problem;
    const auto text = DataManager::Get().resources->LoadText(kPagesResource, &problem);
    if (!text) {
        engine::Log(std::string(kPagesResource) + ": " + problem + "; no hint is shown");
        return std::nullopt;
    }
    auto pages = ReadHintPages(*text, &problem);
    if (!pages) engine::Log(std::string(kPagesResource) + ": " + problem + "; no hint is shown");
    return pages;
}

std::optional<HintRow> ReadHintRow(const DataTable& table, int level, const HintPages& pages,
                                   std::string* problem) {
    const std::string key = std::to_string(level);
    // `problem` is left untouched here, which is how a caller tells a level without a hint from a
    // faulty row.
    if (!table.Has(key)) return std::nullopt;
    // Sets the message and yields the empty result at once, so each check below can return in one
    // statement.
    const auto fail = [&](const std::string& what) -> std::optional<HintRow> {
        *problem = table.FileName() + " row " + key + ": " + what;
        return std::nullopt;
    };
    HintRow row;
    const std::optional<int> number = engine::TryParseInt(table.Text(key, "Number"));
    // The sign is tested before the cast, because -1 as a size_t would become a huge value.
    if (!number || *number < 0 || static_cast<size_t>(*number) >= pages.pages.size()) {
        // The size is cast to int before subtracting, so an empty page list prints -1 rather than
        // a wrapped number.
        return fail("\"Number\" '" + table.Text(key, "Number") + "' is no page (0 to " +
                    std::to_string(static_cast<int>(pages.pages.size()) - 1) + ")");
    }
    row.Number = *number;
    const auto names = SplitView(table.Text(key, "Animation"), '|');
    const auto explains = SplitView(table.Text(key, "Explain"), '|');
    const auto times = SplitView(table.Text(key, "ATime"), '|');
    // The three lists are read in parallel by index, so two animations need two texts and two
    // times.
    if (names.size() != explains.size() || names.size() != times.size()) {
        return fail("\"Animation\", \"Explain\" and \"ATime\" list " +
                    std::to_string(names.size()) + ", " + std::to_string(explains.size()) +
                    " and " + std::to_string(times.size()) + " entries");
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty() || explains[i].empty()) {
            return fail("entry " + std::to_string(i + 1) + " is empty");
        }
        const std::optional<float> seconds = engine::TryParseFloat(times[i]);
        // isfinite turns away infinity, which would pass the test for a positive number and make a
        // step wait forever.
        if (!seconds || !std::isfinite(*seconds) || !(*seconds > 0.0f)) {
            return fail("\"ATime\" '" + std::string(times[i]) + "' is no positive number");
        }
        if (!pages.HasAnimation(row.Number, names[i])) {
            return fail("page " + pages.pages[row.Number].name + " has no animation '" +
                        std::string(names[i]) + "'");
        }
        row.ANames.emplace_back(names[i]);
        row.Explains.emplace_back(explains[i]);
        row.ATimes.push_back(*seconds);
    }
    return row;
}

}  // namespace bonbon
