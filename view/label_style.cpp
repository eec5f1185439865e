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

QLabel* addLabel(QWidget* parent, const LabelSpec& spec)
{
    auto* label = new QLabel(spec.text, parent);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setGeometry(spec.geometry);
    label->setFont(spec.font);
    label->setAlignment(spec.alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextFormat(Qt::PlainText);
    if (spec.colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *spec.colour);
        label->setPalette(palette);
    }
    return label;
}

}  // namespace kevora
