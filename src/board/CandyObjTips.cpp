// The piece's hint mark and its drawing order. The mark is a picture over the piece, made the
// first time a hint shows it; while the board moves it stays hidden.
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr int kPieceOrder = 0;  // pieces among themselves draw by creation
constexpr int kTipOrder = 1;    // the mark above every resting piece
const engine::Vec2 kTipSize{0.84f, 0.84f};

}  // namespace

void CandyObj::ShowTips(float DesTime) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    engine::Node* tip = tipNode_.Get();
    if (tip == nullptr) {
        tip = &CreateNode(node);
        tip->SetPicture("Pictures/effects/hint", kTipSize);
        tip->SetSorting(node->Layer(), kTipOrder);
        tipNode_ = tip->GetHandle();
    }
    tip->SetVisible(true);
    const uint64_t showing = ++tipShowing_;
    if (DesTime > 0) {
        // Only the mark goes when it ends: nothing need step at the full rate meanwhile.
        GetRuntime()
            .Tweens()
            .DelayedCall(DesTime,
                         [this, showing] {
                             if (showing == tipShowing_) HideTips();
                         })
            .SetOwner(this)
            .SetAmbient();
    }
}

void CandyObj::HideTips() {
    if (engine::Node* tip = tipNode_.Get()) tip->SetVisible(false);
}

void CandyObj::NowHideTips() {
    HideTips();
    BoardHooks::Current().ResetNowbCheckTipTime();
}

bool CandyObj::TipsShown() const {
    const engine::Node* tip = tipNode_.Get();
    return tip != nullptr && tip->Visible();
}

void CandyObj::ChangeCandySwitchHigh(bool bHigh, int order) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    const int drawn = bHigh ? order : kPieceOrder;
    node->SetSorting(node->Layer(), drawn);
    if (engine::Node* tip = tipNode_.Get()) tip->SetSorting(node->Layer(), drawn + kTipOrder);
}

}  // namespace bonbon
