#pragma once

#include <windows.h>

#include <utility>

namespace kevora {

// A font, bitmap or brush this program made, deleted with it.
template <typename Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : object(handle) {}
    ~GdiObject() { reset(); }
    GdiObject(GdiObject&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) {
            reset();
            object = std::exchange(other.object, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return object; }
    void reset()
    {
        if (object != nullptr)
            DeleteObject(object);
        object = nullptr;
    }

private:
    Handle object = nullptr;
};

using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;

// An off-screen device context holding one bitmap; the bitmap is put back out
// before the context goes, so both can be deleted in the order they were made.
class MemoryDc {
public:
    MemoryDc() = default;
    explicit MemoryDc(HBITMAP bitmap)
        : dc(CreateCompatibleDC(nullptr)), previous(dc != nullptr ? SelectObject(dc, bitmap) : nullptr)
    {
    }
    ~MemoryDc() { reset(); }
    MemoryDc(MemoryDc&& other) noexcept
        : dc(std::exchange(other.dc, nullptr)), previous(std::exchange(other.previous, nullptr))
    {
    }
    MemoryDc& operator=(MemoryDc&& other) noexcept
    {
        if (this != &other) {
            reset();
            dc = std::exchange(other.dc, nullptr);
            previous = std::exchange(other.previous, nullptr);
        }
        return *this;
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC get() const { return dc; }

private:
    void reset()
    {
        if (dc == nullptr)
            return;
        if (previous != nullptr)
            SelectObject(dc, previous);
        DeleteDC(dc);
        dc = nullptr;
        previous = nullptr;
    }

    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};

// The device context of a window, drawn on directly and handed back at once. It is
// taken only when first asked for: a drawing that finds nothing to change takes none.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window(window) {}
    ~WindowDc()
    {
        if (dc != nullptr)
            ReleaseDC(window, dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get()
    {
        if (dc == nullptr)
            dc = GetDC(window);
        return dc;
    }

private:
    HWND window;
    HDC dc = nullptr;
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window(window), dc(BeginPaint(window, &paint)) {}
    ~PaintDc() { EndPaint(window, &paint); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC get() const { return dc; }

private:
    HWND window;
    PAINTSTRUCT paint{};
    HDC dc;
};

}  // namespace kevora
