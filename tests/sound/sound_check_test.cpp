/*
 * Holds SoundCheck to its rules on WAV files: which bytes count as a playable sound, what facts
 * are read from them, and how sizes that reach past the end are cut back. The tables' inputs are
 * built in memory, mostly with the wav_file helpers, so that a single field can be wrong while the
 * rest stays right. One table compares a yes or no, the other whole files byte by byte. Plain
 * tests cover the limits on decoded sounds, the rule on file sizes and the game's own two sounds
 * from the assets folder.
 */
#include "sound_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "wav_file.h"

namespace {

using kevora::SoundCheck;
using kevora::test::chunk;
using kevora::test::formatFields;
using kevora::test::littleEndian;
using kevora::test::WavLayout;
using kevora::test::wavFile;

// Varies the coding and keeps the layout's 22050 Hz mono, so the default 441 frames last 0.02 s
// and neither rate nor length can decide the verdict. With 0 bits, as for 0x55, a frame takes no
// bytes and the data chunk is empty.
std::string withFormat(std::uint16_t format, std::uint16_t bits, std::uint32_t frames = 441)
{
    WavLayout layout;
    layout.format = format;
    layout.bitsPerSample = bits;
    layout.frames = frames;
    return wavFile(layout);
}

// A file whose format chunk names its format only in the sub-format identifier.
std::string extensible(std::uint16_t subFormat)
{
    WavLayout layout;
    layout.format = 0xFFFE;
    // The 22 counts the bytes that follow it, 2 + 4 + 2 + 14, which makes the format body 40 bytes
    // long. The last string is given its length because it holds zero bytes, at the first of which
    // a plain literal would end.
    std::string fields = formatFields(layout) + littleEndian(22, 2) + littleEndian(16, 2) + littleEndian(4, 4)
        + littleEndian(subFormat, 2) + std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    // 882 bytes are 441 silent frames of two bytes. The RIFF size stays 0, which must not keep the
    // file from playing.
    return "RIFF" + littleEndian(0, 4) + "WAVE" + chunk("fmt ", fields) + chunk("data", std::string(882, '\0'));
}

// `what` ends the test's name, so GoogleTest needs it unique within the table and made of letters,
// digits and underscores.
struct CheckCase {
    const char* what;
    std::string bytes;
    bool plays;
};

// Makes GoogleTest print the case's name instead of its bytes. It is found through the argument's
// type, so it must stay in the namespace of CheckCase.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.what;
}

class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, PlaysOnlyAShortSoundAtAUsableRateInAFormatThatPlays)
{
    EXPECT_EQ(SoundCheck::plays(GetParam().bytes), GetParam().plays);
}

WavLayout at(std::uint32_t rate, std::uint32_t frames, std::uint16_t channels = 1)
{
    WavLayout layout;
    layout.rate = rate;
    layout.frames = frames;
    layout.channels = channels;
    return layout;
}

// The cases below cut this file at fixed offsets: the format chunk's header starts at 12, its
// sixteen bytes of fields at 20, the data chunk's header at 36 and the samples at 44. The garbled
// case thus overwrites 16 + 8 = 24 bytes, the fields and the data header.
const std::string kGood = wavFile();

std::string adpcm(std::uint32_t bytes)
{
    WavLayout layout = at(8000, bytes);  // a byte a frame, as the writer counts four bits
    layout.format = 0x11;
    layout.bitsPerSample = 4;
    return wavFile(layout);
}

