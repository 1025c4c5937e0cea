// The praise banner over the board: each praise word shows its own picture at its natural size
// with its entry and particle effect, the effect goes when its word says so (or stays), a word
// it does not know shows nothing, and a new word replaces the one showing without the old one's
// removal cutting into it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "play/PraiseBanner.h"

namespace bonbon {
namespace {

struct WordCase {
    const char* word;
    const char* picture;
    float width;         // natural size, 168 high
    float springScale;   // the entry's scale 0.2 s in: "show2" springs higher than "show1"
    const char* effect;  // "" for none
    std::optional<double> removedAfter;  // none: the effect stays
};

class PraiseWordTest : public ::testing::TestWithParam<WordCase> {};

const engine::Node* Banner(engine::Runtime& runtime) {
    for (const engine::Node* root : runtime.Nodes().Roots())
        for (const engine::Node* child : root->Children())
            if (child->name == "TextEffectObj") return child;
    return nullptr;
}

TEST_P(PraiseWordTest, ShowsItsPictureEntryAndEffectForItsTime) {
    const WordCase& c = GetParam();
    engine::Runtime runtime;
    auto& banner = runtime.Spawn<PraiseBanner>();
    banner.ShowEffectText(c.word);
    runtime.RunSeconds(0.2);
    EXPECT_EQ(banner.ShowingPicture(), c.picture);
    const engine::Node* node = Banner(runtime);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetPicture()->size.x, c.width);
    EXPECT_EQ(node->GetPicture()->size.y, 168.0f);
    EXPECT_NEAR(node->Scale().x, c.springScale, 0.02f);
    EXPECT_EQ(banner.ShowingEffect(), c.effect);
    if (*c.effect != '\0') {
        EXPECT_GT(runtime.Particles().Count(), 0u);
    }

    if (c.removedAfter) {
        runtime.RunSeconds(*c.removedAfter - 0.2 - 0.05);
        EXPECT_EQ(banner.ShowingEffect(), c.effect) << "not before its time";
        runtime.RunSeconds(0.1);
        EXPECT_EQ(banner.ShowingEffect(), "");
        EXPECT_EQ(runtime.Particles().Count(), 0u) << "its particles go with it";
    } else {
        runtime.RunSeconds(10.0);
        EXPECT_EQ(banner.ShowingEffect(), c.effect);
    }
    EXPECT_EQ(banner.ShowingPicture(), "") << "the word itself has gone by then";
    EXPECT_TRUE(runtime.IsIdle()) << "a word gone by keeps nothing awake on the game screen";
}

INSTANTIATE_TEST_SUITE_P(
    Words, PraiseWordTest,
    ::testing::Values(
        WordCase{"good", "Pictures/praise/good", 322, 1.1f, "", std::nullopt},
        WordCase{"great", "Pictures/praise/great", 362, 1.1f, "FX_par_great", std::nullopt},
        WordCase{"nice", "Pictures/praise/nice", 264, 1.1f, "FX_par_great", 3.0},
        WordCase{"perfect", "Pictures/praise/perfect", 456, 1.3f, "FX_par_amazing", 2.0},
        WordCase{"amazing", "Pictures/praise/amazing", 480, 1.3f, "FX_par_amazing", 2.0},
        WordCase{"wonderful", "Pictures/praise/wonderful", 616, 1.3f, "FX_par_wonderful", 3.0}),
    [](const auto& info) { return std::string(info.param.word); });

TEST(PraiseBanner, AWordItDoesNotKnowShowsNothing) {
    engine::Runtime runtime;
    auto& banner = runtime.Spawn<PraiseBanner>();
    for (const char* word : {"", "Great", "combo_sound1", "bravo"}) {
        banner.ShowEffectText(word);
        runtime.RunSeconds(0.2);
        EXPECT_EQ(banner.ShowingPicture(), "") << word;
        EXPECT_EQ(banner.ShowingEffect(), "") << word;
        EXPECT_EQ(runtime.Particles().Count(), 0u) << word;
    }
}

TEST(PraiseBanner, ANewWordReplacesTheOneShowing) {
    engine::Runtime runtime;
    auto& banner = runtime.Spawn<PraiseBanner>();
    banner.ShowEffectText("nice");  // its effect would go at 3 s
    runtime.RunSeconds(1.0);
    banner.ShowEffectText("great");  // an effect that stays
    runtime.RunSeconds(0.2);
    EXPECT_EQ(banner.ShowingPicture(), "Pictures/praise/great");
    runtime.RunSeconds(3.0);
    EXPECT_EQ(banner.ShowingEffect(), "FX_par_great") << "the old word's removal is gone with it";

    banner.ShowEffectText("wonderful");
    runtime.RunSeconds(0.5);
    banner.ShowEffectText("good");  // no effect: the old one goes at once
    EXPECT_EQ(banner.ShowingEffect(), "");
    runtime.RunSteps(1);
    EXPECT_EQ(runtime.Particles().Count(), 0u);
    runtime.RunSeconds(1.0);
    EXPECT_EQ(banner.ShowingPicture(), "Pictures/praise/good")
        << "the old entry's end does not hide the new word";
}

}  // namespace
}  // namespace bonbon
