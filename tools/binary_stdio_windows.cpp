/*
 * Switches the three standard streams to binary mode through their C runtime file descriptors.
 */
#include "binary_stdio.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace kevora {

void useBinaryStandardStreams()
{
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace kevora
