/*
 * Reads one step of a tutorial script out of its JSON text. ReadGuideStep parses the whole text,
 * compares the step count with the wanted number, looks the step up by its built name and copies
 * the members out, with NumberOf and MarkOf evening out values written as numbers or as text. The
 * result's kind starts as Error and changes only just before the Finished and Step returns, so
 * every other return just fills in the message.
 */
#include "guide/GuideScript.h"

#include <nlohmann/json.hpp>

#include "engine/TextNumber.h"

namespace bonbon {
namespace {

using Json = nlohmann::json;

// An integer member or text holding one; other text (and other kinds) read 0.
int NumberOf(const Json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) return engine::TryParseInt(value.get<std::string>()).value_or(0);
    return 0;
}

// A cell mark as text: marks may be written as numbers too.
std::string MarkOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int>());
    return "0";
}

}  // namespace

GuideStepRead ReadGuideStep(std::string_view text, int iSetp, int height, int width) {
    GuideStepRead read;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        read.error = "is not a JSON object";
        return read;
    }
    if (!root.contains("guideListCount")) {
        read.error = "has no guideListCount";
        return read;
    }
    // With a count of 3, steps 1 to 3 are read and step 4 is Finished. A count that is no number
    // reads 0, so even step 1 is Finished.
    if (NumberOf(root["guideListCount"]) < iSetp) {
        read.kind = GuideStepRead::Kind::Finished;
        return read;
    }
    const std::string name = "Setp" + std::to_string(iSetp);
    if (!root.contains("guideList") || !root["guideList"].is_object() ||
        !root["guideList"].contains(name) || !root["guideList"][name].is_object()) {
        read.error = "has no step guideList." + name;
        return read;
    }
    const Json& step = root["guideList"][name];
    // All six members are checked before one is read, because operator[] on a const Json must not
    // be given a missing key.
    for (const char* member :
         {"BtnText", "sText", "sTextPosX", "sTextPosY", "SpecialUI", "isguideCandyContr"}) {
        if (!step.contains(member)) {
            read.error = name + " has no " + member;
            return read;
        }
    }
    for (const char* member : {"BtnText", "sText", "SpecialUI"}) {
        if (!step[member].is_string()) {
            read.error = name + "." + member + " is not text";
            return read;
        }
    }
    GuideStep& out = read.step;
    out.BtnText = step["BtnText"].get<std::string>();
    out.sText = step["sText"].get<std::string>();
    out.SpecialUI = step["SpecialUI"].get<std::string>();
    out.sTextX = NumberOf(step["sTextPosX"]);
    out.sTextY = NumberOf(step["sTextPosY"]);
    out.isguideCandyContr = NumberOf(step["isguideCandyContr"]);
    if (step.contains("guideCandy")) {
        const Json& rows = step["guideCandy"];
        if (!rows.is_array()) {
            read.error = name + ".guideCandy is not an array of rows";
            return read;
        }
        // An empty array or a board without cells leaves GuideObj empty, the same as a step
        // without marks.
        if (!rows.empty() && height > 0 && width > 0) {
            out.GuideObj = Grid<std::string>(height, width, "0");
            for (size_t i = 0; i < rows.size() && static_cast<int>(i) < height; ++i) {
                if (!rows[i].is_array()) {
                    read.error = name + ".guideCandy row " + std::to_string(i) + " is not an array";
                    return read;
                }
                for (size_t j = 0; j < rows[i].size() && static_cast<int>(j) < width; ++j) {
                    // On a board of height 9, file row 0 lands in board row 8 and file row 8 in
                    // board row 0.
                    out.GuideObj.Set(height - 1 - static_cast<int>(i), static_cast<int>(j),
                                     MarkOf(rows[i][j]));
                }
            }
        }
    }
    read.kind = GuideStepRead::Kind::Step;
    return read;
}

}  // namespace bonbon
