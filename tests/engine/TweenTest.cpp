#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace bonbon::engine {
namespace {

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

TEST(Tweens, EndOnTheResumeRuleStepAndFireTheirCallbackOnce) {
    struct Case {
        double seconds;
        double delay;
        int64_t endStep;
    };
    for (auto c :
         {Case{0.148, 0.0, 9}, Case{0.01, 0.0, 1}, Case{0.17, 0.0, 11}, Case{0.1, 0.07, 11}}) {
        Runtime runtime;
        Node& node = runtime.Nodes().Create();
        int fired = 0;
        int64_t firedAt = -1;
        runtime.Tweens().MoveTo(node, {2, 3}, c.seconds).SetDelay(c.delay).OnComplete([&] {
            ++fired;
            firedAt = runtime.StepIndex();
        });
        runtime.RunSteps(static_cast<int>(c.endStep) - 1);
        EXPECT_EQ(fired, 0) << c.seconds;
        EXPECT_NE(node.Position(), (Vec2{2, 3})) << c.seconds;
        runtime.RunSteps(10);
        EXPECT_EQ(fired, 1) << c.seconds;
        EXPECT_EQ(firedAt, c.endStep) << c.seconds;
        EXPECT_EQ(node.Position(), (Vec2{2, 3}));
    }
}

TEST(Tweens, EveryEasingEndsExactlyOnItsTarget) {
    for (Ease ease :
         {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
          Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack,
          Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        Runtime runtime;
        Node& node = runtime.Nodes().Create();
        runtime.Tweens().ScaleTo(node, {0.7f, 0.95f}, 0.2).SetEase(ease);
        runtime.RunSeconds(0.2);
        EXPECT_EQ(node.Scale(), (Vec2{0.7f, 0.95f}));
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
}

TEST(Tweens, CurvedPathsPassTheirCurveAndEndOnTheEndPoint) {
    Runtime runtime;
    Node& quad = runtime.Nodes().Create();
    Node& cubic = runtime.Nodes().Create();
    runtime.Tweens().PathTo(quad, {{1, 2}}, {2, 0}, 0.5);
    runtime.Tweens().PathTo(cubic, {{0, 1}, {1, 1}}, {1, 0}, 0.5);
    runtime.RunSteps(15);  // half way
    ExpectNear(quad.Position(), {1, 1});
    ExpectNear(cubic.Position(), {0.5f, 0.75f});
    runtime.RunSteps(15);
    ExpectNear(quad.Position(), {2, 0});
    ExpectNear(cubic.Position(), {1, 0});
}

TEST(Tweens, SequencesRunInTurnFromWhereThePreviousStepLeft) {
    Runtime runtime;
    Node& node = runtime.Nodes().Create();
    node.SetPosition({0, 5});
    std::vector<int64_t> marks;
    runtime.Tweens()
        .Sequence(node)
        .AppendMove({0, 4}, 0.1, Ease::OutQuad)
        .AppendCallback([&] { marks.push_back(runtime.StepIndex()); })
        .AppendMove({0, 4.2f}, 0.05)
        .AppendMove({0, 4}, 0.05)
        .OnComplete([&] { marks.push_back(runtime.StepIndex()); });
    runtime.RunSteps(6);
    EXPECT_EQ(node.Position(), (Vec2{0, 4}));
    runtime.RunSteps(3);
    EXPECT_NEAR(node.Position().y, 4.2f, 1e-5f);
    runtime.RunSteps(10);
    EXPECT_EQ(marks, (std::vector<int64_t>{6, 12}));  // 0.2 s in all: 12 steps, no drift
    EXPECT_EQ(runtime.Tweens().Count(), 0u);
}

TEST(Tweens, KillByOwnerOrNodeDropsThemWithoutCallbacks) {
    Runtime runtime;
    auto& owner = runtime.Spawn<SceneObject>();
    Node& a = runtime.Nodes().Create();
    Node& b = runtime.Nodes().Create();
    int fired = 0;
    runtime.Tweens().MoveTo(a, {1, 1}, 0.2).SetOwner(&owner).OnComplete([&] { ++fired; });
    runtime.Tweens().FadeTo(b, 0.0f, 0.2).OnComplete([&] { ++fired; });
    runtime.Tweens().ScaleTo(b, 2.0f, 0.2).OnComplete([&] { fired += 10; });
    runtime.Step();
    owner.Destroy();
    runtime.Tweens().KillNode(b, false, TweenProperty::Alpha);
    runtime.RunSeconds(0.5);
    EXPECT_EQ(fired, 10);  // only the scale tween, which the kill did not name
    EXPECT_EQ(b.Scale(), (Vec2{2, 2}));
}

TEST(Tweens, KillWithCompleteJumpsToTheEndAndFires) {
    Runtime runtime;
    Node& node = runtime.Nodes().Create();
    int fired = 0;
    const TweenId id =
        runtime.Tweens().RotateTo(node, 90.0f, 1.0).OnComplete([&] { ++fired; }).Id();
    runtime.Step();
    runtime.Tweens().Kill(id, true);
    EXPECT_EQ(node.Rotation(), 90.0f);
    EXPECT_EQ(fired, 1);
    runtime.RunSteps(70);
    EXPECT_EQ(fired, 1);
}

TEST(Tweens, ATweenOfADestroyedNodeEndsSilently) {
    Runtime runtime;
    Node& node = runtime.Nodes().Create();
    int fired = 0;
    runtime.Tweens().MoveTo(node, {1, 1}, 0.1).OnComplete([&] { ++fired; });
    runtime.Step();
    runtime.Nodes().Destroy(&node);
    runtime.RunSteps(10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(runtime.Tweens().Count(), 0u);
}

// Ended tweens are reused: the next one must start from nothing of the last (segments, delay,
// callbacks, owner, the ambient mark), and a segment appended behind a delay counts from it.
TEST(Tweens, ATweenStartedAfterOthersEndedCarriesNothingOfThem) {
    Runtime runtime;
    auto& owner = runtime.Spawn<SceneObject>();
    Node& node = runtime.Nodes().Create();
    int firstFired = 0;
    runtime.Tweens()
        .Sequence(node)
        .SetDelay(0.05)
        .AppendMove({1, 0}, 0.1)
        .AppendCallback([&] { firstFired += 10; })
        .AppendFade(0.5f, 0.05)
        .SetOwner(&owner)
        .SetAmbient()
        .OnComplete([&] { ++firstFired; });
    runtime.RunSteps(12);  // 0.2 s in all
    ASSERT_EQ(firstFired, 11);
    ASSERT_EQ(runtime.Tweens().Count(), 0u);

    std::vector<int64_t> ends;
    runtime.Tweens().MoveTo(node, {2, 0}, 0.05).OnComplete([&] {
        ends.push_back(runtime.StepIndex());
    });
    runtime.Tweens().Sequence(node).SetDelay(0.05).AppendScale({3, 3}, 0.1).OnComplete([&] {
        ends.push_back(runtime.StepIndex());
    });
    EXPECT_EQ(runtime.Tweens().CountBusy(), 2u);
    owner.Destroy();  // no longer their owner
    runtime.RunSteps(20);
    EXPECT_EQ(ends, (std::vector<int64_t>{12 + 3, 12 + 9}));
    EXPECT_EQ(firstFired, 11);
    EXPECT_EQ(node.Position(), (Vec2{2, 0}));
    EXPECT_EQ(node.Scale(), (Vec2{3, 3}));
    EXPECT_EQ(node.Alpha(), 0.5f);
}

// A node's tweens are found through an index, not a walk of every tween: killing them from
// one of their own callbacks, and tweens started by callbacks while a kill runs, must come out
// as a walk of the whole list in start order would have them.
TEST(Tweens, KillingANodesTweensFromTheirCallbacksStopsExactlyTheRest) {
    Runtime runtime;
    Node& node = runtime.Nodes().Create();
    Node& other = runtime.Nodes().Create();
    std::vector<std::string> fired;
    auto& tweens = runtime.Tweens();
    // The sequence's callback step kills every tween on the node, its own included.
    tweens.Sequence(node)
        .AppendInterval(0.05)
        .AppendCallback([&] {
            fired.push_back("kill");
            tweens.KillNode(node);
        })
        .AppendCallback([&] { fired.push_back("after kill"); })
        .OnComplete([&] { fired.push_back("sequence done"); });
    tweens.MoveTo(node, {1, 0}, 0.2).OnComplete([&] { fired.push_back("move"); });
    tweens.FadeTo(other, 0.5f, 0.1).OnComplete([&] { fired.push_back("other"); });
    runtime.RunSteps(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"kill", "other"}));
    EXPECT_EQ(tweens.Count(), 0u);
    EXPECT_EQ(other.Alpha(), 0.5f);

    // Completing a node's tweens: one started on the node by a completion comes after them and
    // is completed too; ones started on new nodes (growing the index) run on untouched.
    fired.clear();
    std::vector<Node*> spawned;
    tweens.ScaleTo(node, 2.0f, 0.5).OnComplete([&] {
        fired.push_back("scale");
        tweens.MoveTo(node, {5, 5}, 0.5).OnComplete([&] { fired.push_back("chained"); });
        for (int i = 0; i < 200; ++i) {
            spawned.push_back(&runtime.Nodes().Create());
            tweens.MoveTo(*spawned.back(), {1, 1}, 0.1);
        }
    });
    tweens.RotateTo(node, 45.0f, 0.5).OnComplete([&] { fired.push_back("rotate"); });
    runtime.Step();
    tweens.KillNode(node, true);
    EXPECT_EQ(fired, (std::vector<std::string>{"scale", "rotate", "chained"}));
    EXPECT_EQ(node.Position(), (Vec2{5, 5}));
    EXPECT_EQ(node.Rotation(), 45.0f);
    EXPECT_EQ(tweens.Count(), 200u);
    runtime.RunSteps(10);
    EXPECT_EQ(spawned.back()->Position(), (Vec2{1, 1}));
    EXPECT_EQ(tweens.CountBusy(), 0u);
}

// Ids are never handed out twice, though the tween objects are: an old id names nothing even
// once its object runs a newer tween, and a tween killed before its turn in a step never fires.
TEST(Tweens, AKilledTweenNeverFiresAndAnEndedIdNamesNothing) {
    Runtime runtime;
    Node& node = runtime.Nodes().Create();
    auto& tweens = runtime.Tweens();
    int fired = 0;
    const TweenId ended = tweens.DelayedCall(0.02, [&] { ++fired; }).Id();
    runtime.RunSteps(2);
    ASSERT_EQ(fired, 1);
    const TweenId reused = tweens.DelayedCall(0.1, [&] { fired += 10; }).Id();
    EXPECT_FALSE(tweens.IsActive(ended));
    tweens.Kill(ended, true);
    EXPECT_TRUE(tweens.IsActive(reused));

    TweenId doomed = 0;
    tweens.DelayedCall(0.05, [&] {
        tweens.Kill(doomed);
        EXPECT_FALSE(tweens.IsActive(doomed));
        // Started from a callback: live at once, its turn comes on a later step.
        const TweenId chained =
            tweens.FadeTo(node, 0.0f, 0.05).OnComplete([&] { fired += 1000; }).Id();
        EXPECT_TRUE(tweens.IsActive(chained));
    });
    doomed = tweens.DelayedCall(0.05, [&] { fired += 100; }).Id();
    runtime.RunSteps(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(tweens.Count(), 2u);  // `reused` and the chained fade
    runtime.RunSteps(10);
    EXPECT_EQ(fired, 1011);
    EXPECT_EQ(tweens.Count(), 0u);
}

// Owners keep their tweens in a list a tween leaves when it ends or changes owner: whatever
// left it, destroying an owner kills exactly the tweens it still owns.
TEST(Tweens, DestroyingAnOwnerKillsExactlyTheTweensItStillOwns) {
    Runtime runtime;
    auto& first = runtime.Spawn<SceneObject>();
    auto& second = runtime.Spawn<SceneObject>();
    Node& node = runtime.Nodes().Create();
    auto& tweens = runtime.Tweens();
    std::vector<std::string> fired;
    const auto record = [&](std::string name) { return [&fired, name] { fired.push_back(name); }; };
    tweens.DelayedCall(0.2, record("kept")).SetOwner(&first);
    tweens.DelayedCall(0.02, record("early")).SetOwner(&first);
    Tween& moved = tweens.MoveTo(node, {1, 1}, 0.2).SetOwner(&first).OnComplete(record("moved"));
    tweens.DelayedCall(0.2, record("ambient")).SetOwner(&second).SetAmbient();
    runtime.RunSteps(3);  // "early" ends and leaves the first owner's list
    tweens.DelayedCall(0.2, record("late")).SetOwner(&first);
    moved.SetOwner(&second);
    EXPECT_EQ(tweens.CountBusy(), 3u);
    first.Destroy();
    EXPECT_EQ(tweens.Count(), 2u);
    EXPECT_EQ(tweens.CountBusy(), 1u);
    runtime.RunSteps(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "moved", "ambient"}));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST(Clips, EventsFireInTimeOrderOnTheirStepsThenTheCompletion) {
    Runtime runtime;
    Clip clip{"remove", 0.2, false, {{0.15, "late"}, {0.0, "start"}, {0.05, "hit"}}, {}};
    runtime.Clips().Add(clip);
    Node& node = runtime.Nodes().Create();
    Animator* animator = runtime.Animations().Create(node).Get();
    std::vector<std::string> seen;
    animator->SetEventListener([&](const std::string& e) {
        seen.push_back(e + "@" + std::to_string(runtime.StepIndex()));
    });
    animator->Play("remove",
                   [&] { seen.push_back("done@" + std::to_string(runtime.StepIndex())); });
    runtime.RunSteps(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"start@1", "hit@3", "late@9", "done@12"}));
    EXPECT_FALSE(animator->IsPlaying());
}

