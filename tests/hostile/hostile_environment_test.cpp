// Hostile files and environments, one table of cases, each with its outcome.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sound_player.h"

namespace {

using kevora::SoundPlayer;
using Outcome = SoundPlayer::Outcome;

// A mono PCM file of `frames` frames at `rate`; `claimedDataBytes` replaces the data
// chunk's honest size when given.
QByteArray wav(int frames, int rate, int bits = 16, qint64 claimedDataBytes = -1)
{
    const int bytesPerFrame = bits / 8;
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const auto sample = static_cast<std::int16_t>(3000.0 * std::sin(i * 0.2));
        if (bits == 8)
            data.append(static_cast<char>(128 + sample / 256));
        else
            data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    auto le32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    auto le16 = [](quint16 value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const auto dataSize = static_cast<quint32>(claimedDataBytes >= 0 ? claimedDataBytes : data.size());
    return "RIFF" + le32(36 + static_cast<quint32>(data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1)
        + le32(static_cast<quint32>(rate)) + le32(static_cast<quint32>(rate * bytesPerFrame))
        + le16(static_cast<quint16>(bytesPerFrame)) + le16(static_cast<quint16>(bits)) + "data" + le32(dataSize)
        + data;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One program folder per case, holding the game's own sounds unless a case puts
// something else in their place.
struct Place {
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

struct HostileCase {
    const char* name;
    const char* outcome;
    std::function<void(Place&)> arrange;
    std::function<void(Place&)> check;
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name << " -> " << c.outcome;
}

// Sound cases play the rotation sound from the place and expect one outcome.
std::function<void(Place&)> rotationSound(Outcome expected)
{
    return [expected](Place& place) {
        SoundPlayer player(place.folder.path());
        EXPECT_EQ(player.play(kevora::SoundEffect::Rotate), expected);
    };
}

const QByteArray& ownRotationSound()
{
    static const QByteArray bytes = fileBytes(QStringLiteral(KEVORA_ASSETS_DIR "/snd1.wav"));
    return bytes;
}

const std::vector<HostileCase>& cases()
{
    static const std::vector<HostileCase> table = {
        {"snd1_wav_truncated_inside_its_samples", "the part that is there plays",
            [](Place& p) { put(p.path("snd1.wav"), ownRotationSound().left(ownRotationSound().size() / 2)); },
            rotationSound(Outcome::Played)},
        {"snd1_wav_cut_inside_its_header", "alert sound at once",
            [](Place& p) { put(p.path("snd1.wav"), ownRotationSound().left(30)); }, rotationSound(Outcome::FellBack)},
        {"snd1_wav_of_zero_bytes", "alert sound at once", [](Place& p) { put(p.path("snd1.wav"), QByteArray()); },
            rotationSound(Outcome::FellBack)},
        {"snd1_wav_in_a_wrong_format", "alert sound at once",
            [](Place& p) { put(p.path("snd1.wav"), fileBytes(QStringLiteral(KEVORA_ASSETS_DIR "/b1.png"))); },
            rotationSound(Outcome::FellBack)},
        {"snd1_wav_that_is_a_directory", "alert sound at once",
            [](Place& p) {
                ASSERT_TRUE(QFile::remove(p.path("snd1.wav")));
                ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("snd1.wav")));
            },
            rotationSound(Outcome::FellBack)},
        {"snd1_wav_of_100_MB", "alert sound at once, without reading it all",
            [](Place& p) { put(p.path("snd1.wav"), wav(50 * 1000 * 1000, 44100)); },
            [](Place& p) {
                const long before = peakResidentKilobytes();
                rotationSound(Outcome::FellBack)(p);
                EXPECT_LT(peakResidentKilobytes() - before, 32 * 1024) << "kilobytes more at the peak";
            }},
        {"snd1_wav_recorded_at_100_Hz", "alert sound at once, not seconds of silence",
            [](Place& p) { put(p.path("snd1.wav"), wav(2, 100, 8)); }, rotationSound(Outcome::FellBack)},
        {"no_audio_device_at_all", "alert sound at once",
            [](Place& p) {
                put(p.path("snd1.wav"), ownRotationSound());
                qputenv("SDL_AUDIODRIVER", "no-such-device");
            },
            [](Place& p) {
                rotationSound(Outcome::FellBack)(p);
                qputenv("SDL_AUDIODRIVER", "dummy");
            }},
    };
    return table;
}

class HostileEnvironment : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileEnvironment, HasItsOutcome)
{
    const HostileCase& c = GetParam();
    SCOPED_TRACE(c.outcome);
    Place place;
    ASSERT_TRUE(place.folder.isValid());
    put(place.path("snd1.wav"), ownRotationSound());
    c.arrange(place);
    c.check(place);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileEnvironment, testing::ValuesIn(cases()),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Regression: a WAV file of a hundred bytes whose data chunk claims 4 GiB had SDL
// allocate the claim for every sound. With the address space held to a few hundred
// megabytes more than the test uses, that allocation fails and the sound is lost.
TEST(HostileSound, ChunkClaimingGigabytesIsNotAllocated)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves terabytes of address space, so no limit can be set";
#else
    const QByteArray bytes = wav(64, 22050, 16, 0xFFFFFF00LL);
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const long long pages = statm.readAll().split(' ').value(0).toLongLong();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(pages * 4096 + 512LL * 1024 * 1024);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    const auto sound = SoundPlayer::decode(bytes);
    setrlimit(RLIMIT_AS, &saved);
    ASSERT_TRUE(sound.has_value()) << "the sound's real samples were not decoded";
    EXPECT_EQ(sound->samples.size(), 128U);
#endif
}

// Regression: the device buffer was a fixed 1024 frames, which at a low sample rate
// lasts far longer than the sound, and closing the device waits for the buffers in
// flight. SDL's disk driver writes every buffer it plays, so the bytes it wrote show
// how long the device was held.
TEST(HostileSound, LowRateSoundHeldTheDeviceForManyBuffers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("played.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    constexpr int kRate = 2000;
    constexpr int kFrames = 40;
    Outcome outcome{};
    {
        SoundPlayer player(folder.path());
        outcome = player.playBytes(wav(kFrames, kRate, 8));
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(outcome, Outcome::Played);
    // A buffer of about 23 ms is 46 frames at this rate; the sound and a few buffers
    // of it are fine, a single buffer of 1024 frames is not.
    const qint64 written = QFileInfo(output).size();
    EXPECT_GE(written, kFrames);
    EXPECT_LT(written, kFrames + 8 * 46) << "bytes written by the device";
}

// No display: one line of error and a failing exit code, not Qt's plugin list and an abort.
TEST(HostileEnvironmentProgram, NoDisplayGivesOneLineAndAnExitCode)
{
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KEVORA_PROGRAM), {});
    ASSERT_TRUE(game.waitForFinished(60000));
    const QByteArray errors = game.readAllStandardError();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game crashed";
    EXPECT_NE(game.exitCode(), 0);
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.startsWith("kevora: ")) << errors.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    // Headless and silent wherever it runs, test discovery included.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
