// The long form every file of the game is opened by, under Wine.
#include "extended_path.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using kevora::extendedPath;

TEST(ExtendedPath, DrivePathsNetworkPathsAndTheFormsLeftAlone)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* extended;
    };
    const Case cases[] = {
        {L"C:\\Games\\Kevora\\hsco.dat", L"\\\\?\\C:\\Games\\Kevora\\hsco.dat"},
        // The long form takes no forward slash, "." or "..": made whole first.
        {L"C:/Games/Kevora/./fonts/../hsco.dat", L"\\\\?\\C:\\Games\\Kevora\\hsco.dat"},
        // A drive alone is its root, where a copy at the top of a USB stick lives.
        {L"E:", L"\\\\?\\E:\\"},
        {L"\\\\server\\share\\Kevora\\hsco.dat", L"\\\\?\\UNC\\server\\share\\Kevora\\hsco.dat"},
        {L"\\\\?\\C:\\already\\long", L"\\\\?\\C:\\already\\long"},
        {L"\\\\.\\pipe\\kevora", L"\\\\.\\pipe\\kevora"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extendedPath(c.path), c.extended) << testing::PrintToString(std::wstring(c.path));
}

TEST(ExtendedPath, ARelativePathIsMadeWholeFromTheWorkingFolder)
{
    std::wstring working(MAX_PATH, L'\0');
    working.resize(GetCurrentDirectoryW(DWORD(working.size()), working.data()));
    ASSERT_GE(working.size(), 3U);
    if (working.back() != L'\\')
        working += L'\\';
    EXPECT_EQ(extendedPath(L"sub\\hsco.dat"), L"\\\\?\\" + working + L"sub\\hsco.dat");
}

}  // namespace
