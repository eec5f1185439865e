// Fuzz target for the WAV loader: any bytes either decode into a sound the game will
// play or are refused, and playing them either plays or falls back to the alert.
#include <QApplication>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sound_player.h"

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_wav_sound: %s\n", what);
    std::abort();
}

// Playing holds the caller for the sound's length and the device's buffers on the
// dummy device, so only the shortest sounds of one input in eight are played; every
// input is decoded.
constexpr double kPlayAtMostSeconds = 0.02;
constexpr std::size_t kPlayOneIn = 8;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // The alert sound of the fallback needs the application object.
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kevora::SoundPlayer;
    const QByteArray wav(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto sound = SoundPlayer::decode(wav);
    if (!sound)
        return 0;
    if (sound->frequency < 1000 || sound->channels <= 0)
        fail("a decoded sound has no usable rate or no channels");
    if (sound->seconds() < 0.0 || sound->seconds() > 5.0)
        fail("a decoded sound would hold the game for longer than the longest sound");
    if (sound->seconds() <= kPlayAtMostSeconds && size % kPlayOneIn == 0) {
        // Whatever the device makes of the format, the call returns; the sanitizers
        // watch every byte SDL reads.
        static SoundPlayer player(QStringLiteral("."));
        player.playBytes(wav);
    }
    return 0;
}
