#pragma once

#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

#include "form_label.h"
#include "menus.h"
#include "window_layout.h"

namespace kevora {

// A label of the windows' table (forms/) as a QLabel of parent, named as the table
// names it. A label without a colour of its own takes the button-text colour of
// parent's palette.
QLabel* addFormLabel(QWidget* parent, const FormLabel& label);

// The table's strings are UTF-8.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QRect qRect(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// The client area of a window of the table, on the screen.
inline QRect clientArea(const WindowLayout& window)
{
    return qRect(window.client);
}

QKeySequence keySequence(Shortcut shortcut);

// The window's flags from the table's boxes: a title bar always, with a close box
// and the boxes the table gives. A window kept out of the task bar is a tool window.
// The frame's fixed size is the window's own fixed size, set where it is made.
Qt::WindowFlags formWindowFlags(const WindowLayout& window);

// The window's icon, from the game's resources.
QIcon formIcon(FormIcon icon);

}  // namespace kevora
