#pragma once

#include <string>

namespace kevora::test {

// The bytes of a mono PCM WAV file: `frames` samples of a quiet tone at `rate`, 8 or
// 16 bits a sample. `claimedDataBytes`, when given, replaces the data chunk's honest
// size, as a damaged or hostile file would.
std::string wavFile(int frames, int rate, int bits = 16, long long claimedDataBytes = -1);

}  // namespace kevora::test
