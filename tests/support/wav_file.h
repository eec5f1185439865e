#pragma once

#include <cstdint>
#include <string>

namespace kevora::test {

// The bytes of a WAV file as the tests need them, built field by field so a test
// can get any one of them wrong, as a damaged or hostile file would.
struct WavLayout {
    std::uint16_t format = 1;  // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bitsPerSample = 16;
    std::uint32_t frames = 441;
    // What the data chunk claims to hold; by default the bytes it does hold.
    std::int64_t claimedDataBytes = -1;
};

// A little-endian number of `width` bytes.
std::string littleEndian(std::uint32_t value, int width);
// A chunk: its four-letter name, its size and its body.
std::string chunk(const std::string& id, const std::string& body);
// The sixteen bytes of a format chunk's fields.
std::string formatFields(const WavLayout& layout);
// "RIFF", the size, "WAVE", a format chunk and a data chunk of a quiet tone.
std::string wavFile(const WavLayout& layout = {});

}  // namespace kevora::test
