#include "sound_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <SDL.h>

#include <chrono>
#include <string_view>
#include <system_error>
#include <thread>

#include "program_folder.h"
#include "regular_file.h"
#include "sdl_audio_library.h"
#include "sound_check.h"
#include "sound_files.h"

namespace kevora {

namespace {
// The device buffer lasts about this long whatever the rate (256 frames at 22.05 kHz,
// the rate of the game's own sounds). The last bytes of a sound are heard up to one
// buffer after the device took them, so every sound holds the game that much past
// its length; a smaller buffer makes a sound server wake twice as often for as long
// as the device is open. A fixed frame count would last minutes at a low rate.
constexpr double kBufferSeconds = 256.0 / 22050.0;
// A device that stops taking samples gives up the game this long after the sound
// should have ended. A sound server's null sink, which a session without a sound
// card has, starts a new device's first sound only at the end of its current
// two-second block.
constexpr std::chrono::seconds kStalledDeviceGrace{3};
// A device at real-time pace takes a sound's last bytes within its length of the
// first; one that took them this much later waited before it began to play.
constexpr std::chrono::milliseconds kLateStartAllowance{100};

void feedDevice(void* feed, Uint8* out, int size)
{
    static_cast<SoundFeed*>(feed)->fill(out, std::size_t(size));
}

SoundFeed::Clock::duration durationOf(double seconds)
{
    return std::chrono::duration_cast<SoundFeed::Clock::duration>(std::chrono::duration<double>(seconds));
}

Uint16 bufferFrames(int frequency)
{
    const double wanted = frequency * kBufferSeconds;
    Uint16 frames = 1;
    while (frames < 32768 && frames * 2 <= wanted)
        frames = Uint16(frames * 2);
    return frames;
}

// A chunk of a WAV file may claim more bytes than the file holds, and SDL sizes its
// buffer by the claim: a broken file of a hundred bytes could make every sound ask
// for gigabytes. Every claim is cut down to the bytes really there before SDL reads.
QByteArray withChunkSizesCutToFile(const QByteArray& wav)
{
    return QByteArray::fromStdString(SoundCheck::withClaimsCut(wav.toStdString()));
}
}  // namespace

double DecodedSound::seconds() const
{
    const int bytesPerFrame = int(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
    if (frequency <= 0 || bytesPerFrame <= 0)
        return 0.0;
    return double(samples.size()) / bytesPerFrame / frequency;
}

SoundPlayer::SoundPlayer(const QString& soundFolder, DeviceIdleWaits waits)
    : folder(QFile::encodeName(soundFolder).toStdString()), idleWaits(waits)
{
    if (folder.empty())
        folder = programFolder();
    if (folder.empty())
        folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    idleClose.setSingleShot(true);
    idleClose.setInterval(idleWaits.prompt);
    idleClose.callOnTimeout([this] { closeDevice(); });
}

bool SoundPlayer::deviceOpen() const
{
    return device != 0;
}

SoundPlayer::~SoundPlayer()
{
    closeDevice();
    if (audioAwake)
        sdl->quitSubSystem(SDL_INIT_AUDIO);
}

QString SoundPlayer::fileName(SoundEffect effect)
{
    return QString::fromLatin1(soundFile(effect));
}

SoundPlayer::Outcome SoundPlayer::play(SoundEffect effect)
{
    return playPath(folder + '/' + fileName(effect).toStdString());
}

SoundPlayer::Outcome SoundPlayer::playFile(const QString& path)
{
    return playPath(QFile::encodeName(path).toStdString());
}

SoundPlayer::Outcome SoundPlayer::playPath(const std::string& path)
{
    // Only what is a regular file is opened for reading, and never in a way that
    // waits, so a FIFO in place of a sound cannot hold the game.
    const FileRead file = readRegularFile(path, SoundCheck::kLargestFileBytes, Longer::ReadNothing);
    if (!SoundCheck::fileCanPlay({file.read(), file.size}))
        return fallBack();
    return playBytes(QByteArray::fromStdString(file.bytes));
}

SoundPlayer::Outcome SoundPlayer::playBytes(const QByteArray& wav)
{
    if (!loadSdl())
        return fallBack();
    std::optional<DecodedSound> sound = decode(*sdl, wav);
    if (!sound || !wakeAudio() || !playDecoded(std::move(*sound)))
        return fallBack();
    return Outcome::Played;
}

std::optional<DecodedSound> SoundPlayer::decode(const QByteArray& wav)
{
    const SdlAudioLibrary library;
    if (!library.loaded())
        return std::nullopt;
    return decode(library, wav);
}

std::optional<DecodedSound> SoundPlayer::decode(const SdlAudioLibrary& sdl, const QByteArray& wav)
{
    if (!SoundCheck::plays(std::string_view(wav.constData(), std::size_t(wav.size()))))
        return std::nullopt;
    const QByteArray honest = withChunkSizesCutToFile(wav);
    SDL_RWops* stream = sdl.rwFromConstMem(honest.constData(), int(honest.size()));
    if (stream == nullptr)
        return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (sdl.loadWavRw(stream, 1, &spec, &buffer, &length) == nullptr)
        return std::nullopt;
    DecodedSound sound;
    sound.frequency = spec.freq;
    sound.format = spec.format;
    sound.channels = spec.channels;
    sound.samples.assign(buffer, buffer + length);
    sdl.freeWav(buffer);
    // What is played is what SDL made of the file, so the same limits hold for it.
    if (!SoundCheck::withinLimits({sound.frequency, sound.channels, sound.seconds()}))
        return std::nullopt;
    return sound;
}

void SoundPlayer::prepare()
{
    if (sdl || sdlLoading.valid())
        return;
    try {
        sdlLoading = std::async(std::launch::async, [] { return std::make_unique<SdlAudioLibrary>(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first sound loads SDL itself.
    }
}

bool SoundPlayer::loadSdl()
{
    if (!sdl)
        sdl = sdlLoading.valid() ? sdlLoading.get() : std::make_unique<SdlAudioLibrary>();
    return sdl->loaded();
}

bool SoundPlayer::wakeAudio()
{
    if (!audioAwake) {
        // SDL would otherwise catch the interrupt and termination signals and turn
        // them into quit events nobody reads, leaving a game that cannot be stopped.
        sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        audioAwake = sdl->initSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return audioAwake;
}

bool SoundPlayer::playDecoded(DecodedSound sound)
{
    if (!deviceFits(sound)) {
        closeDevice();
        if (!openDevice(sound))
            return false;
    }
    const SoundFeed::Clock::duration length = durationOf(sound.seconds());
    const SoundFeed::Clock::time_point deadline = SoundFeed::Clock::now() + length + kStalledDeviceGrace;
    feed->start(std::move(sound.samples));
    const std::optional<SoundFeed::Taken> taken = feed->waitUntilTaken(deadline);
    if (taken) {
        noteHowTheDeviceStarted(*taken, length);
        std::this_thread::sleep_until(heardBy(*taken, length, deviceLatency));
    }
    idleClose.start();
    return true;
}

void SoundPlayer::noteHowTheDeviceStarted(const SoundFeed::Taken& taken, SoundFeed::Clock::duration length)
{
    if (deviceHasPlayed)
        return;
    deviceHasPlayed = true;
    idleClose.setInterval(startedLate(taken, length, kLateStartAllowance) ? idleWaits.late : idleWaits.prompt);
}

bool SoundPlayer::deviceFits(const DecodedSound& sound) const
{
    // A device that was lost (a sound server restarted, a headset pulled) reads as
    // stopped; it takes nothing more and must be opened again.
    return device != 0 && sdl->getAudioDeviceStatus(device) == SDL_AUDIO_PLAYING &&
           deviceFrequency == sound.frequency && deviceFormat == sound.format && deviceChannels == sound.channels;
}

bool SoundPlayer::openDevice(const DecodedSound& sound)
{
    feed = std::make_unique<SoundFeed>(sound.format == AUDIO_U8 ? 0x80 : 0x00);
    SDL_AudioSpec wanted{};
    wanted.freq = sound.frequency;
    wanted.format = sound.format;
    wanted.channels = static_cast<Uint8>(sound.channels);
    wanted.samples = bufferFrames(sound.frequency);
    wanted.callback = feedDevice;
    wanted.userdata = feed.get();
    SDL_AudioSpec obtained{};
    // No format changes allowed: SDL converts the file's samples for the hardware.
    device = sdl->openAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        feed.reset();
        return false;
    }
    deviceFrequency = sound.frequency;
    deviceFormat = sound.format;
    deviceChannels = sound.channels;
    deviceLatency = durationOf(double(obtained.samples) / obtained.freq);
    deviceHasPlayed = false;
    idleClose.setInterval(idleWaits.prompt);
    // Unpaused once and never paused again: pausing takes the lock the device's
    // thread holds while it waits in the feed for the next sound.
    sdl->pauseAudioDevice(device, 0);
    return true;
}

void SoundPlayer::closeDevice()
{
    idleClose.stop();
    if (device == 0)
        return;
    feed->release();
    sdl->closeAudioDevice(device);
    device = 0;
    feed.reset();
}

SoundPlayer::Outcome SoundPlayer::fallBack()
{
    QApplication::beep();
    return Outcome::FellBack;
}

}  // namespace kevora
