#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <csignal>

#include "sound_player.h"
#include "wav_file.h"

using namespace kevora;

namespace {

constexpr int kRate = 22050;

// A mono PCM file, 16 or 8 bits a sample: `frames` samples of a quiet tone at `rate`.
QByteArray wav(int frames, int rate = kRate, int bits = 16)
{
    test::WavLayout layout;
    layout.rate = static_cast<std::uint32_t>(rate);
    layout.bitsPerSample = static_cast<std::uint16_t>(bits);
    layout.frames = static_cast<std::uint32_t>(frames);
    return QByteArray::fromStdString(test::wavFile(layout));
}

int framesFor(int milliseconds)
{
    return kRate * milliseconds / 1000;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void playingHoldsTheCallerForTheSoundsLength();
    void theGamesSoundsArePlayedWholeOneAfterAnother_data();
    void theGamesSoundsArePlayedWholeOneAfterAnother();
    void aFileReplacedWhilePlayingIsHeardNextTime();
    void aSoundInAnotherFormatIsPlayedWhole();
    void theDeviceClosesAfterAWhileWithoutSounds();
    void aDeviceThatStartedLateStaysOpen();
    void effectsAreLookedUpInTheFolder_data();
    void effectsAreLookedUpInTheFolder();
    void missingFileFallsBackAtOnce();
    void unplayableBytesFallBack_data();
    void unplayableBytesFallBack();
    void soundLeavesTheTerminationSignalsAlone_data();
    void soundLeavesTheTerminationSignalsAlone();
    void theGamesOwnSoundsAreShort_data();
    void theGamesOwnSoundsAreShort();
};

void SoundPlayerTest::playingHoldsTheCallerForTheSoundsLength()
{
    // The dummy driver plays nothing but takes samples at real-time pace.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("long.wav"));
    QVERIFY(writeFile(path, wav(framesFor(300))));
    SoundPlayer player(folder.path());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(player.playFile(path), SoundPlayer::Outcome::Played);
    QVERIFY2(clock.elapsed() >= 280, qPrintable(QStringLiteral("returned after %1 ms").arg(clock.elapsed())));
}

// SDL's disk driver writes what the device plays to a file, at once rather than at
// real-time pace; the device is closed, and the file complete, once the player goes.
class DiskOutput {
public:
    DiskOutput() : path(folder.filePath(QStringLiteral("played.raw")))
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", path.toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "0");
    }
    ~DiskOutput() { qputenv("SDL_AUDIODRIVER", "dummy"); }
    DiskOutput(const DiskOutput&) = delete;
    DiskOutput& operator=(const DiskOutput&) = delete;

    QString soundFolder() const { return folder.path(); }

    QByteArray played() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder;
    QString path;
};

QByteArray samplesOf(const QByteArray& wavBytes)
{
    const std::optional<DecodedSound> sound = SoundPlayer::decode(wavBytes);
    return sound ? QByteArray(reinterpret_cast<const char*>(sound->samples.data()), qsizetype(sound->samples.size()))
                 : QByteArray();
}

QByteArray assetBytes(const QString& file)
{
    QFile wavFile(QStringLiteral(KEVORA_ASSETS_DIR "/") + file);
    return wavFile.open(QIODevice::ReadOnly) ? wavFile.readAll() : QByteArray();
}

// Whether `played` is the sounds whole and in order, with nothing but silence
// before, between and after them: no sound cut short, none mixed with another.
QString playedInOrder(const QByteArray& played, const QList<QByteArray>& sounds, char silence = 0)
{
    const auto onlySilence = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            if (played[i] != silence)
                return false;
        }
        return true;
    };
    qsizetype at = 0;
    for (qsizetype n = 0; n < sounds.size(); ++n) {
        const qsizetype found = played.indexOf(sounds[n], at);
        if (sounds[n].isEmpty() || found < 0)
            return QStringLiteral("sound %1 is not played whole (%2 bytes played)").arg(n).arg(played.size());
        if (!onlySilence(at, found))
            return QStringLiteral("something other than silence before sound %1").arg(n);
        at = found + sounds[n].size();
    }
    return onlySilence(at, played.size()) ? QString() : QStringLiteral("something other than silence after the last sound");
}

