// Text from outside as a message shows it: a property over random bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "printable_text.h"

namespace kevora::test {
namespace {

// Undoes the quoting: the bytes that were shown, or nothing when the form is not one
// quotedPrintably() writes.
bool unquote(const std::string& quoted, std::string& bytes, bool& cut)
{
    cut = quoted.size() >= 3 && quoted.compare(quoted.size() - 3, 3, "...") == 0;
    const std::string body = quoted.substr(0, quoted.size() - (cut ? 3 : 0));
    if (body.size() < 2 || body.front() != '\'' || body.back() != '\'')
        return false;
    bytes.clear();
    for (std::size_t i = 1; i + 1 < body.size(); ++i) {
        if (body[i] != '\\') {
            bytes += body[i];
        } else if (body[i + 1] == 'x' && i + 3 < body.size()) {
            bytes += static_cast<char>(std::stoi(body.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += body[++i];
        }
    }
    return true;
}

TEST(QuotedPrintably, IsPrintableShortAndNamesTheBytesItShows)
{
    std::mt19937 rng(20261222);
    for (int round = 0; round < 20000; ++round) {
        std::string text(rng() % 120, '\0');
        for (char& c : text)
            c = static_cast<char>(round % 2 == 0 ? rng() % 256 : 32 + rng() % 95);
        const std::string quoted = quotedPrintably(text);
        SCOPED_TRACE(quoted);
        for (const char c : quoted)
            ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(static_cast<unsigned char>(c));
        ASSERT_LE(quoted.size(), 2 + 4 * kQuotedBytes + 3);
        std::string shown;
        bool cut = false;
        ASSERT_TRUE(unquote(quoted, shown, cut));
        EXPECT_EQ(shown, text.substr(0, kQuotedBytes));
        EXPECT_EQ(cut, text.size() > kQuotedBytes);
    }
}

}  // namespace
}  // namespace kevora::test
