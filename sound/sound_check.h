#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kevora {

// Whether a sound effect's file is played or gives the alert sound instead, the
// same on every front end. Every sound holds the whole game while it plays, so
// only a short sound at a usable rate is played; anything else, or anything that
// is not a WAV file the game can play, gives the alert.
class SoundCheck {
public:
    // Five seconds in the richest format played (eight channels of 32-bit samples
    // at 48 kHz) is under 8 MB; a bigger file cannot hold a sound the game would
    // play, and reading it whole at every key press would stall the game.
    static constexpr std::size_t kLargestFileBytes = 8 * 1024 * 1024;
    // No sound effect is recorded this slowly; below it one sample frame lasts so
    // long that opening and closing the device alone would hold the game for seconds.
    static constexpr int kLowestRate = 1000;
    static constexpr double kLongestSeconds = 5.0;

    // What a sound is, as far as the limits care.
    struct Facts {
        int rate = 0;       // sample frames a second
        int channels = 0;
        double seconds = 0.0;
    };

    // What the front end found at a sound file's path, looking without ever
    // waiting: a FIFO opened for reading waits for a writer for ever.
    struct FileFacts {
        bool regular = false;  // a plain file: no FIFO, device, socket or folder
        std::uint64_t size = 0;
    };

    // Whether a sound with these facts is played.
    static bool withinLimits(const Facts& sound);
    // Whether the file can hold a sound that is played at all. Only a regular file
    // is read: a FIFO would hold the game until someone writes to it, and a device
    // can hand out bytes for ever.
    static bool fileCanPlay(const FileFacts& file);
    // What the header of a WAV file says, or nothing when the bytes are not a WAV
    // file in a format the game plays. A chunk claiming more bytes than the file
    // holds counts only the bytes that are there.
    static std::optional<Facts> wavFacts(std::string_view wav);
    // The decision from the file's bytes: all of them, or the first
    // kLargestFileBytes + 1, which is enough to tell a file too big.
    static bool plays(std::string_view wav);
    // The same bytes with every chunk's claimed size, the RIFF header's included,
    // cut to the bytes really there: a player that reads a sound from memory trusts
    // those claims, and a broken file of a hundred bytes could send it far past them.
    static std::string withClaimsCut(std::string wav);
};

}  // namespace kevora
