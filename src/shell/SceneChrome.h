// The pieces every shell scene's screen shares: a full-screen background, the header bar with
// a title, and a text-on-picture button built on BtnAnimationBase. Plain builders; callers own
// what they show and what the buttons do.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "shell/BtnAnimationBase.h"

namespace bonbon {

// The text of `key` with its "%s" replaced by `value` (or `value` appended when it has none).
std::string FormatText(std::string_view key, const std::string& value);

// Whether the phone's back key (Escape on the desktop, and "F" in debug builds) was pressed in
// this step.
bool BackKeyPressed(const engine::SceneObject& scene);

// Shows `text` as lines no wider than `maxWidth`, centred on `holder` and drawn on its sorting,
// in the text style of `holder` (which itself shows nothing); replaces earlier lines. With
// `maxHeight` the lines are made a little smaller when they would run past that height.
void ShowParagraph(engine::SceneObject& owner, engine::Node& holder, const std::string& text,
                   float maxWidth, float maxHeight = 0.0f);

// Draws `lines` in `style` centred on `holder`, `step` apart, on the holder's sorting, in place
// of whatever was drawn under the holder before.
void ShowLines(engine::SceneObject& owner, engine::Node& holder,
               const std::vector<std::string>& lines, const engine::TextStyle& style, float step);

// The Ui root of a scene's screen, at the screen centre (children place themselves from it).
engine::Node& CreateScreenRoot(engine::SceneObject& owner, std::string picture);

// The game's logo (a wrapped candy carrying the name) under `parent` at `position`.
engine::Node& CreateLogo(engine::SceneObject& owner, engine::Node& parent, engine::Vec2 position);

// The header bar across the top of the screen with `title` in it; returns the title node.
engine::Node& CreateHeader(engine::SceneObject& owner, engine::Node& root, std::string title);

// A button with a picture and a label (empty for none); the handler runs after the press.
BtnAnimationBase& CreateTextButton(engine::Node& parent, std::string name, std::string picture,
                                   engine::Vec2 size, engine::Vec2 position, std::string label,
                                   std::function<void()> handler, float textSize = 44.0f);

}  // namespace bonbon
