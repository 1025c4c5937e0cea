// Whole-file reads refuse what is not a plain, bounded file: a FIFO would block the game for
// ever and a device or a huge file would fill the memory, so each is one clear refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/Resources.h"

namespace bonbon::engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(BONBON_BINARY_DIR) / "resources-test";
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Data");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ResourcesTest, RefusesWhatIsNotABoundedRegularFile) {
    std::ofstream(dir_ / "small.json") << "{\"a\": 1}";
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    {
        // Sparse: the size is over the limit without writing 16 MB.
        std::ofstream big(dir_ / "big.json");
    }
    fs::resize_file(dir_ / "big.json", kMaxFileBytes + 1);

    struct Case {
        fs::path path;
        const char* problem;  // nullptr: read
    };
    const Case cases[] = {
        {dir_ / "small.json", nullptr},
        {dir_ / "pipe", "is not a regular file"},  // answers at once, no writer needed
        {"/dev/zero", "is not a regular file"},
        {dir_, "is not a regular file"},
        {dir_ / "big.json", "is larger than 16 MB"},
        {dir_ / "absent.json", "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string problem;
        auto text = ReadWholeFile(c.path, &problem);
        if (c.problem == nullptr) {
            ASSERT_TRUE(text.has_value()) << problem;
            EXPECT_EQ(*text, "{\"a\": 1}");
        } else {
            EXPECT_FALSE(text.has_value());
            EXPECT_EQ(problem, c.problem);
        }
    }
}

TEST_F(ResourcesTest, LoadTextSaysWhyAResourceGaveNoText) {
    { std::ofstream huge(dir_ / "Data/Huge.txt"); }
    fs::resize_file(dir_ / "Data/Huge.txt", kMaxFileBytes + 1);
    const Resources resources(dir_);
    std::string problem;
    EXPECT_FALSE(resources.LoadText("Data/Huge", &problem));
    EXPECT_EQ(problem, "is larger than 16 MB");
    EXPECT_FALSE(resources.LoadText("Data/Nothing", &problem));
    EXPECT_EQ(problem, "missing");
}

}  // namespace
}  // namespace bonbon::engine