void SoundPlayerTest::theGamesSoundsArePlayedWholeOneAfterAnother_data()
{
    QTest::addColumn<int>("prepares");
    QTest::newRow("SDL loaded by the first sound") << 0;
    QTest::newRow("SDL loading before it") << 1;
    QTest::newRow("SDL asked for twice before it") << 2;
}

void SoundPlayerTest::theGamesSoundsArePlayedWholeOneAfterAnother()
{
    // The device stays open from one sound to the next: each must still be played
    // to its last sample, and the next start only after it.
    QFETCH(int, prepares);
    DiskOutput output;
    const QByteArray rotation = assetBytes(QStringLiteral("snd1.wav"));
    const QByteArray lock = assetBytes(QStringLiteral("snd2.wav"));
    {
        SoundPlayer player(QStringLiteral(KEVORA_ASSETS_DIR));
        for (int i = 0; i < prepares; ++i)
            player.prepare();
        QCOMPARE(player.play(SoundEffect::Rotate), SoundPlayer::Outcome::Played);
        QCOMPARE(player.play(SoundEffect::Lock), SoundPlayer::Outcome::Played);
        QCOMPARE(player.play(SoundEffect::Rotate), SoundPlayer::Outcome::Played);
    }
    const QString fault = playedInOrder(output.played(), {samplesOf(rotation), samplesOf(lock), samplesOf(rotation)});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void SoundPlayerTest::aFileReplacedWhilePlayingIsHeardNextTime()
{
    DiskOutput output;
    const QString path = QDir(output.soundFolder()).filePath(QStringLiteral("snd1.wav"));
    const QByteArray first = wav(framesFor(30));
    const QByteArray second = wav(framesFor(50));
    {
        SoundPlayer player(output.soundFolder());
        QVERIFY(writeFile(path, first));
        QCOMPARE(player.play(SoundEffect::Rotate), SoundPlayer::Outcome::Played);
        QVERIFY(QFile::remove(path));
        QVERIFY(writeFile(path, second));
        QCOMPARE(player.play(SoundEffect::Rotate), SoundPlayer::Outcome::Played);
    }
    const QString fault = playedInOrder(output.played(), {samplesOf(first), samplesOf(second)});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void SoundPlayerTest::aSoundInAnotherFormatIsPlayedWhole()
{
    // An unsigned 8-bit sound at another rate needs a device of its own, whose
    // silence is the middle value rather than zero.
    DiskOutput output;
    const QByteArray eightBit = wav(11025 / 20, 11025, 8);
    {
        SoundPlayer player(output.soundFolder());
        QCOMPARE(player.playBytes(wav(framesFor(20))), SoundPlayer::Outcome::Played);
        QCOMPARE(player.playBytes(eightBit), SoundPlayer::Outcome::Played);
    }
    // The disk driver starts its file again for the new device.
    const QString fault = playedInOrder(output.played(), {samplesOf(eightBit)}, char(0x80));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Open long enough that no slow machine closes it first, but not for ever.
constexpr DeviceIdleWaits kShortAndLongWaits{std::chrono::milliseconds(50), std::chrono::hours(1)};

void SoundPlayerTest::theDeviceClosesAfterAWhileWithoutSounds()
{
    // The dummy driver plays a new device's first sound at once: the short wait.
    SoundPlayer player(QString(), kShortAndLongWaits);
    QCOMPARE(player.playBytes(wav(framesFor(50))), SoundPlayer::Outcome::Played);
    QVERIFY(player.deviceOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!player.deviceOpen(), 5000);
    QCOMPARE(player.playBytes(wav(framesFor(50))), SoundPlayer::Outcome::Played);
    QVERIFY(player.deviceOpen());
}

void SoundPlayerTest::aDeviceThatStartedLateStaysOpen()
{
    // A PulseAudio null sink plays a new device's first sound only at the end of its
    // current two-second block; CTest runs this case on one (with_null_sink.sh).
    if (qEnvironmentVariable("SDL_AUDIODRIVER") != QLatin1String("pulseaudio"))
        QSKIP("needs a PulseAudio null sink");
    SoundPlayer player(QString(), kShortAndLongWaits);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(player.playBytes(wav(framesFor(50))), SoundPlayer::Outcome::Played);
    QVERIFY2(clock.elapsed() > 200, "the null sink played a new device's sound at once: nothing to test here");
    QTest::qWait(500);
    QVERIFY(player.deviceOpen());
    clock.restart();
    QCOMPARE(player.playBytes(wav(framesFor(50))), SoundPlayer::Outcome::Played);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("the open device held %1 ms").arg(clock.elapsed())));
}

void SoundPlayerTest::effectsAreLookedUpInTheFolder_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("file");
    QTest::newRow("rotation") << int(SoundEffect::Rotate) << QStringLiteral("snd1.wav");
    QTest::newRow("lock") << int(SoundEffect::Lock) << QStringLiteral("snd2.wav");
}

