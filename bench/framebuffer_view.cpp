/*
 * Maps an XWD screen file once and then reads pixels straight from the mapping. The constructor
 * sets pixels last, after the header has passed its checks, so a null pixels marks a view that
 * cannot be read. rowsOf turns a rectangle into clipped row spans, and copyArea and showsArea both
 * walk those spans, which keeps a copy and a later comparison in the same byte order.
 */
#include "framebuffer_view.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {
// The XWD header is a run of big-endian 32-bit fields; these are the ones we need.
enum XwdField {
    kHeaderSize = 0,
    kPixmapWidth = 4,
    kPixmapHeight = 5,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kColourCount = 19,
    kFieldCount = 25,
};
constexpr std::size_t kXwdColourBytes = 12;

std::uint32_t field(const std::uint8_t* header, int index)
{
    const std::uint8_t* p = header + 4 * index;
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more never
    // reaches an int's sign bit. Bytes 0, 0, 0, 100 give 100.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}
}  // namespace

FramebufferView::FramebufferView(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) {
        problem = "cannot open " + path + ": " + std::strerror(errno);
        if (fd >= 0)
            close(fd);
        return;
    }
    mappedBytes = static_cast<std::size_t>(info.st_size);
    // MAP_SHARED lets the server's later drawing show through, and the mapping outlives the
    // descriptor closed below. An empty file fails here, because a length of zero cannot be
    // mapped.
    mapping = mmap(nullptr, mappedBytes, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (mapping == MAP_FAILED) {
        mapping = nullptr;
        problem = "cannot map " + path + ": " + std::strerror(errno);
        return;
    }
    const auto* header = static_cast<const std::uint8_t*>(mapping);
    if (mappedBytes < 4 * kFieldCount) {
        problem = path + " is too short for a screen";
        return;
    }
    // The colour table lies between header and pixels: a 100-byte header and 256 colours put the
    // first pixel at 100 + 256 * 12 = 3172.
    const std::size_t offset = field(header, kHeaderSize) + field(header, kColourCount) * kXwdColourBytes;
    screenWidth = static_cast<int>(field(header, kPixmapWidth));
    screenHeight = static_cast<int>(field(header, kPixmapHeight));
    bytesPerLine = static_cast<int>(field(header, kBytesPerLine));
    bytesPerPixel = static_cast<int>(field(header, kBitsPerPixel) / 8);
    // A depth under 8 bits divides down to 0 and is refused here.
    if (bytesPerPixel < 1 || offset + std::size_t(bytesPerLine) * std::size_t(screenHeight) > mappedBytes) {
        problem = path + " does not hold the screen its header describes";
        return;
    }
    pixels = header + offset;
}

FramebufferView::~FramebufferView()
{
    if (mapping != nullptr)
        munmap(mapping, mappedBytes);
}

FramebufferView::Rows FramebufferView::rowsOf(int x, int y, int width, int height) const
{
    if (pixels == nullptr)
        return {nullptr, 0, 0};
    // Edges are clamped rather than the width: x = -10 with width = 30 keeps columns 0 to 19, and
    // a rectangle wholly off the screen ends up empty.
    const int left = std::clamp(x, 0, screenWidth);
    const int right = std::clamp(x + width, 0, screenWidth);
    const int top = std::clamp(y, 0, screenHeight);
    const int bottom = std::clamp(y + height, 0, screenHeight);
    const std::uint8_t* first = pixels + std::size_t(top) * std::size_t(bytesPerLine)
        + std::size_t(left) * std::size_t(bytesPerPixel);
    return {first, std::size_t(right - left) * std::size_t(bytesPerPixel), bottom - top};
}

void FramebufferView::copyArea(int x, int y, int width, int height, std::vector<std::uint8_t>& out) const
{
    out.clear();
    const Rows rows = rowsOf(x, y, width, height);
    for (int row = 0; row < rows.count; ++row) {
        const std::uint8_t* from = rows.first + std::size_t(row) * std::size_t(bytesPerLine);
        out.insert(out.end(), from, from + rows.bytes);
    }
}

bool FramebufferView::showsArea(int x, int y, int width, int height, const std::vector<std::uint8_t>& shown) const
{
    const Rows rows = rowsOf(x, y, width, height);
    // Equal sizes do not prove equal rectangles, so the caller must pass the one it copied. A view
    // without pixels has no rows and matches an empty copy.
    if (shown.size() != rows.bytes * std::size_t(rows.count))
        return false;
    for (int row = 0; row < rows.count; ++row) {
        const std::uint8_t* on = rows.first + std::size_t(row) * std::size_t(bytesPerLine);
        if (std::memcmp(on, shown.data() + std::size_t(row) * rows.bytes, rows.bytes) != 0)
            return false;
    }
    return true;
}
