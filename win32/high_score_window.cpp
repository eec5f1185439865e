/*
 * Shows the high scores in a window of their own, as a copy of the table taken at opening. open()
 * creates the window, and onCreate() builds the labels during that call, so fill() finds their
 * handles in nme and num. onDestroy() clears the handles, which is how raise() knows that no
 * window is open.
 */
#include "high_score_window.h"

#include <string>

#include "form_window.h"
#include "label_style.h"
#include "utf16_text.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraHighscore";
}  // namespace

bool HighScoreWindow::registerClass(HINSTANCE instance)
{
    return registerFormClass(instance, kClassName, &formWindowProc<HighScoreWindow>, Form3::window().icon);
}

HighScoreWindow::HighScoreWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface,
                                 OpenWindows& windows)
    : instance(instance), scale(scale), windows(windows), fonts(typeface, scale)
{
}

bool HighScoreWindow::raise()
{
    if (window == nullptr)
        return false;
    bringFormWindowToFront(window);
    return true;
}

void HighScoreWindow::open(const HighScoreTable& table)
{
    registerClass(instance);
    createFormWindow(instance, kClassName, Form3::window(), scale, nullptr, nullptr, this);
    // The outcome is read from window, which attach() sets; null means there are no labels to
    // fill.
    if (window == nullptr)
        return;
    fill(table);
    showFormWindow(window);
}

void HighScoreWindow::onCreate()
{
    // Pairs with closed() in onDestroy(): the count of open windows decides when the program
    // quits.
    windows.opened();
    const FormLabel title = Form3::title();
    addLabel(window, title, fonts.forLabel(title), scale);
    for (std::size_t index = 0; index < nme.size(); ++index) {
        const Form3::Row row = Form3::row(int(index));
        addLabel(window, row.rank, fonts.forLabel(row.rank), scale);
        nme[index] = addLabel(window, row.name, fonts.forLabel(row.name), scale);
        num[index] = addLabel(window, row.score, fonts.forLabel(row.score), scale);
    }
}

void HighScoreWindow::fill(const HighScoreTable& table)
{
    for (std::size_t rank = 0; rank < nme.size(); ++rank) {
        // Table ranks count from 1 and rows from 0, so row 0 shows entry(1).
        const HighScoreTable::Entry& entry = table.entry(int(rank) + 1);
        setLabelText(nme[rank], toUtf16(entry.name).c_str());
        setLabelText(num[rank], std::to_wstring(entry.score).c_str());
    }
}

void HighScoreWindow::onDestroy()
{
    window = nullptr;
    nme = {};
    num = {};
    windows.closed();
}

}  // namespace kevora
