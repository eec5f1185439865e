/*
 * Builds the window that lists a high-score table: a red bold title above one row for each rank,
 * with its number, name and score. The constructor does all the work and puts the values into
 * label text, so nothing here changes an open window when the table changes. The accessors hand
 * out the labels, which belong to the window as their Qt parent and go with it.
 */
#include "high_score_window.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>

namespace kevora {

namespace {

constexpr int kRowTop = 40;
constexpr int kRowStep = 32;
constexpr int kRowHeight = 25;
constexpr double kPointSize = 14.25;

QFont labelFont(bool bold)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(kPointSize);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QRect& place,
                  Qt::Alignment alignment, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(labelFont(false));
    // Opaque in the window's own colour, as every label of the game.
    label->setAutoFillBackground(true);
    // Names can hold any characters: as plain text, one with angle brackets shows them instead of
    // being taken for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

HighScoreWindow::HighScoreWindow(const HighScoreTable& table)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Closing deletes the window, so it has to be created with new, and a plain pointer kept to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Comic Neue stands in where the original face is not installed; adding the
    // same substitute again changes nothing.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    setWindowTitle(QStringLiteral("Highscore"));
    setWindowIcon(QIcon(QStringLiteral(":/scores/exclamation_icon.png")));
    // Qt's geometry is the client area, which is what the layout gives.
    setGeometry(kLeft, kTop, kWidth, kHeight);

    label1 = makeLabel(this, QStringLiteral("Label1"), QRect(88, 0, 97, 33), Qt::AlignHCenter,
                       QStringLiteral("Highscore"));
    label1->setFont(labelFont(true));
    // Changing a copy of the palette turns the text red for this label alone and keeps its other
    // colours.
    QPalette red = label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label1->setPalette(red);

    for (int index = 0; index < HighScoreTable::kRanks; ++index) {
        const auto at = static_cast<std::size_t>(index);
        // Index 2 is rank 3: its row starts at 40 + 2 * 32 = 104 and is 25 high, which leaves 7
        // pixels before the next row at 136.
        const int top = kRowTop + index * kRowStep;
        const HighScoreTable::Entry& entry = table.entry(index + 1);
        label2[at] = makeLabel(this, QStringLiteral("Label2_%1").arg(index), QRect(8, top, 17, kRowHeight),
                               Qt::AlignLeft, QStringLiteral("%1.").arg(index + 1));
        nme[at] = makeLabel(this, QStringLiteral("nme%1").arg(index + 1), QRect(32, top, 113, kRowHeight),
                            Qt::AlignLeft, entry.name);
        num[at] = makeLabel(this, QStringLiteral("num%1").arg(index + 1), QRect(160, top, 105, kRowHeight),
                            Qt::AlignHCenter, QString::number(entry.score));
        // A screen reader reads each entry as its name and its text as the value.
        nme[at]->setAccessibleName(QStringLiteral("Name, rank %1").arg(index + 1));
        num[at]->setAccessibleName(QStringLiteral("Score, rank %1").arg(index + 1));
    }
}

QLabel* HighScoreWindow::title() const
{
    return label1;
}

// The index here and in the two accessors below counts from 0, so rank 1 is at index 0.
QLabel* HighScoreWindow::rankLabel(int index) const
{
    return label2.at(static_cast<std::size_t>(index));
}

QLabel* HighScoreWindow::nameLabel(int index) const
{
    return nme.at(static_cast<std::size_t>(index));
}

QLabel* HighScoreWindow::scoreLabel(int index) const
{
    return num.at(static_cast<std::size_t>(index));
}

}  // namespace kevora