// Limits are tried on both sides: 40000 frames at 8000 Hz are exactly 5 s and play, 40001 do not;
// 999 Hz is refused and 1000 Hz plays. A file with no samples still plays. The last case appends
// zeros to a file that plays by itself, so only its total size can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Files, Check,
    testing::Values(
        CheckCase{"pcm16_mono", kGood, true},
        CheckCase{"pcm8_stereo", [] {
                      WavLayout layout = at(8000, 800, 2);
                      layout.bitsPerSample = 8;
                      return wavFile(layout);
                  }(), true},
        CheckCase{"empty", "", false},
        CheckCase{"not_a_riff_file", "hello, this is no sound at all", false},
        CheckCase{"riff_but_not_wave", "RIFF" + littleEndian(4, 4) + "AVI ", false},
        CheckCase{"header_cut_short", kGood.substr(0, 20), false},
        CheckCase{"format_chunk_garbled", kGood.substr(0, 20) + std::string(24, '\xff') + kGood.substr(44), false},
        CheckCase{"no_data_chunk", kGood.substr(0, 36), false},
        CheckCase{"data_before_format", "RIFF" + littleEndian(0, 4) + "WAVE" + chunk("data", std::string(100, '\0'))
                                            + chunk("fmt ", formatFields({})), false},
        CheckCase{"no_samples_at_all", wavFile(at(22050, 0)), true},
        CheckCase{"zero_rate", wavFile(at(0, 100)), false},
        CheckCase{"zero_channels", wavFile(at(22050, 100, 0)), false},
        CheckCase{"rate_just_below_the_lowest", wavFile(at(999, 10)), false},
        CheckCase{"the_lowest_rate", wavFile(at(1000, 10)), true},
        CheckCase{"ten_minutes_at_one_sample_a_second", wavFile(at(1, 600)), false},
        CheckCase{"five_seconds_exactly", wavFile(at(8000, 40000)), true},
        CheckCase{"one_frame_over_five_seconds", wavFile(at(8000, 40001)), false},
        // A data chunk claiming more than the file holds counts what is there.
        CheckCase{"short_file_claiming_gigabytes", [] {
                      // The 882 bytes present last 0.02 s; taken at its word, the claim would be
                      // over thirteen hours and the length limit would refuse the file.
                      WavLayout layout = at(22050, 441);
                      layout.claimedDataBytes = 0x7FFFFFF0;
                      return wavFile(layout);
                  }(), true},
        CheckCase{"file_missing_its_riff_header", wavFile().substr(8), true},
        // An odd-sized chunk is padded to an even length.
        CheckCase{"chunks_before_the_format_are_skipped",
                  "RIFF" + littleEndian(0, 4) + "WAVE" + chunk("LIST", "odd") + '\0' + wavFile().substr(12), true},
        CheckCase{"pcm24", withFormat(1, 24), true},
        CheckCase{"pcm12_is_not_played", withFormat(1, 12), false},
        CheckCase{"float32", withFormat(3, 32), true},
        CheckCase{"float64_is_not_played", withFormat(3, 64), false},
        CheckCase{"mu_law", withFormat(7, 8), true},
        CheckCase{"a_law", withFormat(6, 8), true},
        CheckCase{"mp3_is_not_played", withFormat(0x55, 0), false},
        CheckCase{"extensible_pcm", extensible(1), true},
        CheckCase{"extensible_mp3", extensible(0x55), false},
        // Four bits a sample: 20000 bytes of mono ADPCM hold up to 40000 samples,
        // five seconds at 8000 Hz.
        CheckCase{"ima_adpcm_of_five_seconds", adpcm(20000), true},
        CheckCase{"ima_adpcm_over_five_seconds", adpcm(20001), false},
        CheckCase{"file_over_eight_megabytes", wavFile() + std::string(SoundCheck::kLargestFileBytes, '\0'), false}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.what); });

TEST(Facts, AreWhatTheHeaderSays)
{
    // 22050 frames at 44100 Hz are half a second. Stereo makes the data 88200 bytes, so a length
    // worked out without the channels would come to 1 s.
    const std::optional<SoundCheck::Facts> facts = SoundCheck::wavFacts(wavFile(at(44100, 22050, 2)));
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->rate, 44100);
    EXPECT_EQ(facts->channels, 2);
    EXPECT_DOUBLE_EQ(facts->seconds, 0.5);
}

// Each refused set breaks one limit and keeps the other two, so a limit that is dropped shows up
// by itself. Five seconds and 1000 Hz are still allowed.
TEST(Limits, HoldForASoundAsDecoded)
{
    EXPECT_TRUE(SoundCheck::withinLimits({1000, 1, 5.0}));
    EXPECT_FALSE(SoundCheck::withinLimits({999, 1, 0.1}));
    EXPECT_FALSE(SoundCheck::withinLimits({44100, 0, 0.1}));
    EXPECT_FALSE(SoundCheck::withinLimits({44100, 1, 5.0001}));
}

