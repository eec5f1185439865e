#include "wav_file.h"

#include <cmath>
#include <cstdint>

namespace kevora::test {

namespace {
void putLittleEndian(std::string& bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
}
}  // namespace

std::string wavFile(int frames, int rate, int bits, long long claimedDataBytes)
{
    const int bytesPerFrame = bits / 8;
    std::string data;
    for (int i = 0; i < frames; ++i) {
        const auto sample = static_cast<std::int16_t>(3000.0 * std::sin(i * 0.2));
        if (bits == 8)
            data += static_cast<char>(128 + sample / 256);
        else
            putLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
    }
    const auto dataSize = static_cast<std::uint32_t>(claimedDataBytes >= 0 ? claimedDataBytes
                                                                           : static_cast<long long>(data.size()));
    std::string bytes = "RIFF";
    putLittleEndian(bytes, 36 + static_cast<std::uint32_t>(data.size()), 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2);  // PCM
    putLittleEndian(bytes, 1, 2);  // mono
    putLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(rate * bytesPerFrame), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(bytesPerFrame), 2);
    putLittleEndian(bytes, static_cast<std::uint32_t>(bits), 2);
    bytes += "data";
    putLittleEndian(bytes, dataSize, 4);
    return bytes + data;
}

}  // namespace kevora::test
