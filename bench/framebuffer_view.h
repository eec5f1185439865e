#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The screen of an Xvfb server started with -fbdir: the server draws straight into
// a memory-mapped XWD file, so reading it shows what is on screen at that instant,
// without asking the server anything and without disturbing the program we watch.
class FramebufferView {
public:
    // Maps `path`; error() says why when that fails.
    explicit FramebufferView(const std::string& path);
    ~FramebufferView();
    FramebufferView(const FramebufferView&) = delete;
    FramebufferView& operator=(const FramebufferView&) = delete;

    const std::string& error() const { return problem; }

    // The bytes of the screen rectangle, clipped to the screen, row after row.
    void copyArea(int x, int y, int width, int height, std::vector<std::uint8_t>& out) const;
    // Whether the screen rectangle still shows what copyArea gave for it: compared in
    // place, row by row, stopping at the first row that differs, so that watching
    // for a change costs a fraction of a copy.
    bool showsArea(int x, int y, int width, int height, const std::vector<std::uint8_t>& shown) const;

private:
    struct Rows {
        const std::uint8_t* first;
        std::size_t bytes;  // of each row
        int count;
    };
    Rows rowsOf(int x, int y, int width, int height) const;

    std::string problem;
    void* mapping = nullptr;
    std::size_t mappedBytes = 0;
    const std::uint8_t* pixels = nullptr;
    int screenWidth = 0;
    int screenHeight = 0;
    int bytesPerLine = 0;
    int bytesPerPixel = 0;
};