// An idle loop played as ambient lets the window batch its steps but never sleep; a clip played
// plainly on the same animator keeps it at the full rate again.
TEST(Clips, AnAmbientLoopIsQuietButNeverIdle) {
    Runtime runtime;
    Clip idle{"idle", 0.5, true, {}, {}};
    Node& node = runtime.Nodes().Create();
    Animator* animator = runtime.Animations().Create(node).Get();
    animator->PlayAmbient(idle);
    EXPECT_TRUE(runtime.IsQuiet());
    EXPECT_FALSE(runtime.IsIdle());
    animator->Play(idle);
    EXPECT_FALSE(runtime.IsQuiet());
}

TEST(Clips, LoopingClipsRepeatTheirEventsAndTracksDriveTheNode) {
    Runtime runtime;
    ASSERT_TRUE(runtime.Clips().LoadJson(
        R"({"clips":[{"name":"idle","duration":0.1,"loop":true,"events":[{"time":0.05,"name":"tick"}],
            "tracks":[{"channel":"scale","keys":[[0,1],[0.1,2]]},
                      {"channel":"x","keys":[[0,10],[0.1,30]]},{"channel":"y","keys":[[0,-4]]}]}]})",
        "Anim/candy"));
    Node& node = runtime.Nodes().Create();
    Animator* animator = runtime.Animations().Create(node).Get();
    int ticks = 0;
    int passes = 0;
    animator->SetEventListener([&](const std::string&) { ++ticks; });
    animator->Play("idle", [&] { ++passes; });
    runtime.RunSteps(3);
    EXPECT_NEAR(node.Scale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(node.Position().x, 20.0f, 1e-4f);
    EXPECT_EQ(node.Position().y, -4.0f);
    runtime.RunSteps(27);  // 0.5 s: five passes
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(passes, 5);
    EXPECT_TRUE(animator->IsPlaying());
}

