#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation.h"
#include "sound_feed.h"

namespace kevora {

class SdlAudioLibrary;

// A WAV file decoded into raw samples in the file's own format.
struct DecodedSound {
    int frequency = 0;
    std::uint16_t format = 0;  // an SDL audio format code
    int channels = 0;
    std::vector<std::uint8_t> samples;

    double seconds() const;
};

// How long the device stays open without a sound before it closes.
struct DeviceIdleWaits {
    // A device that played its first sound at once. Queued presses and a held key's
    // repeats come faster than a rotation's sound, so each next sound is asked for
    // within a millisecond or two of the last one's end; taps of about six a second
    // leave up to a tenth of a second between sounds. Any longer and quiet play pays
    // a sound server for an open stream, tens of milliseconds of its CPU a second,
    // while opening again costs such a device little.
    std::chrono::milliseconds prompt{100};
    // A device that waited before it played its first sound, as a sound server's null
    // sink does until the end of its two-second block: opening it again would hold
    // the game that long at the next sound, so it stays open through play at the
    // slowest speed, whose locks come about ten seconds apart.
    std::chrono::milliseconds late{15000};
};

// Plays the game's sound effects, holding the caller until the sound has finished.
// SDL is loaded after `prepare` or else at the first sound, never as the program starts;
// the audio system is woken and the device opened at the first sound. The device
// then stays open, idle inside the feed between sounds, so a sound costs its own
// length and the device's latency, not an open and a close. It closes after a
// while without sounds, which lets a sound server rest (an open
// device wakes it every buffer, tens of milliseconds of its CPU a second), and opens
// again for a sound in another format or after it was lost.
//
// Whatever cannot be played (a missing or broken file, no audio device) gives the
// platform's alert sound instead, without a message, and returns at once.
class SoundPlayer {
public:
    enum class Outcome { Played, FellBack };

    // Sound files are looked up in `folder`; by default the executable's own folder.
    // The device closes once one of `idleWaits` has passed without a sound.
    explicit SoundPlayer(const QString& folder = {}, DeviceIdleWaits idleWaits = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    static QString fileName(SoundEffect effect);

    // Starts loading SDL on a thread of its own, once, so that the first sound need
    // not hold the game while it loads.
    void prepare();
    Outcome play(SoundEffect effect);
    Outcome playFile(const QString& path);
    Outcome playPath(const std::string& path);
    Outcome playBytes(const QByteArray& wav);
    bool deviceOpen() const;

    // Decodes a WAV file's bytes; nothing for bytes that are not a playable WAV or
    // that would play for longer than five seconds.
    static std::optional<DecodedSound> decode(const QByteArray& wav);

private:
    static std::optional<DecodedSound> decode(const SdlAudioLibrary& sdl, const QByteArray& wav);
    bool loadSdl();
    bool wakeAudio();
    bool playDecoded(DecodedSound sound);
    bool deviceFits(const DecodedSound& sound) const;
    bool openDevice(const DecodedSound& sound);
    void closeDevice();
    void noteHowTheDeviceStarted(const SoundFeed::Taken& taken, SoundFeed::Clock::duration length);
    Outcome fallBack();

    // As bytes: the program's folder need not have a name that is valid text.
    std::string folder;
    std::unique_ptr<SdlAudioLibrary> sdl;  // none until the first sound
    std::future<std::unique_ptr<SdlAudioLibrary>> sdlLoading;  // from `prepare` to the first sound
    bool audioAwake = false;
    std::uint32_t device = 0;  // an SDL audio device id; 0 while none is open
    int deviceFrequency = 0;
    std::uint16_t deviceFormat = 0;
    int deviceChannels = 0;
    SoundFeed::Clock::duration deviceLatency{};
    bool deviceHasPlayed = false;
    // Outlives the device it feeds: the device's thread works in it until closed.
    std::unique_ptr<SoundFeed> feed;
    DeviceIdleWaits idleWaits;
    QTimer idleClose;
};

}  // namespace kevora
