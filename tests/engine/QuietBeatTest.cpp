// The window's quiet beat: with only idle clips moving, every other quiet batch is drawn; an
// ambient tween (a hint blink) or a busy batch is drawn every time, and a change held back is
// never left undrawn.
#include "engine/QuietBeat.h"

#include <gtest/gtest.h>

#include <vector>

namespace bonbon::engine {
namespace {

// DrawNow over `batches` batches that each changed the screen.
std::vector<bool> Draws(QuietBeat& beat, Runtime& runtime, int batches, bool quiet) {
    std::vector<bool> draws;
    for (int i = 0; i < batches; ++i)
        draws.push_back(beat.DrawNow(runtime, quiet));
    return draws;
}

TEST(QuietBeat, OnlyIdleClipsMovingDrawsEveryOtherQuietBatch) {
    Runtime runtime;
    ClipLibrary clips;
    ASSERT_TRUE(clips.LoadJson(R"({"clips": [{"name": "static", "duration": 2.0, "loop": true,
        "tracks": [{"channel": "scaleY", "keys": [[0, 1], [1.0, 1.04], [2.0, 1]]}]}]})",
                               "breathing"));
    Node& figure = runtime.Nodes().Create();
    runtime.Animations().Create(figure).Get()->PlayAmbient(*clips.Find("static"));
    runtime.RunSeconds(0.1);
    ASSERT_TRUE(runtime.IsQuiet());
    QuietBeat beat;
    EXPECT_EQ(Draws(beat, runtime, 4, true), (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(beat.Pending());
    EXPECT_FALSE(beat.DrawNow(runtime, true));
    EXPECT_TRUE(beat.Pending()) << "the window draws the held change before it sleeps";
    EXPECT_TRUE(beat.DrawNow(runtime, false)) << "a busy batch is drawn at once";
    EXPECT_FALSE(beat.Pending());
}

TEST(QuietBeat, AnAmbientTweenIsDrawnOnEveryBatch) {
    Runtime runtime;
    Node& piece = runtime.Nodes().Create();
    QuietBeat beat;
    EXPECT_FALSE(beat.DrawNow(runtime, true));
    // A hint blink starts: the batch it starts in is drawn, and every one after it.
    runtime.Tweens().Sequence(piece).AppendFade(0.0f, 0.2).AppendFade(1.0f, 0.2).SetAmbient();
    ASSERT_TRUE(runtime.IsQuiet());
    EXPECT_EQ(Draws(beat, runtime, 3, true), (std::vector<bool>{true, true, true}));
    runtime.RunSeconds(0.5);
    EXPECT_EQ(Draws(beat, runtime, 2, true), (std::vector<bool>{false, true}))
        << "the blink has ended";
}

}  // namespace
}  // namespace bonbon::engine
