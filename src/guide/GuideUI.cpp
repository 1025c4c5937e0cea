#include "guide/GuideUI.h"

#include <cmath>
#include <utility>

#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "guide/GuideMask.h"
#include "shell/BtnAnimationBase.h"
#include "shell/SceneChrome.h"
#include "shell/ShellState.h"
#include "shell/TextLayout.h"

namespace bonbon {
namespace {

constexpr int kBubbleLayer = GuideUI::kMaskLayer + 1;
constexpr int kButtonLayer = GuideUI::kMaskLayer + 2;
constexpr int kHandLayer = GuideUI::kMaskLayer + 4;
constexpr engine::Vec2 kBubbleSize{GuideUI::kBubbleWidth, 190.0f};
constexpr float kButtonRoom = 84.0f;  // the bubble grows by this with a button in it
constexpr engine::Vec2 kButtonSize{220.0f, 72.0f};
// Top right, clear of the header's back arrow and title and of the board.
constexpr engine::Vec2 kSkipOwnPlace{630.0f, 210.0f};
constexpr engine::Vec2 kSkipSize{170.0f, 60.0f};
constexpr engine::Vec2 kHandSize{96.0f, 96.0f};
constexpr engine::Vec2 kHandTip{14.0f, 38.0f};  // from the fingertip to the picture's centre
constexpr double kHandSeconds = 1.5;
constexpr engine::Color kBubbleInk{74, 42, 22, 255};

// A piece at the screen's edge reaches past it, and every edge lies on a whole window pixel
// (`pixels` per logical pixel): neighbouring pieces then meet without a light or dark seam,
// which the window's rounding of each picture's place and size would otherwise leave. The
// window truncates a stretched picture's place and size to whole pixels, so place and size are
// nudged a little past their pixel, as the window does for its own pixel-exact copies.
engine::Box OnWholePixels(engine::Box box, float pixels) {
    constexpr float kPast = 8.0f;
    constexpr float kNudge = 1.0f / 64.0f;  // window pixels
    float left = box.center.x - box.size.x / 2, right = box.center.x + box.size.x / 2;
    float top = box.center.y - box.size.y / 2, bottom = box.center.y + box.size.y / 2;
    if (left <= 0.0f) left -= kPast;
    if (top <= 0.0f) top -= kPast;
    if (right >= engine::kScreenWidth) right += kPast;
    if (bottom >= engine::kScreenHeight) bottom += kPast;
    // One axis: the start and the span in logical pixels of the whole-pixel edges.
    auto axis = [pixels](float from, float to) {
        const float first = std::round(from * pixels), last = std::round(to * pixels);
        const float start = (first + (first < 0.0f ? -kNudge : kNudge)) / pixels;
        return std::pair{start, (last - first + kNudge) / pixels};
    };
    const auto [x, width] = axis(left, right);
    const auto [y, height] = axis(top, bottom);
    return {{x + width / 2, y + height / 2}, {width, height}};
}

engine::Node& Label(engine::SceneObject& owner, engine::Node& parent, float size,
                    engine::Color colour, int layer) {
    engine::Node& label = engine::CreateLabel(&owner, &parent, {"", size, colour});
    label.SetSorting(layer, 1);
    return label;
}

}  // namespace

GuideUI::GuideUI(std::function<void()> onNext, std::function<void()> onSkip)
    : onNext_(std::move(onNext)), onSkip_(std::move(onSkip)) {
    action = this;
    root_ = &CreateNode(nullptr, engine::Space::Ui);
    root_->name = "GuideUI";

    engine::Node& bubble = engine::CreateImage(this, root_, "Pictures/guide/bubble", kBubbleSize);
    bubble.SetSorting(kBubbleLayer, 0);
    bubble_ = bubble.GetHandle();
    engine::Node& text = Label(*this, bubble, 34.0f, kBubbleInk, kBubbleLayer);
    bubbleLabel_ = text.GetHandle();

    auto& next = CreateTextButton(*root_, "S_GuideNext", "Pictures/ui/btn_green", kButtonSize, {},
                                  "", [this] { ClickNext(); });
    next.GetNode().SetSorting(kButtonLayer, 0);
    nextLabel_ = Label(next, next.GetNode(), 34.0f, engine::kWhite, kButtonLayer).GetHandle();
    next_ = next.GetHandle<BtnAnimationBase>();
    engine::Node& off = engine::CreateImage(this, root_, "Pictures/guide/btn_off", kButtonSize);
    off.SetSorting(kButtonLayer, 2);
    nextOff_ = off.GetHandle();

    auto& skip = CreateTextButton(*root_, "S_GuideSkip", "Pictures/guide/btn_skip", kSkipSize, {},
                                  "", [this] { SkipGuid(); });
    skip.GetNode().SetSorting(kButtonLayer, 0);
    // "Skip" is one word in every language; the German one needs a smaller size to fit.
    const std::string skipText = Shell().language.Text("Guide_Skip");
    Label(skip, skip.GetNode(), FitTextSize(skipText, 28.0f, kSkipSize.x - 28.0f), engine::kWhite,
          kButtonLayer)
        .SetTextString(skipText);
    skip_ = skip.GetHandle<BtnAnimationBase>();

    engine::Node& hand = engine::CreateImage(this, root_, "Pictures/guide/hand", kHandSize);
    hand.SetSorting(kHandLayer, 0);
    hand_ = hand.GetHandle();
    Inithide();
}

GuideUI::~GuideUI() {
    if (action == this) action = nullptr;
}

void GuideUI::OnDestroy() {
    if (action == this) action = nullptr;
    // The buttons are scene objects of their own: they go with the window.
    for (BtnAnimationBase* button : {next_.Get(), skip_.Get()})
        if (button != nullptr) button->Destroy();
}

void GuideUI::Show(const engine::Handle<BtnAnimationBase>& button, bool shown) {
    if (BtnAnimationBase* b = button.Get()) {
        b->GetNode().SetVisible(shown);
        b->SetInteractable(shown);
    }
}

bool GuideUI::Shown(const engine::Handle<BtnAnimationBase>& button) {
    const BtnAnimationBase* b = button.Get();
    return b != nullptr && b->GetNode().Visible();
}

void GuideUI::Inithide() {
    ClearMask();
    for (engine::Node* node : {bubble_.Get(), nextOff_.Get()})
        if (node != nullptr) node->SetVisible(false);
    Show(next_, false);
    Show(skip_, false);
    HideHand();
    StopRoutine(nextRoutine_);
}

void GuideUI::ClearMask() {
    auto& nodes = GetRuntime().Nodes();
    for (const auto& piece : maskPieces_)
        nodes.Destroy(piece);
    maskPieces_.clear();
}

void GuideUI::Update() {
    if (!maskPieces_.empty() && GetRuntime().PixelScale() != maskScale_) ShowMask(holes_);
}

void GuideUI::ShowMask(const std::vector<engine::Box>& holes) {
    ClearMask();
    holes_ = holes;
    maskScale_ = GetRuntime().PixelScale();
    for (engine::Box box : MaskAround(holes, {engine::kScreenWidth, engine::kScreenHeight})) {
        box = OnWholePixels(box, GetRuntime().PixelScale());
        engine::Node& piece = engine::CreateImage(this, root_, "Pictures/guide/mask", box.size);
        piece.SetPosition(box.center);
        piece.SetSorting(kMaskLayer, 0);
        // The dimmed part swallows taps: the buttons under it wait for the tutorial.
        piece.SetTouchArea(box.size);
        maskPieces_.push_back(piece.GetHandle());
    }
}

void GuideUI::ShowBubble(const std::string& text, bool withButton, engine::Vec2 place) {
    engine::Node* bubble = bubble_.Get();
    engine::Node* label = bubbleLabel_.Get();
    if (bubble == nullptr || label == nullptr) return;
    bubbleText_ = text;
    bubbleWithButton_ = withButton;
    bubblePlace_ = {engine::kScreenWidth / 2 + place.x, engine::kScreenHeight / 2 - place.y};
    const engine::Vec2 size{kBubbleSize.x, kBubbleSize.y + (withButton ? kButtonRoom : 0.0f)};
    bubble->SetPicture(withButton ? "Pictures/guide/bubble_button" : "Pictures/guide/bubble", size);
    bubble->SetPosition(bubblePlace_);
    bubble->SetVisible(true);
    // The text fills the part above the button.
    label->SetPosition({0, withButton ? -kButtonRoom / 2 : 0.0f});
    ShowParagraph(*this, *label, text, kBubbleSize.x - 60.0f, kBubbleSize.y - 40.0f);
}

void GuideUI::SetNextLabel(const std::string& label) {
    if (engine::Node* node = nextLabel_.Get()) node->SetTextString(label);
}

engine::Vec2 GuideUI::NextPlace() const {
    // Inside the bubble's foot when it has room for a button, else just under the bubble.
    const float below = (kBubbleSize.y + (bubbleWithButton_ ? kButtonRoom : 0.0f)) / 2;
    return bubblePlace_ + engine::Vec2{0, bubbleWithButton_ ? below - kButtonRoom / 2 - 6.0f
                                                            : below + kButtonSize.y / 2 + 8.0f};
}

void GuideUI::ShowNextAfter(double seconds) {
    bClickBtn = false;
    if (BtnAnimationBase* next = next_.Get()) next->GetNode().SetPosition(NextPlace());
    Show(next_, false);
    if (engine::Node* off = nextOff_.Get()) {
        off->SetPosition(NextPlace());
        off->SetVisible(true);
    }
    StopRoutine(nextRoutine_);
    nextRoutine_ = StartRoutine([](GuideUI* self, double wait) -> engine::Routine {
        co_await engine::WaitSeconds{wait};
        self->bClickBtn = true;
        if (engine::Node* off = self->nextOff_.Get()) off->SetVisible(false);
        Show(self->next_, true);
    }(this, seconds));
}

void GuideUI::ShowSkip(bool atNextPlace) {
    if (BtnAnimationBase* skip = skip_.Get())
        skip->GetNode().SetPosition(atNextPlace ? NextPlace() : kSkipOwnPlace);
    Show(skip_, true);
}

void GuideUI::ShowHand(engine::Vec2 from, engine::Vec2 to) {
    handFrom_ = from;
    handTo_ = to;
    StopRoutine(handRoutine_);
    handRoutine_ = StartRoutine(HandLoop());
}

void GuideUI::HideHand() {
    StopRoutine(handRoutine_);
    if (engine::Node* hand = hand_.Get()) hand->SetVisible(false);
}

engine::Routine GuideUI::HandLoop() {
    engine::Node* hand = hand_.Get();
    if (hand == nullptr) co_return;
    hand->SetVisible(true);
    for (;;) {
        hand->SetPosition(handFrom_ + kHandTip);
        GetRuntime()
            .Tweens()
            .MoveTo(*hand, handTo_ + kHandTip, kHandSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetOwner(this);
        co_await engine::WaitSeconds{kHandSeconds};
    }
}

std::vector<engine::Box> GuideUI::MaskPieces() const {
    std::vector<engine::Box> pieces;
    for (const auto& handle : maskPieces_) {
        if (const engine::Node* piece = handle.Get())
            pieces.push_back({piece->Position(), piece->GetPicture()->size});
    }
    return pieces;
}

bool GuideUI::BubbleShown() const {
    const engine::Node* bubble = bubble_.Get();
    return bubble != nullptr && bubble->Visible();
}

bool GuideUI::NextShown() const {
    return Shown(next_);
}

bool GuideUI::SkipShown() const {
    return Shown(skip_);
}

bool GuideUI::HandShown() const {
    const engine::Node* hand = hand_.Get();
    return hand != nullptr && hand->Visible();
}

void GuideUI::ClickNext() {
    if (!Shell().flags.bClick || !bClickBtn) return;
    if (onNext_) onNext_();
}

void GuideUI::SkipGuid() {
    if (!Shell().flags.bClick) return;
    if (onSkip_) onSkip_();
}

}  // namespace bonbon
