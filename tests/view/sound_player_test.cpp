#include <QtTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <csignal>

#include "sound_player.h"
#include "wav_file.h"

using namespace kevora;

namespace {

constexpr int kRate = 22050;

// A mono 16-bit PCM file: `frames` samples of a quiet tone at `rate`.
QByteArray wav(int frames, int rate = kRate)
{
    test::WavLayout layout;
    layout.rate = static_cast<std::uint32_t>(rate);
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
    void theDeviceIsFedTheWholeSound();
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

void SoundPlayerTest::theDeviceIsFedTheWholeSound()
{
    // The disk driver writes what it plays to a file: all of the sound, in the
    // sound's own format, must have gone out before play returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("played.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "0");
    const int frames = framesFor(120);
    SoundPlayer::Outcome outcome;
    {
        SoundPlayer player(folder.path());
        outcome = player.playBytes(wav(frames));
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    QCOMPARE(outcome, SoundPlayer::Outcome::Played);
    QFile played(output);
    QVERIFY(played.open(QIODevice::ReadOnly));
    QVERIFY2(played.size() >= frames * 2, qPrintable(QStringLiteral("%1 bytes played").arg(played.size())));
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