// Owners find their animators through an index that removed ones leave: destroying an owner
// removes exactly its own, also after one of them went with its node.
TEST(Clips, DestroyingAnOwnerRemovesExactlyItsAnimators) {
    Runtime runtime;
    runtime.Clips().Add(Clip{"spin", 1.0, true, {}, {}});
    auto& first = runtime.Spawn<SceneObject>();
    auto& second = runtime.Spawn<SceneObject>();
    Node& gone = runtime.Nodes().Create();
    Node& kept = runtime.Nodes().Create();
    Node& other = runtime.Nodes().Create();
    Handle<Animator> goneAnimator = runtime.Animations().Create(gone, &first);
    Handle<Animator> keptAnimator = runtime.Animations().Create(kept, &first);
    Handle<Animator> otherAnimator = runtime.Animations().Create(other, &second);
    for (const auto& animator : {goneAnimator, keptAnimator, otherAnimator})
        animator->Play("spin");
    runtime.Nodes().Destroy(&gone);
    runtime.Step();
    EXPECT_FALSE(goneAnimator);
    first.Destroy();
    EXPECT_FALSE(keptAnimator);
    ASSERT_TRUE(otherAnimator);
    EXPECT_TRUE(runtime.Animations().AnyPlaying());
    second.Destroy();
    EXPECT_FALSE(otherAnimator);
    EXPECT_FALSE(runtime.Animations().AnyPlaying());
}

