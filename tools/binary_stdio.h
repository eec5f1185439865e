#pragma once

namespace kevora {

// Makes standard input, output and error carry bytes as they are. On Windows the C
// library's streams start in text mode, where every "\n" written becomes "\r\n" and
// a script's line ends are rewritten on the way in; kevora-replay's output must be
// the same bytes on every platform.
void useBinaryStandardStreams();

}  // namespace kevora
