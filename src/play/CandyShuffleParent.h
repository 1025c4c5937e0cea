// CandyShuffleParent: the shuffle banner over the board. It opens with two figures (the
// shuffle sign and a fan of candies), shakes them and closes again; level play's shuffle
// routine waits on its two flags: `candy_in` once the banner has opened (or, for the automatic
// shuffle without a banner, once a collected piece has reached the centre) and `candy_out` once
// the shake has ended. Registers in `action` while it lives; made by PassLevel with the pieces'
// parent. The flags are its only effect on the rules; the rest is presentation.
#pragma once

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyShuffleParent : public engine::SceneObject {
  public:
    static inline CandyShuffleParent* action = nullptr;

    static constexpr double kOpenSeconds = 0.4;
    static constexpr double kShakeDelay = 0.8;  // after the opening
    static constexpr double kShakeSeconds = 0.6;
    static constexpr double kCloseDelay = 1.1;  // after the shake
    static constexpr double kCloseSeconds = 0.3;
    static constexpr double kGoneDelay = 1.0;  // after the closing starts

    // `parent` is the pieces' parent (may be null: the world).
    explicit CandyShuffleParent(engine::Node* parent);
    ~CandyShuffleParent() override;

    // Clears both flags and opens the banner with its two figures.
    void ShowImgShuffle();
    // Places the banner over the board's centre, in the pieces' parent's units.
    void UpdateImgPos(engine::Vec2 pos);
    // Whether the banner shows now (its figures exist).
    bool Showing() const { return xipai1Obj.Get() != nullptr; }

    bool candy_in = false;
    bool candy_out = false;

  private:
    engine::Node* Figure(const char* picture, engine::Vec2 at, engine::Vec2 size);
    void Shake();
    void Close();

    engine::Handle<engine::Node> ImgShuffle;
    engine::Handle<engine::Node> xipai1Obj;
    engine::Handle<engine::Node> xipai2Obj;
    uint64_t opening_ = 0;  // counts openings, so the steps of an earlier one do nothing
};

}  // namespace bonbon
