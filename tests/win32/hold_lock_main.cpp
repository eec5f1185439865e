// Another game's rewrite of the table, as the window tests need it: takes the lock
// of the table given on the command line the way the game does, makes the marker
// file once it holds it, and keeps it for the milliseconds given.
//   kevora-hold-lock HSCO.DAT MARKER MILLISECONDS
#include <windows.h>

#include <cstdio>
#include <string>

#include "file_lock.h"

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fputs("usage: kevora-hold-lock HSCO.DAT MARKER MILLISECONDS\n", stderr);
        return 2;
    }
    const std::wstring marker = argv[2];
    const DWORD hold = std::wcstoul(argv[3], nullptr, 10);
    const auto failure = kevora::whileFileLocked(std::wstring(argv[1]) + L".lock", std::chrono::seconds(5), [&] {
        CloseHandle(CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        Sleep(hold);
    });
    if (failure) {
        std::fprintf(stderr, "kevora-hold-lock: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