TEST(Clips, MalformedClipDocumentsAreRefusedWithOneLineNamingTheSource) {
    struct Case {
        const char* text;
        const char* problem;
    };
    for (auto c : {Case{"{", "not valid JSON"}, Case{R"({"clips":{}})", "no \"clips\" array"},
                   Case{R"({"clips":[{"name":"a"}]})", "clip \"a\": no \"duration\" number"},
                   Case{R"({"clips":[{"name":"a","duration":1,"tracks":[{"channel":"size"}]}]})",
                        "unknown channel \"size\""}}) {
        Runtime runtime;
        LogCapture log;
        EXPECT_FALSE(runtime.Clips().LoadJson(c.text, "Anim/bad"));
        ASSERT_EQ(log.Lines().size(), 1u) << c.text;
        EXPECT_TRUE(log.Contains("Anim/bad")) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.problem)) << log.Lines()[0];
        EXPECT_EQ(runtime.Clips().Find("a"), nullptr);
    }
}

TEST(Particles, BurstsLiveTheirLifetimeThenLeaveNoNodes) {
    Runtime runtime;
    BurstSpec burst;
    burst.picture = "Effects/star";
    burst.count = 6;
    burst.lifetime = 0.25;
    runtime.Particles().Burst(burst, {1, 1});
    EXPECT_EQ(runtime.Nodes().LiveCount(), 6u);
    EXPECT_FALSE(runtime.IsIdle());
    runtime.RunSteps(14);
    EXPECT_EQ(runtime.Particles().Count(), 6u);
    runtime.Step();
    EXPECT_EQ(runtime.Particles().Count(), 0u);
    EXPECT_EQ(runtime.Nodes().LiveCount(), 0u);
}

}  // namespace
}  // namespace bonbon::engine
