/*
 * Sets up what the windows need, opens the main window and pumps the thread's messages, each
 * offered to the main window before the usual translation and dispatch. The exit code is the one
 * WM_QUIT carries, or 1 when setup or the queue fails.
 */
#include "program.h"

#include <commctrl.h>

#include "display_scale.h"
#include "main_window.h"
#include "open_windows.h"
#include "program_folder.h"

namespace kevora {

namespace {
int messageLoop(MainWindow& main)
{
    MSG message{};
    for (;;) {
        // GetMessageW gives 0 for WM_QUIT but -1 for an error, which a plain truth test would take
        // for a message.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return int(message.wParam);
        if (got < 0)
            return 1;
        if (main.preview(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
}  // namespace

int runGame(HINSTANCE instance, int showCommand, RandomSource* random)
{
    // The themed OK button of the About window comes from the common controls the
    // manifest asks for.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (!MainWindow::registerClass(instance))
        return 1;
    const DisplayScale scale = DisplayScale::ofScreen();
    // Locals are destroyed in reverse order, so this outlives main, which is built from it.
    OpenWindows windows(instance);
    const GameTypeface typeface = GameTypeface::forThisSystem(programFolder());
    MainWindow main(instance, scale, typeface, windows, random);
    if (!main.open(showCommand))
        return 1;
    return messageLoop(main);
}

}  // namespace kevora
