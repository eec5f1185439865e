/*
 * Makes the game's fonts and its labels, with every setting taken from the caller's layout or
 * fixed here.
 */
#include "label_style.h"

#include <QFontDatabase>

#include "typeface.h"

namespace kevora {

QFont gameFont(qreal points, QFont::Weight weight)
{
    const QString family = QString::fromLatin1(Typeface::kFamily);
    // Substitutions hold for the whole program, so one is added only if none is there yet; later
    // calls find it.
    if (!QFontDatabase::families().contains(family) && QFont::substitutes(family).isEmpty())
        QFont::insertSubstitution(family, QString::fromLatin1(Typeface::kSubstitute));
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QLabel* addLabel(QWidget* parent, const LabelLayout& layout)
{
    auto* label = new QLabel(layout.text, parent);
    label->setObjectName(QString::fromLatin1(layout.name));
    label->setGeometry(layout.geometry);
    label->setFont(layout.font);
    label->setAlignment(layout.alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    // Without this Qt guesses the format, and a text such as "<b>Al</b>" would lose its tags and
    // turn bold.
    label->setTextFormat(Qt::PlainText);
    if (layout.colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *layout.colour);
        label->setPalette(palette);
    }
    return label;
}

}  // namespace kevora
