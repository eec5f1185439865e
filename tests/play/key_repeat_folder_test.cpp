#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "key_repeat_folder.h"

namespace kevora {
namespace {

// A folder whose keys and deferred flushes are written down, keys as letters: upper
// case for a press, lower case for a repeat.
struct Folding {
    std::string delivered;
    int deferrals = 0;
    KeyRepeatFolder folder{[this](std::int16_t key) { delivered += char(key); }, [this] { ++deferrals; }};

    void press(const std::string& keys)
    {
        for (char c : keys) {
            const bool repeat = c >= 'a' && c <= 'z';
            folder.press(std::int16_t(repeat ? c - 'a' + 'A' : c), repeat);
        }
    }
};

struct FoldCase {
    const char* what;
    const char* waiting;    // the presses delivered before the deferred flush comes
    const char* delivered;  // what reached the game once it has
};

const FoldCase kFoldCases[] = {
    {"a press and the repeats behind it: two", "Ddddddddd", "DD"},
    {"distinct presses are all taken", "DDDD", "DDDD"},
    {"repeats alone are one press", "dddd", "D"},
    {"a press among repeats keeps its place", "DddddLdddd", "DDLD"},
    {"repeats of two keys take turns, in order", "dddllldd", "DLD"},
    {"a held repeat goes before the next press", "dU", "DU"},
};

TEST(KeyRepeatFolder, RepeatsWaitingTogetherFoldIntoOneInTheirPlace)
{
    for (const FoldCase& c : kFoldCases) {
        Folding folding;
        folding.press(c.waiting);
        folding.folder.deferredFlush();
        EXPECT_EQ(folding.delivered, c.delivered) << c.what;
        EXPECT_FALSE(folding.folder.held()) << c.what;
    }
}

TEST(KeyRepeatFolder, OneDeferralAtATimeAndEachRoundFoldsAnew)
{
    Folding folding;
    folding.press("ddd");
    EXPECT_EQ(folding.delivered, "");
    EXPECT_EQ(folding.deferrals, 1);
    // A repeat of another key lets the first through, but the flush already asked
    // for serves it too.
    folding.press("ll");
    EXPECT_EQ(folding.delivered, "D");
    EXPECT_EQ(folding.deferrals, 1);
    folding.folder.deferredFlush();
    EXPECT_EQ(folding.delivered, "DL");
    // The key still held: its next repeats are a new round with a flush of their own.
    folding.press("ll");
    EXPECT_EQ(folding.deferrals, 2);
    folding.folder.deferredFlush();
    EXPECT_EQ(folding.delivered, "DLL");
}

TEST(KeyRepeatFolder, AFlushWithNothingHeldDeliversNothing)
{
    Folding folding;
    folding.press("D");
    folding.folder.flush();
    folding.folder.deferredFlush();
    EXPECT_EQ(folding.delivered, "D");
    EXPECT_EQ(folding.deferrals, 0);
}

}  // namespace
}  // namespace kevora
