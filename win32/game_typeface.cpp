#include "game_typeface.h"

#include "extended_path.h"
#include "program_folder.h"
#include "typeface.h"
#include "utf16_text.h"

namespace kevora {

namespace {

constexpr int kQuarterPointsPerInch = 72 * 4;

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one is enough
}

bool systemHas(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &noteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Loaded for this process alone: it goes when the game ends.
bool loadPrivately(const std::wstring& path)
{
    // The long form first, for a copy deep in a folder tree; the plain one for a
    // system that takes only that.
    return AddFontResourceExW(extendedPath(path).c_str(), FR_PRIVATE, nullptr) > 0
        || AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) > 0;
}

}  // namespace

GameTypeface GameTypeface::forThisSystem(const std::wstring& programFolder)
{
    const std::wstring firstChoice = toUtf16(Typeface::kFamily);
    if (systemHas(firstChoice.c_str()))
        return GameTypeface(firstChoice);
    const std::wstring folder = inFolder(programFolder, kFolder);
    // Both weights, or neither: a bold made up from the regular one is wider than
    // the labels' bold texts were laid out for.
    if (loadPrivately(inFolder(folder, kRegularFile)) && loadPrivately(inFolder(folder, kBoldFile)))
        return GameTypeface(toUtf16(Typeface::kSubstitute));
    return GameTypeface(firstChoice);
}

Font GameTypeface::font(int quarterPoints, bool bold, const DisplayScale& scale) const
{
    const int height = MulDiv(quarterPoints, scale.dpi(), kQuarterPointsPerInch);
    return Font(CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                            faceName.c_str()));
}

}  // namespace kevora
