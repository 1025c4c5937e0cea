/*
 * Builds the pieces that shell screens are put together from: wrapped text, a root with its
 * background, logo, header and labelled buttons. The builders keep no state; each makes nodes for
 * the owner it is given, under the parent it is given. ShowParagraph wraps the text and settles
 * its size, then hands the lines to ShowLines, which replaces the holder's children. Positions are
 * offsets from the parent, with y growing downwards.
 */
#include "shell/SceneChrome.h"

#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "shell/ShellState.h"
#include "shell/TextLayout.h"

namespace bonbon {
namespace {

// Line spacing of a paragraph, in line heights.
constexpr float kParagraphStep = 1.3f;

}  // namespace

std::string FormatText(std::string_view key, const std::string& value) {
    std::string text = Shell().language.Text(key);
    // Only the first "%s" is replaced, and 2 is the length of that marker. "Level %s" with "12"
    // gives "Level 12"; so does "Level", through the added space.
    const auto at = text.find("%s");
    if (at == std::string::npos) return text + " " + value;
    return text.replace(at, 2, value);
}

bool BackKeyPressed(const engine::SceneObject& scene) {
    const auto& input = scene.GetRuntime().GetInput();
#ifndef NDEBUG
    if (input.KeyPressed("F")) return true;
#endif
    return input.KeyPressed("Escape") || input.KeyPressed("AC Back");
}

void ShowParagraph(engine::SceneObject& owner, engine::Node& holder, const std::string& text,
                   float maxWidth, float maxHeight) {
    engine::TextStyle style = holder.GetText().value_or(engine::TextStyle{});
    // A page in a long language may hold more lines than its box: a smaller size fits them,
    // down to a size still easy to read.
    const float designed = style.size;
    std::vector<std::string> lines = WrapText(text, style.size, maxWidth);
    // The first line counts one text size and each further line one step: 3 lines at size 40 take
    // 2 * 1.3 * 40 + 40 = 144. It reads `lines` and `style` by reference, so it follows the loop
    // below.
    const auto height = [&] {
        return (lines.size() - 1) * kParagraphStep * style.size + style.size;
    };
    // Each pass takes 5% of the designed size off and wraps again, since smaller text may need
    // fewer lines. Size 40 goes down by 2 to about 30; text still too tall there is shown as it
    // is. A `maxHeight` of 0 skips the fitting.
    while (maxHeight > 0.0f && height() > maxHeight && style.size > designed * 0.75f) {
        style.size -= designed * 0.05f;
        lines = WrapText(text, style.size, maxWidth);
    }
    ShowLines(owner, holder, lines, style, style.size * kParagraphStep);
    // The holder keeps the style with no text, so it draws nothing itself, and gets the designed
    // size back, so the next call does not start from the reduced one.
    style.text.clear();
    style.size = designed;
    holder.SetText(std::move(style));
}

void ShowLines(engine::SceneObject& owner, engine::Node& holder,
               const std::vector<std::string>& lines, const engine::TextStyle& style, float step) {
    auto& nodes = owner.GetRuntime().Nodes();
    // A copy, so the loop does not depend on the holder's own list while its nodes are destroyed.
    // Every child goes, not only earlier lines.
    const std::vector<engine::Node*> old = holder.Children();
    for (engine::Node* line : old)
        nodes.Destroy(line);
    // Half the span above the centre: 3 lines with step 52 land at -52, 0 and 52.
    float y = -step * static_cast<float>(lines.size() - 1) / 2;
    for (const std::string& line : lines) {
        engine::TextStyle lineStyle = style;
        lineStyle.text = line;
        engine::Node& node = engine::CreateLabel(&owner, &holder, std::move(lineStyle));
        node.SetPosition({0, y});
        node.SetSorting(holder.Layer(), holder.Order());
        y += step;
    }
}

engine::Node& CreateScreenRoot(engine::SceneObject& owner, std::string picture) {
    engine::Node& root = owner.CreateNode(nullptr, engine::Space::Ui);
    root.SetPosition({engine::kScreenWidth / 2, engine::kScreenHeight / 2});
    engine::CreateImage(&owner, &root, std::move(picture),
                        {engine::kScreenWidth, engine::kScreenHeight});
    return root;
}

engine::Node& CreateLogo(engine::SceneObject& owner, engine::Node& parent, engine::Vec2 position) {
    engine::Node& logo = engine::CreateImage(&owner, &parent, "Pictures/ui/logo", {560, 300});
    logo.SetPosition(position);
    engine::Node& name =
        engine::CreateLabel(&owner, &logo, {"Bonbon", 110.0f, {255, 255, 255, 255}});
    name.SetPosition({0, -6});
    return logo;
}

engine::Node& CreateHeader(engine::SceneObject& owner, engine::Node& root, std::string title) {
    engine::Node& bar = engine::CreateImage(&owner, &root, "Pictures/ui/header", {720, 150});
    // With the root at the screen centre, 75 is half the bar's height, so the bar's top edge meets
    // the screen's.
    bar.SetPosition({0, -engine::kScreenHeight / 2 + 75});
    engine::Node& text =
        engine::CreateLabel(&owner, &bar, {std::move(title), 46.0f, {255, 255, 255, 255}});
    text.SetPosition({0, -4});
    return text;
}

BtnAnimationBase& CreateTextButton(engine::Node& parent, std::string name, std::string picture,
                                   engine::Vec2 size, engine::Vec2 position, std::string label,
                                   std::function<void()> handler, float textSize) {
    auto& button = SpawnAnimatedButton(&parent, std::move(name), std::move(picture), size, position,
                                       std::move(handler));
    if (!label.empty()) {
        engine::CreateLabel(&button, &button.GetNode(),
                            {std::move(label), textSize, {255, 255, 255, 255}});
    }
    return button;
}

}  // namespace bonbon
