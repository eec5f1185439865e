/*
 * Checks, converts and cuts text byte by byte. One helper measures the well-formed sequence at a
 * position, and both the check and the cut step through the text by its answer, so they agree on
 * where a character ends. The Latin-1 conversion does without it, as each byte there is a whole
 * character.
 */
#include "utf8_text.h"

namespace kevora {

namespace {

unsigned byteAt(std::string_view bytes, std::size_t at)
{
    // Plain char may be signed; without the cast a byte such as 0xC3 could become a huge value and
    // miss the ranges tested below.
    return static_cast<unsigned char>(bytes[at]);
}

bool isContinuation(unsigned byte)
{
    return (byte & 0xC0U) == 0x80U;
}

// The length of the well-formed sequence starting at `at`, or 0 when there is none.
std::size_t sequenceLength(std::string_view bytes, std::size_t at)
{
    const unsigned lead = byteAt(bytes, at);
    if (lead < 0x80U)
        return 1;
    std::size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and code points
    // above U+10FFFF.
    unsigned low = 0x80U;
    unsigned high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        if (lead == 0xE0U)
            low = 0xA0U;
        else if (lead == 0xEDU)
            high = 0x9FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        if (lead == 0xF0U)
            low = 0x90U;
        else if (lead == 0xF4U)
            high = 0x8FU;
    } else {
        // Continuation bytes, 0xC0, 0xC1 and everything from 0xF5 up cannot start a sequence.
        return 0;
    }
    if (bytes.size() - at < length)
        return 0;
    const unsigned second = byteAt(bytes, at + 1);
    if (second < low || second > high)
        return 0;
    for (std::size_t next = 2; next < length; ++next) {
        if (!isContinuation(byteAt(bytes, at + next)))
            return 0;
    }
    return length;
}

}  // namespace

bool isValidUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string utf8FromLatin1(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned byte = static_cast<unsigned char>(c);
        if (byte < 0x80U) {
            text += c;
        } else {
            // 0xE9 becomes 0xC3 0xA9: its top two bits go into the lead byte, its low six into the
            // continuation byte.
            text += static_cast<char>(0xC0U | (byte >> 6U));
            text += static_cast<char>(0x80U | (byte & 0x3FU));
        }
    }
    return text;
}

std::string_view utf8PrefixInUtf16Units(std::string_view text, std::size_t units)
{
    std::size_t at = 0;
    std::size_t used = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceLength(text, at);
        // Only four-byte sequences lie beyond the Basic Multilingual Plane. With units at 3, a
        // second such character would bring the count to 4, so the cut comes after the first.
        const std::size_t needed = length == 4 ? 2 : 1;
        if (length == 0 || used + needed > units)
            break;
        used += needed;
        at += length;
    }
    return text.substr(0, at);
}

}  // namespace kevora
