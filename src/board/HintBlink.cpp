#include "board/HintBlink.h"

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

void Blink(CandyObj* piece) {
    if (piece == nullptr) return;
    engine::Node* node = piece->GetNode();
    if (node == nullptr) return;
    engine::Tween& blink = engine::Runtime::Current().Tweens().Sequence(*node);
    for (int i = 0; i < kHintBlinks; ++i) {
        blink.AppendFade(0.0f, kHintFadeSeconds).AppendFade(1.0f, kHintFadeSeconds);
    }
    // A slow blink on a board at rest: drawn a few times a second, it costs the window little.
    blink.SetOwner(piece).SetAmbient().AppendCallback([handle = piece->GetHandle<CandyObj>()] {
        if (CandyObj* still = handle.Get()) still->ShowTips(kHintMarkSeconds);
    });
}

}  // namespace

void CandyTip(CandyObj* candy, OrientationType orientation) {
    if (candy == nullptr || orientation == OrientationType::NONE) return;
    Blink(candy);
    const BoardCell to = GetOrientationTypePos({candy->candy.row, candy->candy.col}, orientation);
    Blink(LivePieceAt(to.row, to.col));
}

}  // namespace bonbon