void SoundPlayerTest::effectsAreLookedUpInTheFolder()
{
    QFETCH(int, effect);
    QFETCH(QString, file);
    QCOMPARE(SoundPlayer::fileName(static_cast<SoundEffect>(effect)), file);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SoundPlayer player(folder.path());
    QCOMPARE(player.play(static_cast<SoundEffect>(effect)), SoundPlayer::Outcome::FellBack);
    QVERIFY(writeFile(folder.filePath(file), wav(framesFor(20))));
    QCOMPARE(player.play(static_cast<SoundEffect>(effect)), SoundPlayer::Outcome::Played);
}

void SoundPlayerTest::missingFileFallsBackAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SoundPlayer player(folder.path());
    QCOMPARE(player.playFile(folder.filePath(QStringLiteral("absent.wav"))), SoundPlayer::Outcome::FellBack);
    QCOMPARE(player.playFile(folder.path()), SoundPlayer::Outcome::FellBack);  // a folder, not a file
}

void SoundPlayerTest::unplayableBytesFallBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = wav(framesFor(20));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a RIFF file") << QByteArray("hello, this is no sound at all");
    QTest::newRow("header cut short") << good.left(20);
    QTest::newRow("format chunk garbled") << good.left(20) + QByteArray(24, '\xff') + good.mid(44);
    QTest::newRow("zero sample rate") << wav(100, 0);
    QTest::newRow("ten minutes at one sample a second") << wav(600, 1);
}

void SoundPlayerTest::unplayableBytesFallBack()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!SoundPlayer::decode(bytes).has_value());
    SoundPlayer player;
    QCOMPARE(player.playBytes(bytes), SoundPlayer::Outcome::FellBack);
}

void SoundPlayerTest::soundLeavesTheTerminationSignalsAlone_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void SoundPlayerTest::soundLeavesTheTerminationSignalsAlone()
{
    // Regression: once the audio had woken, the game ignored a plain kill.
    QFETCH(int, signalNumber);
    // The test framework has its own handler; SDL only takes over the default one.
    struct sigaction framework {};
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    QCOMPARE(sigaction(signalNumber, &byDefault, &framework), 0);
    struct sigaction current {};
    {
        SoundPlayer player;
        const SoundPlayer::Outcome outcome = player.playBytes(wav(framesFor(10)));
        sigaction(signalNumber, nullptr, &current);
        sigaction(signalNumber, &framework, nullptr);
        QCOMPARE(outcome, SoundPlayer::Outcome::Played);
    }
    QVERIFY(current.sa_handler == SIG_DFL);
}

void SoundPlayerTest::theGamesOwnSoundsAreShort_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("rotation click") << QStringLiteral("snd1.wav");
    QTest::newRow("lock thud") << QStringLiteral("snd2.wav");
}

void SoundPlayerTest::theGamesOwnSoundsAreShort()
{
    // Every sound holds the game while it plays, so both must stay brief.
    QFETCH(QString, file);
    QFile wavFile(QStringLiteral(KEVORA_ASSETS_DIR "/") + file);
    QVERIFY(wavFile.open(QIODevice::ReadOnly));
    const std::optional<DecodedSound> sound = SoundPlayer::decode(wavFile.readAll());
    QVERIFY(sound.has_value());
    QVERIFY(sound->seconds() > 0.02);
    QVERIFY(sound->seconds() <= 0.150);
}

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
