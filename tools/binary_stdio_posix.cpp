#include "binary_stdio.h"

namespace kevora {

// POSIX streams have no text mode: nothing to change.
void useBinaryStandardStreams() {}

}  // namespace kevora
