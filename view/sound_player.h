#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "presentation.h"

namespace kevora {

// A WAV file decoded into raw samples in the file's own format.
struct DecodedSound {
    int frequency = 0;
    std::uint16_t format = 0;  // an SDL audio format code
    int channels = 0;
    std::vector<std::uint8_t> samples;

    double seconds() const;
};

// Plays the game's sound effects, holding the caller until the sound has finished.
// The audio system is woken at the first sound, never at start-up, and the device
// is closed again after every sound so an idle game costs nothing.
//
// Whatever cannot be played (a missing or broken file, no audio device) gives the
// platform's alert sound instead, without a message, and returns at once.
class SoundPlayer {
public:
    enum class Outcome { Played, FellBack };

    // Sound files are looked up in `folder`; by default the executable's own folder.
    explicit SoundPlayer(const QString& folder = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    static QString fileName(SoundEffect effect);

    Outcome play(SoundEffect effect);
    Outcome playFile(const QString& path);
    Outcome playPath(const std::string& path);
    Outcome playBytes(const QByteArray& wav);

    // Decodes a WAV file's bytes; nothing for bytes that are not a playable WAV or
    // that would play for longer than five seconds.
    static std::optional<DecodedSound> decode(const QByteArray& wav);

private:
    bool wakeAudio();
    bool playDecoded(const DecodedSound& sound);
    Outcome fallBack();

    // As bytes: the program's folder need not have a name that is valid text.
    std::string folder;
    bool audioAwake = false;
};

}  // namespace kevora
