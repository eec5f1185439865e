#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation.h"
#include "sound_feed.h"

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
// The audio system is woken and the device opened at the first sound, never at
// start-up. The device then stays open, idle inside the feed between sounds, so a
// sound costs its own length and the device's latency, not an open and a close.
// It closes after a while without sounds (a paused or abandoned game), which lets
// a sound server rest, and opens again for a sound in another format or after it
// was lost.
//
// Whatever cannot be played (a missing or broken file, no audio device) gives the
// platform's alert sound instead, without a message, and returns at once.
class SoundPlayer {
public:
    enum class Outcome { Played, FellBack };

    // Long enough to stay open through play at the slowest speed, whose locks come
    // about ten seconds apart.
    static constexpr std::chrono::milliseconds kIdleBeforeClosing{15000};

    // Sound files are looked up in `folder`; by default the executable's own folder.
    // The device closes once `idleBeforeClosing` has passed without a sound.
    explicit SoundPlayer(const QString& folder = {},
                         std::chrono::milliseconds idleBeforeClosing = kIdleBeforeClosing);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    static QString fileName(SoundEffect effect);

    Outcome play(SoundEffect effect);
    Outcome playFile(const QString& path);
    Outcome playPath(const std::string& path);
    Outcome playBytes(const QByteArray& wav);
    bool deviceOpen() const;

    // Decodes a WAV file's bytes; nothing for bytes that are not a playable WAV or
    // that would play for longer than five seconds.
    static std::optional<DecodedSound> decode(const QByteArray& wav);

private:
    bool wakeAudio();
    bool playDecoded(DecodedSound sound);
    bool deviceFits(const DecodedSound& sound) const;
    bool openDevice(const DecodedSound& sound);
    void closeDevice();
    Outcome fallBack();

    // As bytes: the program's folder need not have a name that is valid text.
    std::string folder;
    bool audioAwake = false;
    std::uint32_t device = 0;  // an SDL audio device id; 0 while none is open
    int deviceFrequency = 0;
    std::uint16_t deviceFormat = 0;
    int deviceChannels = 0;
    SoundFeed::Clock::duration deviceLatency{};
    // Outlives the device it feeds: the device's thread works in it until closed.
    std::unique_ptr<SoundFeed> feed;
    QTimer idleClose;
};

}  // namespace kevora