struct CutCase {
    const char* what;
    std::string bytes;
    std::string cut;
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.what;
}

class ClaimsCut : public testing::TestWithParam<CutCase> {};

// The whole result is compared, so a byte changed anywhere but in a size that claims too much
// fails the case.
TEST_P(ClaimsCut, LeaveNoClaimPastTheFileAndTouchNothingElse)
{
    EXPECT_EQ(SoundCheck::withClaimsCut(GetParam().bytes), GetParam().cut);
}

// With these samples an honest RIFF size is 4 for "WAVE", 24 for the format chunk, 8 for the data
// header and 882, which is the 36 + 882 of the cases below.
const std::string kSamples(882, '\x10');
const std::string kFormat = chunk("fmt ", formatFields({}));

INSTANTIATE_TEST_SUITE_P(
    Files, ClaimsCut,
    testing::Values(
        CutCase{"honest_file_is_kept", kGood, kGood},
        CutCase{"data_claiming_gigabytes",
                "RIFF" + littleEndian(36 + 882, 4) + "WAVE" + kFormat + "data" + littleEndian(0x7FFFFFF0, 4) + kSamples,
                "RIFF" + littleEndian(36 + 882, 4) + "WAVE" + kFormat + "data" + littleEndian(882, 4) + kSamples},
        CutCase{"riff_header_claiming_gigabytes",
                "RIFF" + littleEndian(0xFFFFFFF0U, 4) + "WAVE" + kFormat + chunk("data", kSamples),
                "RIFF" + littleEndian(36 + 882, 4) + "WAVE" + kFormat + chunk("data", kSamples)},
        // A chunk that is cut down ends the file; nothing past it is read as a chunk.
        CutCase{"format_claiming_past_the_end",
                "RIFF" + littleEndian(4 + 8 + 16, 4) + "WAVE" + "fmt " + littleEndian(1000, 4) + formatFields({}),
                "RIFF" + littleEndian(4 + 8 + 16, 4) + "WAVE" + "fmt " + littleEndian(16, 4) + formatFields({})},
        CutCase{"file_missing_its_riff_header", "WAVE" + kFormat + "data" + littleEndian(9999, 4) + kSamples,
                "WAVE" + kFormat + "data" + littleEndian(882, 4) + kSamples},
        CutCase{"no_wav_at_all_is_kept", std::string("hello, this is no sound at all"),
                std::string("hello, this is no sound at all")}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.what); });

// The folder macro has to be a string literal, as it is joined to the "/" beside it. A file that
// cannot be opened gives an empty string and no error here.
std::string assetBytes(const char* name)
{
    std::ifstream in(std::string(KEVORA_ASSETS_DIR "/") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Regression: a FIFO in place of a sound file held the game in open() for ever;
// only a regular file of a size that can hold a played sound is read at all.
TEST(FileFacts, OnlyARegularFileOfAPlayableSizeIsRead)
{
    // The pair is whether the file is regular, and its size. The limit itself is allowed and one
    // byte more is not; size 0 passes this test although `plays` refuses empty bytes.
    EXPECT_TRUE(SoundCheck::fileCanPlay({true, 0}));
    EXPECT_TRUE(SoundCheck::fileCanPlay({true, SoundCheck::kLargestFileBytes}));
    EXPECT_FALSE(SoundCheck::fileCanPlay({true, SoundCheck::kLargestFileBytes + 1}));
    EXPECT_FALSE(SoundCheck::fileCanPlay({false, 0}));
    EXPECT_FALSE(SoundCheck::fileCanPlay({false, 1000}));
}

TEST(GamesOwnSounds, ArePlayedAndBrief)
{
    for (const char* name : {"snd1.wav", "snd2.wav"}) {
        const std::optional<SoundCheck::Facts> facts = SoundCheck::wavFacts(assetBytes(name));
        // Must come before the facts are dereferenced; a failure ends the test, so a later name is
        // then not tried.
        ASSERT_TRUE(facts.has_value()) << name;
        EXPECT_TRUE(SoundCheck::plays(assetBytes(name))) << name;
        EXPECT_GT(facts->seconds, 0.02) << name;
        EXPECT_LE(facts->seconds, 0.150) << name;
    }
}

}  // namespace
