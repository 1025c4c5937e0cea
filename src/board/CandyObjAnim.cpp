#include "board/CandyObjAnim.h"

#include <cmath>

#include "board/CandyObj.h"
#include "engine/Runtime.h"

namespace bonbon {

void CandyObjAnim::Place(engine::Vec2 at) {
    if (engine::Node* node = node_.Get()) node->SetPosition(at);
}

void CandyObjAnim::Fall(engine::Vec2 to, std::function<void()> landed) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    const float cells = engine::Distance(node->Position(), to) / 0.76f;
    const double seconds = std::max(1.0f, std::round(cells)) * kFallSecondsPerCell;
    engine::Runtime::Current()
        .Tweens()
        .MoveTo(*node, to, seconds)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(&owner_)
        .OnComplete(std::move(landed));
}

void CandyObjAnim::Bounce(std::function<void()> done) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    engine::Runtime::Current()
        .Tweens()
        .Sequence(*node)
        .AppendScale({1.1f, 0.9f}, kBounceSeconds / 2)
        .AppendScale({1.0f, 1.0f}, kBounceSeconds / 2)
        .SetOwner(&owner_)
        .OnComplete(std::move(done));
}

void CandyObjAnim::ScaleTo(float scale, double seconds) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    engine::Runtime::Current().Tweens().ScaleTo(*node, scale, seconds).SetOwner(&owner_);
}

}  // namespace bonbon
