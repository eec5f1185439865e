#include "sound_check.h"

#include <cstdint>

namespace kevora {

namespace {

// Format codes of the WAV formats the game plays.
enum FormatCode : std::uint16_t {
    kPcm = 0x0001,
    kMsAdpcm = 0x0002,
    kIeeeFloat = 0x0003,
    kALaw = 0x0006,
    kMuLaw = 0x0007,
    kImaAdpcm = 0x0011,
    kExtensible = 0xFFFE,
};

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kBareWaveHeader = 4;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatFields = 16;
// An extensible format chunk names its real format in the first two bytes of the
// sub-format identifier at this offset.
constexpr std::size_t kSubFormatAt = 24;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = width; i > 0; --i)
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i - 1]);
    return value;
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
};

std::optional<Format> formatFrom(std::string_view chunk)
{
    if (chunk.size() < kFormatFields)
        return std::nullopt;
    Format format;
    format.code = static_cast<std::uint16_t>(littleEndian(chunk, 0, 2));
    format.channels = static_cast<int>(littleEndian(chunk, 2, 2));
    const std::uint32_t rate = littleEndian(chunk, 4, 4);
    format.rate = rate > 0x7FFFFFFFU ? 0x7FFFFFFF : static_cast<int>(rate);
    format.bitsPerSample = static_cast<int>(littleEndian(chunk, 14, 2));
    if (format.code == kExtensible) {
        if (chunk.size() < kSubFormatAt + 16)
            return std::nullopt;
        format.code = static_cast<std::uint16_t>(littleEndian(chunk, kSubFormatAt, 2));
    }
    return format;
}

// The most sample frames `dataBytes` of this format can hold; nothing for a format
// the game does not play.
std::optional<double> framesIn(const Format& format, std::uint32_t dataBytes)
{
    if (format.channels <= 0)
        return std::nullopt;
    const double bytes = dataBytes;
    switch (format.code) {
    case kPcm:
        if (format.bitsPerSample != 8 && format.bitsPerSample != 16 && format.bitsPerSample != 24
            && format.bitsPerSample != 32)
            return std::nullopt;
        return bytes / (format.channels * (format.bitsPerSample / 8));
    case kIeeeFloat:
        if (format.bitsPerSample != 32)
            return std::nullopt;
        return bytes / (format.channels * 4);
    case kALaw:
    case kMuLaw:
        if (format.bitsPerSample != 8)
            return std::nullopt;
        return bytes / format.channels;
    case kMsAdpcm:
    case kImaAdpcm:
        // Four bits a sample: at most two samples of one channel in every byte.
        if (format.bitsPerSample != 4)
            return std::nullopt;
        return 2.0 * bytes / format.channels;
    default:
        return std::nullopt;
    }
}

// Calls visit(id, body offset, size, offset of the size field) for each chunk of a
// WAV file's bytes in order, each size cut to the bytes really there, until visit
// returns false. Bytes that do not start like a WAV file have no chunks.
template <typename Visit>
void walkChunks(std::string_view wav, Visit visit)
{
    std::size_t at = 0;
    if (wav.size() >= kRiffHeader && wav.substr(0, 4) == "RIFF" && wav.substr(8, 4) == "WAVE")
        at = kRiffHeader;
    else if (wav.substr(0, 4) == "WAVE")
        at = kBareWaveHeader;  // a file missing its RIFF header is still read
    else
        return;
    while (at + kChunkHeader <= wav.size()) {
        const std::size_t body = at + kChunkHeader;
        const std::size_t present = wav.size() - body;
        const std::uint32_t claimed = littleEndian(wav, at + 4, 4);
        const std::uint32_t size = claimed > present ? static_cast<std::uint32_t>(present) : claimed;
        if (!visit(wav.substr(at, 4), body, size, at + 4))
            return;
        // Chunks start on even offsets.
        at = body + size + (size & 1U);
    }
}

}  // namespace

bool SoundCheck::withinLimits(const Facts& sound)
{
    return sound.rate >= kLowestRate && sound.channels > 0 && sound.seconds >= 0.0
        && sound.seconds <= kLongestSeconds;
}

bool SoundCheck::fileCanPlay(const FileFacts& file)
{
    return file.regular && file.size <= kLargestFileBytes;
}

std::optional<SoundCheck::Facts> SoundCheck::wavFacts(std::string_view wav)
{
    std::optional<Format> format;
    std::optional<Facts> facts;
    bool broken = false;
    walkChunks(wav, [&](std::string_view id, std::size_t body, std::uint32_t size, std::size_t) {
        if (id == "fmt " && !format) {
            format = formatFrom(wav.substr(body, size));
            broken = !format;
            return !broken;
        }
        if (id != "data")
            return true;
        // The samples come after the format, as in every file that plays.
        const std::optional<double> frames = format ? framesIn(*format, size) : std::nullopt;
        if (frames && format->rate > 0)
            facts = Facts{format->rate, format->channels, *frames / format->rate};
        return false;
    });
    return broken ? std::nullopt : facts;
}

std::string SoundCheck::withClaimsCut(std::string wav)
{
    const auto putSize = [&wav](std::size_t at, std::uint32_t size) {
        for (std::size_t i = 0; i < 4; ++i)
            wav[at + i] = static_cast<char>((size >> (8U * i)) & 0xFFU);
    };
    if (wav.size() >= kRiffHeader && wav.substr(0, 4) == "RIFF" && littleEndian(wav, 4, 4) > wav.size() - 8)
        putSize(4, static_cast<std::uint32_t>(wav.size() - 8));
    walkChunks(wav, [&](std::string_view, std::size_t, std::uint32_t size, std::size_t sizeAt) {
        putSize(sizeAt, size);
        return true;
    });
    return wav;
}

bool SoundCheck::plays(std::string_view wav)
{
    if (wav.size() > kLargestFileBytes)
        return false;
    const std::optional<Facts> sound = wavFacts(wav);
    return sound && withinLimits(*sound);
}

}  // namespace kevora
