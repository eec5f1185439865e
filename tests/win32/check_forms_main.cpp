// Holds the open windows of a running Windows game against the windows' table,
// from outside the game: each window's title, client area and place, and frame;
// every label of the table a static control of the window's at its place, with its
// text (where the table gives one) and alignment, and no other static control;
// About's button. Prints one line for each difference, then PASS or FAIL.
//   kevora-check-forms
#include <windows.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "utf16_text.h"

namespace {

using namespace kevora;

// What differs, told as it is found and counted.
class Differences {
public:
    // Each call prints its line at once and raises the count, which is what later decides the
    // verdict and the exit status.
    void differ(const std::string& what)
    {
        std::printf("differs: %s\n", what.c_str());
        ++count;
    }
    bool none() const { return count == 0; }

private:
    int count = 0;
};

// The buffer has one place more than the reported length, because GetWindowTextW counts the
// closing null in the size it is given but not in the length it returns. A five-letter title gets
// six places and is cut back to five; an empty one is cut to nothing.
std::string textOf(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return toUtf8(text);
}

std::string classOf(HWND window)
{
    // A class name past 63 characters is cut short, and a failed call leaves the name empty, which
    // matches no class asked for.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return toUtf8(name);
}

RECT placeInParent(HWND child, HWND parent)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    // GetWindowRect answers in screen coordinates, while the table places controls within the
    // window. The rectangle is converted as two points: with the parent's client area starting at
    // 100, 200 on the screen, a corner at 110, 230 becomes 10, 30.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// All four edges are compared, so a control of the wrong size is as much out of place as one that
// has moved.
bool at(const RECT& rect, const Rect& wanted)
{
    return rect.left == wanted.left && rect.top == wanted.top && rect.right == wanted.right()
        && rect.bottom == wanted.bottom();
}

// Only direct children are walked, not their own children. Class names are compared without regard
// to case, as Windows itself treats them.
std::vector<HWND> childrenOfClass(HWND parent, const char* className)
{
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_stricmp(classOf(child).c_str(), className) == 0)
            found.push_back(child);
    }
    return found;
}

void checkWindow(Differences& report, HWND window, const WindowLayout& layout)
{
    const std::string name(layout.name);
    if (textOf(window) != layout.title)
        report.differ(name + " is titled \"" + textOf(window) + "\"");
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height. Adding
    // the origin gives screen edges: 300 x 200 at 40, 50 is held against 40, 50, 340, 250.
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    if (!at(RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}, layout.client))
        report.differ(name + "'s client area is " + std::to_string(client.right) + " x " + std::to_string(client.bottom)
                      + " at " + std::to_string(origin.x) + ", " + std::to_string(origin.y));
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // The masked style is turned into a yes or no before comparing, since a set bit is not the
    // value 1. Any border but the sizable one must lack the thick frame.
    if (((style & WS_THICKFRAME) != 0) != (layout.border == Border::Sizable))
        report.differ(name + "'s frame is " + ((style & WS_THICKFRAME) != 0 ? "sizable" : "fixed"));
    if (((style & WS_MINIMIZEBOX) != 0) != layout.boxes.minimize)
        report.differ(name + "'s minimize box");
    if (((style & WS_MAXIMIZEBOX) != 0) != layout.boxes.maximize)
        report.differ(name + "'s maximize box");
    if (((style & WS_SYSMENU) != 0) != layout.boxes.systemMenu)
        report.differ(name + "'s system menu");
}

void checkLabels(Differences& report, HWND window, const std::string& formName, std::span<const FormLabel> labels)
{
    const std::vector<HWND> statics = childrenOfClass(window, "Static");
    // This count is what catches a static control at no label's place; the loop below looks only
    // where the table has labels.
    if (statics.size() != labels.size())
        report.differ(formName + " has " + std::to_string(statics.size()) + " labels, not "
                      + std::to_string(labels.size()));
    for (const FormLabel& label : labels) {
        const std::string name = formName + " " + std::string(label.name);
        int found = 0;
        for (HWND control : statics) {
            // Controls are matched by place, not by text, so a label with the wrong words is
            // reported as misread rather than missing.
            if (!at(placeInParent(control, window), label.rect))
                continue;
            ++found;
            if (!label.text.empty() && textOf(control) != label.text)
                report.differ(name + " reads \"" + textOf(control) + "\"");
            // The low style bits hold one number, not separate flags, so the whole field is
            // compared: SS_ICON is 3 and would pass a test for the SS_CENTER bit, 1.
            const bool centred = (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_CENTER;
            if (centred != (label.alignment == Alignment::Centred))
                report.differ(name + (centred ? " is centred" : " is not centred"));
        }
        // None means the label is missing or moved; two or more means controls lie on top of each
        // other.
        if (found != 1)
            report.differ(name + ": " + std::to_string(found) + " labels at its place");
    }
}

void checkCommand1(Differences& report, HWND about)
{
    const Form2::Button button = Form2::command1();
    const std::vector<HWND> buttons = childrenOfClass(about, "Button");
    // The checks below use the first button, so any other count ends here.
    if (buttons.size() != 1) {
        report.differ("About has " + std::to_string(buttons.size()) + " buttons");
        return;
    }
    if (textOf(buttons[0]) != button.text)
        report.differ(std::string(button.name) + " reads \"" + textOf(buttons[0]) + "\"");
    if (!at(placeInParent(buttons[0], about), button.rect))
        report.differ(std::string(button.name) + " is not at its place");
}

HWND windowOf(Differences& report, const wchar_t* className, const WindowLayout& layout)
{
    // Class and title must both match, but FindWindowW ignores case in the title; checkWindow's
    // exact comparison still finds a difference there.
    HWND window = FindWindowW(className, toUtf16(layout.title).c_str());
    if (window == nullptr)
        report.differ("no open " + std::string(layout.name));
    return window;
}

}  // namespace

// A window that is not open counts as a difference, so all three must be open for a PASS.
int wmain()
{
    Differences report;
    if (HWND main = windowOf(report, L"KevoraMain", Form1::window())) {
        checkWindow(report, main, Form1::window());
        checkLabels(report, main, "Form1", Form1::labels());
    }
    if (HWND about = windowOf(report, L"KevoraAbout", Form2::window())) {
        checkWindow(report, about, Form2::window());
        checkLabels(report, about, "Form2", Form2::labels());
        checkCommand1(report, about);
    }
    if (HWND table = windowOf(report, L"KevoraHighscore", Form3::window())) {
        checkWindow(report, table, Form3::window());
        checkLabels(report, table, "Form3", Form3::labels());
    }
    std::puts(report.none() ? "PASS" : "FAIL");
    return report.none() ? 0 : 1;
}
