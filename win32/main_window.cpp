#include "main_window.h"

#include <string>

#include "label_style.h"
#include "label_texts.h"
#include "program_folder.h"
#include "resource_ids.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraMain";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr RECT kClientArea{165, 123, 165 + 369, 123 + 368};
constexpr int kScreenLeft = 8;
constexpr int kScreenTop = 8;
constexpr UINT_PTR kKello = 1;
constexpr UINT kAfterFirstPaint = WM_APP;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

std::wstring widened(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

std::wstring widened(const std::string& text)
{
    return widened(text.c_str());
}
}  // namespace

bool MainWindow::registerClass(HINSTANCE instance)
{
    return registerWindowClass(instance, kClassName, &MainWindow::windowProc,
                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), loadIcon(instance, IDI_KEVORA, false),
                               loadIcon(instance, IDI_KEVORA, true))
        && PlayfieldSurface::registerClass(instance);
}

MainWindow::MainWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface,
                       OpenWindows& windows, RandomSource* random)
    : instance(instance), scale(scale), windows(windows), game(*this, random != nullptr ? *random : clockRandom),
      sound(programFolder()), screen(instance, scale), about(instance, scale, typeface, windows),
      scoreWindow(instance, scale, typeface, windows), scoreDialogs(instance, scoreWindow),
      logoFont(typeface.font(63, false, scale)),
      smallFont(typeface.font(51, false, scale)), messageFont(typeface.font(72, true, scale)),
      accelerators(LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCELERATORS)))
{
}

bool MainWindow::open(int showCommand)
{
    const RECT frame = windowRectForClient(scale.pixels(kClientArea.left), scale.pixels(kClientArea.top),
                                           scale.pixels(kClientArea.right - kClientArea.left),
                                           scale.pixels(kClientArea.bottom - kClientArea.top), kStyle, 0, true);
    HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAIN_MENU));
    CreateWindowExW(0, kClassName, L"Kevora", kStyle, frame.left, frame.top, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, menu, instance, this);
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

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MainWindow* main = windowOwner<MainWindow>(window, message, lParam);
    if (main == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return main->handleMessage(message, wParam, lParam);
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(wParam);
        return 0;
    case WM_TIMER:
        onTimer(wParam);
        return 0;
    case kAfterFirstPaint:
        afterFirstPaint();
        return 0;
    case WM_CTLCOLORSTATIC:
        return labelColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
        onDestroy();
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
    screen.create(window, kScreenLeft, kScreenTop, [this] { repaintPlayfield(); });
    buildLabels();
    SetTimer(window, kKello, interval, nullptr);
    runRules([this] { game.startUp(); });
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
    addLabel(window, {L"KE", 248, 16, 33, 25, kRed, logoFont.get(), false}, scale);
    addLabel(window, {L"VORA", 280, 16, 65, 25, kGreen, logoFont.get(), false}, scale);
    addLabel(window, {L"SCORE:", 264, 112, 89, 25, kYellow, smallFont.get(), true}, scale);
    scr = addLabel(window, {L"", 264, 144, 89, 25, kYellow, smallFont.get(), true}, scale);
    psLabel = addLabel(window, {L"", 248, 184, 105, 25, kRed, logoFont.get(), true}, scale);
    viesti = addLabel(window, {L"", 240, 232, 121, 33, std::nullopt, messageFont.get(), true}, scale);
    viesti2 = addLabel(window, {L"", 240, 264, 121, 33, std::nullopt, messageFont.get(), true}, scale);
}

void MainWindow::onCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDM_NEW: runRules([this] { game.newGame(); }); break;
    case IDM_TGLLESND: runRules([this] { game.toggleSound(); }); break;
    case IDM_ABOUT: about.show(); break;
    case IDM_EXT: DestroyWindow(window); break;
    case IDM_SHW: showHighScoreWindow(); break;
    case IDM_CLRHGH: clearHighScores(); break;
    default: break;
    }
}

void MainWindow::onTimer(WPARAM wParam)
{
    if (wParam == kKello)
        runRules([this] { game.tick(); });
}

void MainWindow::onDestroy()
{
    // The clock goes with the window, so play stops; the other windows stay.
    KillTimer(window, kKello);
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
    // keys and stay the menus' own.
    if (message.message == WM_KEYDOWN)
        runRules([this, code = std::int16_t(message.wParam)] { game.keyDown(code); });
    return TranslateAcceleratorW(window, accelerators, &message) != 0;
}

void MainWindow::repaintPlayfield()
{
    game.paivita();
    screen.laitapalikat(game.state);
}

void MainWindow::runRules(const std::function<void()>& procedure)
{
    if (inRules)
        return;
    inRules = true;
    procedure();
    inRules = false;
}

void MainWindow::tyhjenna(const GameState& state)
{
    screen.tyhjenna(state);
}

void MainWindow::laitapalikat(const GameState& state)
{
    screen.laitapalikat(state);
}

void MainWindow::drawBoard(const GameState& state)
{
    screen.drawBoard(state);
}

void MainWindow::scoreLabel(const GameState& state)
{
    setLabelText(scr, widened(scoreText(state.score)).c_str());
}

void MainWindow::pauseLabel(bool shown)
{
    setLabelText(psLabel, shown ? widened(kPausedText).c_str() : L"");
}

void MainWindow::gameOverLabels(bool shown)
{
    setLabelText(viesti, shown ? widened(kGameText).c_str() : L"");
    setLabelText(viesti2, shown ? widened(kOverText).c_str() : L"");
}

void MainWindow::tickInterval(std::int16_t milliseconds)
{
    // Setting the clock starts its count again, so only a new speed does that.
    if (window == nullptr || UINT(milliseconds) == interval)
        return;
    interval = UINT(milliseconds);
    SetTimer(window, kKello, interval, nullptr);
}

void MainWindow::playSound(SoundEffect effect)
{
    sound.play(effect);
}

void MainWindow::highScoreUpdate(const GameState& state)
{
    // The name prompt is modal over this window: no key or menu command reaches the
    // game until it is answered, and the ticks its message loop lets through are
    // dropped by the guard, since this runs inside a tick.
    scores().update(std::int64_t(state.score));
}

void MainWindow::showHighScoreWindow()
{
    scores().show();
}

void MainWindow::clearHighScores()
{
    scores().clear();
}

}  // namespace kevora
