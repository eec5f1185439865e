#include "main_window.h"

#include <string>
#include <utility>

#include "form1.h"
#include "form_window.h"
#include "label_style.h"
#include "program_folder.h"
#include "utf16_text.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraMain";
constexpr UINT_PTR kKello = 1;
constexpr UINT kAfterFirstPaint = WM_APP;
constexpr UINT kFlushKeys = WM_APP + 1;

// A key message's wParam is already the virtual-key code the game's table is written
// in; a code beyond the table's width is no key of the game's.
std::int16_t virtualKey(WPARAM wParam)
{
    return wParam <= 0x7fff ? static_cast<std::int16_t>(wParam) : std::int16_t(0);
}

// Bit 30 of a key message: the key was down already, so this is the keyboard's repeat.
bool isAutoRepeat(LPARAM keyData)
{
    return (keyData & (LPARAM(1) << 30)) != 0;
}
}  // namespace

bool MainWindow::registerClass(HINSTANCE instance)
{
    return registerFormClass(instance, kClassName, &formWindowProc<MainWindow>, Form1::window().icon)
        && PlayfieldSurface::registerClass(instance);
}

MainWindow::MainWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface,
                       OpenWindows& windows, RandomSource* random)
    : instance(instance), scale(scale), windows(windows),
      session(*this, random != nullptr ? *random : clockRandom, *this), sound(programFolder()),
      screen(instance, scale), about(instance, scale, typeface, windows),
      scoreWindow(instance, scale, typeface, windows), scoreDialogs(instance, scoreWindow), fonts(typeface, scale)
{
}

bool MainWindow::open(int showCommand)
{
    createFormWindow(instance, kClassName, Form1::window(), scale, nullptr, MainMenu::makeBar(), this);
    if (window == nullptr)
        return false;
    ShowWindow(window, showCommand);
    // Focus once shown: given to a hidden window, it activates the window and its
    // input context first, and the window reaches the screen about 30 ms later.
    SetFocus(screen.handle());
    UpdateWindow(window);
    PostMessageW(window, kAfterFirstPaint, 0, 0);
    return true;
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(wParam);
        return 0;
    case WM_TIMER:
        onTimer(wParam);
        return 0;
    case kAfterFirstPaint:
        afterFirstPaint();
        return 0;
    case kFlushKeys:
        onFlushKeys();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The load of the window: its controls, the clock, then the game's start-up, all
// before the window is first shown.
void MainWindow::onCreate()
{
    windows.opened();
    scoreDialogs.setOwner(window);
    screen.create(window, Form1::screen(), [this] { session.repaint(); });
    buildLabels();
    SetTimer(window, kKello, UINT(kStartInterval), nullptr);
    session.start();
}

// What nothing needs before the window is on the screen, done once it is: the icons
// of two more window classes, the About window's hidden owner and the probe of the
// program folder held the game window back by a few milliseconds under Wine.
// Whatever needs one of these first makes it itself.
void MainWindow::afterFirstPaint()
{
    windows.hiddenOwner();
    AboutWindow::registerClass(instance);
    HighScoreWindow::registerClass(instance);
    scores();
}

HighScores& MainWindow::scores()
{
    // Choosing the place probes the program folder with a file of its own.
    if (!highScores)
        highScores.emplace(HighScoreFile::placeAtStartUp(scoreFile), scoreFile, scoreDialogs);
    return *highScores;
}

void MainWindow::buildLabels()
{
    for (const FormLabel& layout : Form1::labels())
        labels.emplace_back(layout.name, addLabel(window, layout, fonts.forLabel(layout), scale));
}
void MainWindow::onCommand(WPARAM wParam)
{
    if (const std::optional<MenuCommand> command = MainMenu::commandFor(LOWORD(wParam)))
        session.command(*command);
}

void MainWindow::onTimer(WPARAM wParam)
{
    if (wParam == kKello)
        session.tick();
}

void MainWindow::flushKeysAfterWaitingInput()
{
    PostMessageW(window, kFlushKeys, 0, 0);
}

void MainWindow::onFlushKeys()
{
    // A posted message is taken before the input waiting behind it, so the repeats
    // that piled up while the game was busy are still in the queue: the ones of the
    // held key that come first are taken here, and fold into it.
    MSG waiting{};
    while (const std::optional<std::int16_t> held = session.heldKey()) {
        if (!PeekMessageW(&waiting, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE | PM_NOYIELD))
            break;
        if (!isOurs(waiting.hwnd) || !isAutoRepeat(waiting.lParam)
            || session.gameKey(virtualKey(waiting.wParam)) != held)
            break;
        PeekMessageW(&waiting, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE | PM_NOYIELD);
        session.key(virtualKey(waiting.wParam), true);
    }
    session.flushKeys();
}

void MainWindow::showAbout()
{
    about.show();
}

void MainWindow::closeMainWindow()
{
    DestroyWindow(window);
}

void MainWindow::onDestroy()
{
    // The clock goes with the window, so play stops; the other windows stay.
    KillTimer(window, kKello);
    session.close();
    scoreDialogs.setOwner(nullptr);
    window = nullptr;
    windows.closed();
}

bool MainWindow::isOurs(HWND target) const
{
    return window != nullptr && (target == window || IsChild(window, target));
}

bool MainWindow::preview(MSG& message)
{
    if (about.dialogMessage(message))
        return true;
    if (!isOurs(message.hwnd))
        return false;
    // Key preview: every key-down of this window, auto-repeats included, reaches the
    // game first, whichever control has the focus. Alt combinations come as system
    // keys and stay the menus' own; a shortcut (F2) is the accelerators', so only the
    // game's own keys go to the session, and no command runs twice.
    if (message.message == WM_KEYDOWN && session.isGameKey(virtualKey(message.wParam)))
        session.key(virtualKey(message.wParam), isAutoRepeat(message.lParam));
    return TranslateAcceleratorW(window, menu.accelerators(), &message) != 0;
}

void MainWindow::setLabel(std::string_view name, const std::string& text)
{
    for (const auto& [labelName, label] : labels) {
        if (labelName == name)
            setLabelText(label, toUtf16(text).c_str());
    }
}

void MainWindow::setClock(std::int16_t milliseconds)
{
    if (window != nullptr)
        SetTimer(window, kKello, UINT(milliseconds), nullptr);
}

void MainWindow::playSound(SoundEffect effect)
{
    sound.play(effect);
}

void MainWindow::clearHighScores()
{
    scores().clear();
}

}  // namespace kevora
