#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <optional>

namespace kevora {

// The labels' typeface: "Comic Sans MS" where it is installed, else Comic Neue,
// else the default sans.
QFont gameFont(qreal points, QFont::Weight weight = QFont::Normal);

// Where a label sits and how it looks: its object name, first text, place and size
// in the client area, colour, font and alignment.
struct LabelLayout {
    const char* name;
    QString text;
    QRect geometry;
    std::optional<QColor> colour;  // nothing: the palette's own text colour
    QFont font;
    Qt::Alignment alignment;
};

// A borderless label with an opaque background in the window's own colour, so an
// empty one cannot be seen. Labels never take the keyboard focus.
QLabel* addLabel(QWidget* parent, const LabelLayout& layout);

}  // namespace kevora
