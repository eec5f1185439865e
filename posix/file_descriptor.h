#pragma once

#include <unistd.h>

namespace kevora {

// An open file descriptor, closed on every way out. Only for descriptors whose
// close has nothing to report: a written file's close is checked where it is written.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }
    // Hands the descriptor over to the caller, who closes it.
    int release()
    {
        const int kept = fd;
        fd = -1;
        return kept;
    }

private:
    int fd;
};

}  // namespace kevora
