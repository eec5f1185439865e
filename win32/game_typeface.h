#pragma once

#include <windows.h>

#include <string>

#include "display_scale.h"
#include "gdi_handles.h"

namespace kevora {

// The face every label of the game is drawn in: "Comic Sans MS" where the system
// has it. Where it does not (Wine, a Windows without it), the plain sans the system
// picks instead is wider and cuts the labels' texts at their edges, so the game
// brings Comic Neue along, as the Linux and browser games draw, and loads it for
// its own process alone: nothing is installed, and the system's fonts stay as they
// were.
class GameTypeface {
public:
    // The files Comic Neue comes in, in this folder beside kevora.exe.
    static constexpr const wchar_t* kFolder = L"fonts";
    static constexpr const wchar_t* kRegularFile = L"ComicNeue-Regular.otf";
    static constexpr const wchar_t* kBoldFile = L"ComicNeue-Bold.otf";

    // Looks for "Comic Sans MS" and, when it is missing, loads Comic Neue from the
    // program's folder. Without either, the labels ask for "Comic Sans MS" still, and
    // the system's substitute for it (a FontSubstitutes entry, say) draws them.
    static GameTypeface forThisSystem(const std::wstring& programFolder);

    // The face at a size given in quarter points (15.75 pt is 63), so that every
    // size the game uses is a whole number of pixels at 96 dots per inch.
    Font font(int quarterPoints, bool bold, const DisplayScale& scale) const;

    const std::wstring& face() const { return faceName; }

private:
    explicit GameTypeface(std::wstring face) : faceName(std::move(face)) {}
    std::wstring faceName;
};

}  // namespace kevora
