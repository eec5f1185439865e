/*
 * Builds WAV files in memory from a layout, without checking that its fields make sense. wavFile
 * puts the pieces together from the smaller helpers, which tests also call directly to make odd
 * files.
 */
#include "wav_file.h"

#include <cmath>

namespace kevora::test {

namespace {
std::uint32_t bytesPerFrame(const WavLayout& layout)
{
    // Rounds bits up to whole bytes: 12 bits take 2, 4 bits take 1 and 0 bits none.
    return layout.channels * ((layout.bitsPerSample + 7U) / 8U);
}
}  // namespace

std::string littleEndian(std::uint32_t value, int width)
{
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFFU);
    return bytes;
}

std::string chunk(const std::string& id, const std::string& body)
{
    // No padding is added after an odd-sized body; the caller appends it.
    return id + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string formatFields(const WavLayout& layout)
{
    const std::uint32_t blockAlign = bytesPerFrame(layout);
    return littleEndian(layout.format, 2) + littleEndian(layout.channels, 2) + littleEndian(layout.rate, 4)
        + littleEndian(layout.rate * blockAlign, 4) + littleEndian(blockAlign, 2)
        + littleEndian(layout.bitsPerSample, 2);
}

std::string wavFile(const WavLayout& layout)
{
    const std::uint32_t frameBytes = bytesPerFrame(layout);
    std::string samples;
    samples.reserve(static_cast<std::size_t>(layout.frames) * frameBytes);
    for (std::uint32_t frame = 0; frame < layout.frames; ++frame) {
        const auto value = static_cast<std::int16_t>(2000.0 * std::sin(frame * 0.1));
        if (layout.bitsPerSample == 8) {
            // Eight-bit samples are unsigned, silence at 128.
            samples.append(layout.channels, static_cast<char>(128 + value / 256));
            continue;
        }
        // Repeats the two bytes of the value across the frame: 16-bit stereo gets the same sample
        // twice, and a 24-bit one gets low, high, low.
        for (std::uint32_t byte = 0; byte < frameBytes; ++byte)
            samples += static_cast<char>((static_cast<std::uint16_t>(value) >> (8 * (byte % 2))) & 0xFFU);
    }
    // Only the data chunk's size can be made to lie here; the RIFF size below counts the real
    // bytes.
    const std::uint32_t claimed = layout.claimedDataBytes >= 0 ? static_cast<std::uint32_t>(layout.claimedDataBytes)
                                                               : static_cast<std::uint32_t>(samples.size());
    const std::string body = "WAVE" + chunk("fmt ", formatFields(layout)) + "data" + littleEndian(claimed, 4)
        + samples;
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

}  // namespace kevora::test
