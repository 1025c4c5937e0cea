/*
 * Shows a level's hint as a looping figure with a text under it. InitUI reads the pages and the
 * row and builds one node and animator per part; the first OnUpdate then either starts the Steps
 * routine or closes the panel when no row was read. Each step goes through ShowStep, which puts
 * the figure back in its set-up pose before playing the next animation. The parts keep pointers
 * into `pages_`, so it must not be replaced while they exist.
 */
#include "shell/HintPanel.h"

#include <algorithm>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/ShellState.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{620, 900};
constexpr engine::Vec2 kPageBack{500, 420};
constexpr float kPageY = -150.0f;
constexpr std::string_view kPictureEvent = "picture ";

}  // namespace

HintPanel* HintPanel::panel = nullptr;

HintPanel::~HintPanel() {
    if (panel == this) panel = nullptr;
}

void HintPanel::Bind() {
    title_ = &AddFrame(kFrame, false);
    AddImage(nullptr, "Pictures/ui/page", kPageBack, {0, kPageY});
    // An empty, zero-sized image that serves as the parent of the parts, so their positions count
    // from the page centre.
    pos = &AddImage(nullptr, "", {0, 0}, {0, kPageY});
    pos->name = "pos";
    explain_ = &AddLabel(nullptr, {"", 36.0f, kPanelInk}, {0, 150}, 540);
    auto& ok = AddButton(nullptr, "S_OKButton", "Pictures/ui/btn_green", {320, 104}, {0, 330},
                         [this] { OnOK_Button(); });
    okText_ = &AddCaption(ok, 44.0f, 280);
}

void HintPanel::InitUI() {
    panel = this;
    const auto& language = Shell().language;
    language.SetLanguageFont(okText_, "Hint_OK");
    language.SetLanguageFont(title_, "Hint_Title");
    pages_ = LoadHintPages();
    // `row_` stays empty on this return, and OnUpdate closes the panel because of it.
    if (!pages_) return;
    std::string problem;
    row_ = ReadHintRow(DataManager::Get().tables.dDataGameGuide, LevelManager::Get().iLevelIndex,
                       *pages_, &problem);
    if (!row_) {
        engine::Log("hint panel: " + (problem.empty() ? "no hint for this level" : problem) +
                    "; it closes");
        return;
    }
    BuildPage(pages_->pages[row_->Number]);
}

void HintPanel::BuildPage(const HintPage& page) {
    // Pointers are sorted instead of the parts themselves, leaving the page as it was read. The
    // stable sort keeps parts of equal order in document order.
    std::vector<const HintPart*> byOrder;
    for (const HintPart& part : page.parts)
        byOrder.push_back(&part);
    // Later creation draws on top on the panel's one layer.
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [](const HintPart* a, const HintPart* b) { return a->order < b->order; });
    for (const HintPart* part : byOrder) {
        engine::Node& node = AddImage(pos, part->picture, part->size, part->at);
        node.name = part->name;
        engine::Handle<engine::Animator> animator = GetRuntime().Animations().Create(node, this);
        if (engine::Animator* a = animator.Get()) {
            // The listener holds a handle rather than a node pointer, so an event arriving after
            // the node is gone does nothing. An event "picture a/b" sets the picture "a/b" at the
            // part's set-up size.
            a->SetEventListener(
                [handle = node.GetHandle(), size = part->size](const std::string& event) {
                    engine::Node* target = handle.Get();
                    if (target == nullptr || !event.starts_with(kPictureEvent)) return;
                    target->SetPicture(event.substr(kPictureEvent.size()), size);
                });
        }
        parts_.push_back({part, node.GetHandle(), animator});
    }
    Restart();
}

void HintPanel::OnUpdate() {
    // Started once the panel has entered: entering switches the panel off and on again, which
    // stops the routines its set-up started.
    if (started_) return;
    // Set before the row is tested, so the closing too is requested only once.
    started_ = true;
    if (!row_) {
        UI::Instance().ClosePanelOf(*this);
        return;
    }
    StartRoutine(Steps());
}

// Every part is reset, not just those about to move: a part with no clip in the next animation
// would otherwise keep the pose and picture the last one left. Animators are stopped before the
// pose is written.
void HintPanel::Restart() {
    for (Piece& p : parts_) {
        if (engine::Animator* animator = p.animator.Get()) animator->Stop();
        engine::Node* node = p.node.Get();
        if (node == nullptr) continue;
        node->SetPosition(p.part->at);
        node->SetScale(1.0f);
        node->SetRotation(0.0f);
        node->SetAlpha(p.part->alpha);
        node->SetPicture(p.part->picture, p.part->size);
    }
    playing_.clear();
}

void HintPanel::Play(const std::string& name) {
    playing_ = name;
    for (Piece& p : parts_) {
        const engine::Clip* clip = pages_->clips.Find(name + "/" + p.part->name);
        engine::Animator* animator = p.animator.Get();
        engine::Node* node = p.node.Get();
        // A part without a clip for this animation keeps its set-up pose.
        if (clip == nullptr || animator == nullptr || node == nullptr) continue;
        animator->Play(*clip);
        // The clip's set-up pictures show from its first frame, not one step late.
        for (const engine::ClipEvent& event : clip->events) {
            if (event.time <= 0.0 && event.name.starts_with(kPictureEvent)) {
                node->SetPicture(event.name.substr(kPictureEvent.size()), p.part->size);
            }
        }
    }
}

// Restart has to come before Play, since it stops the animators and clears `playing_`.
void HintPanel::ShowStep(int step) {
    index = step;
    Restart();
    Play(row_->ANames[step]);
    explainKey_ = row_->Explains[step];
    Shell().language.SetLanguageFont(explain_, explainKey_);
}

engine::Routine HintPanel::Steps() {
    const int steps = static_cast<int>(row_->ANames.size());
    // Runs without an end of its own: three steps go 0, 1, 2, 0 and so on.
    for (int step = 0;; step = (step + 1) % steps) {
        ShowStep(step);
        // One animation loops under its one text; steps show for their own times.
        const double seconds =
            steps == 1 ? pages_->Duration(row_->Number, row_->ANames[0]) : row_->ATimes[step];
        // With a single step, the wait lasts as long as its longest clip, and the next round
        // starts it again from the set-up pose.
        co_await engine::WaitSeconds{seconds};
    }
}

void HintPanel::OnOK_Button() {
    if (!RunOnce("OK")) return;
    UI::Instance().ClosePanelOf(*this);
}

}  // namespace bonbon
