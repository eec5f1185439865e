#include "sound_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <SDL.h>

#include <string_view>

#include "program_folder.h"
#include "regular_file.h"
#include "sound_check.h"

namespace kevora {

namespace {
// The device buffer lasts about this long whatever the rate (1024 frames at 44.1 kHz).
// A fixed frame count would last minutes at a low rate, and closing the device waits
// for the buffers in flight.
constexpr double kBufferSeconds = 1024.0 / 44100.0;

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
// SDL also takes a file whose "RIFF" header is missing and that starts straight with
// "WAVE"; its chunks then start right after those four bytes.
QByteArray withChunkSizesCutToFile(const QByteArray& wav)
{
    constexpr qsizetype kRiffHeader = 12;
    constexpr qsizetype kBareWaveHeader = 4;
    constexpr qsizetype kChunkHeader = 8;
    QByteArray cut = wav;
    qsizetype at = wav.startsWith("WAVE") ? kBareWaveHeader : kRiffHeader;
    while (at + kChunkHeader <= cut.size()) {
        const qsizetype body = at + kChunkHeader;
        const qsizetype present = cut.size() - body;
        quint32 claimed = qFromLittleEndian<quint32>(cut.constData() + at + 4);
        if (claimed > quint64(present)) {
            claimed = quint32(present);
            qToLittleEndian(claimed, cut.data() + at + 4);
        }
        // Chunks start on even offsets.
        at = body + qsizetype(claimed) + qsizetype(claimed & 1U);
    }
    return cut;
}
}  // namespace

double DecodedSound::seconds() const
{
    const int bytesPerFrame = int(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
    if (frequency <= 0 || bytesPerFrame <= 0)
        return 0.0;
    return double(samples.size()) / bytesPerFrame / frequency;
}

SoundPlayer::SoundPlayer(const QString& soundFolder) : folder(QFile::encodeName(soundFolder).toStdString())
{
    if (folder.empty())
        folder = programFolder();
    if (folder.empty())
        folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

SoundPlayer::~SoundPlayer()
{
    if (audioAwake)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QString SoundPlayer::fileName(SoundEffect effect)
{
    return effect == SoundEffect::Rotate ? QStringLiteral("snd1.wav") : QStringLiteral("snd2.wav");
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
    const std::optional<DecodedSound> sound = decode(wav);
    if (!sound || !wakeAudio() || !playDecoded(*sound))
        return fallBack();
    return Outcome::Played;
}

std::optional<DecodedSound> SoundPlayer::decode(const QByteArray& wav)
{
    if (!SoundCheck::plays(std::string_view(wav.constData(), std::size_t(wav.size()))))
        return std::nullopt;
    const QByteArray honest = withChunkSizesCutToFile(wav);
    SDL_RWops* stream = SDL_RWFromConstMem(honest.constData(), int(honest.size()));
    if (stream == nullptr)
        return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length) == nullptr)
        return std::nullopt;
    DecodedSound sound;
    sound.frequency = spec.freq;
    sound.format = spec.format;
    sound.channels = spec.channels;
    sound.samples.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    // What is played is what SDL made of the file, so the same limits hold for it.
    if (!SoundCheck::withinLimits({sound.frequency, sound.channels, sound.seconds()}))
        return std::nullopt;
    return sound;
}

bool SoundPlayer::wakeAudio()
{
    if (!audioAwake) {
        // SDL would otherwise catch the interrupt and termination signals and turn
        // them into quit events nobody reads, leaving a game that cannot be stopped.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        audioAwake = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return audioAwake;
}

bool SoundPlayer::playDecoded(const DecodedSound& sound)
{
    SDL_AudioSpec wanted{};
    wanted.freq = sound.frequency;
    wanted.format = sound.format;
    wanted.channels = static_cast<Uint8>(sound.channels);
    wanted.samples = bufferFrames(sound.frequency);
    SDL_AudioSpec obtained{};
    // No format changes allowed: SDL converts the file's samples for the hardware.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0)
        return false;
    const bool queued = SDL_QueueAudio(device, sound.samples.data(), Uint32(sound.samples.size())) == 0;
    if (queued) {
        SDL_PauseAudioDevice(device, 0);
        // A device that stops pulling samples must not hold the game for ever.
        const Uint64 deadline = SDL_GetTicks64() + Uint64(sound.seconds() * 1000.0) + 1000;
        while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks64() < deadline)
            SDL_Delay(2);
        // The device takes whole buffers ahead of playback: an empty queue only means
        // the last buffer has started, so wait one buffer more for it to be heard.
        SDL_Delay(Uint32(1000.0 * obtained.samples / obtained.freq) + 1);
    }
    SDL_CloseAudioDevice(device);
    return queued;
}

SoundPlayer::Outcome SoundPlayer::fallBack()
{
    QApplication::beep();
    return Outcome::FellBack;
}

}  // namespace kevora
