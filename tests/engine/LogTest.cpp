/*
 * Checks that log lines and quoted input cannot break the log's layout: control bytes come out as
 * \x and two hex digits, and quoted input is cut after 80 bytes with its full length noted.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace bonbon::engine {
namespace {

TEST(LogTest, EveryLineStaysOneLine) {
    LogCapture log;
    Log("profile damaged: row 3\nrow 4\r\x1b[2J");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "profile damaged: row 3\\x0arow 4\\x0d\\x1b[2J");
    Log("Schl\xc3\xbcssel");  // the game's own UTF-8 text passes unchanged
    EXPECT_EQ(log.Lines()[1], "Schl\xc3\xbcssel");
}

TEST(LogTest, QuotedInputIsCutAndEscaped) {
    struct Case {
        const char* name;
        // A std::string rather than a C string, since one input holds a zero byte and needs its
        // explicit length of 5.
        std::string input;
        std::string quoted;
    } cases[] = {
        {"short", "QQQ", "QQQ"},
        {"control bytes", std::string("a\0b\n\xff", 5), "a\\x00b\\x0a\\xff"},
        {"exactly the limit", std::string(80, 'k'), std::string(80, 'k')},
        {"over the limit", std::string(20'000'000, 'k'),
         std::string(80, 'k') + "... (20000000 bytes)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteInput(c.input), c.quoted) << c.name;
}

}  // namespace
}  // namespace bonbon::engine
