#include "label_style.h"

#include <QFontDatabase>

namespace kevora {

namespace {
const QString kFamily = QStringLiteral("Comic Sans MS");
}

QFont gameFont(qreal points, QFont::Weight weight)
{
    if (!QFontDatabase::families().contains(kFamily) && QFont::substitutes(kFamily).isEmpty())
        QFont::insertSubstitution(kFamily, QStringLiteral("Comic Neue"));
    QFont font(kFamily);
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
    label->setTextFormat(Qt::PlainText);
    if (layout.colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *layout.colour);
        label->setPalette(palette);
    }
    return label;
}

}  // namespace kevora
