#include "high_score_window.h"

#include <QIcon>
#include <QLabel>

#include <string>

#include "high_score_texts.h"
#include "label_style.h"

namespace kevora {

namespace {
constexpr int kRowTop = 40;
constexpr int kRowStep = 32;
constexpr int kRowHeight = 25;
constexpr qreal kPoints = 14.25;
}  // namespace

HighScoreWindow::HighScoreWindow(const HighScoreTable& table)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(kHighscoreTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/exclamation_icon.png")));
    // Qt's geometry is the client area, which is what the layout gives.
    setGeometry(kLeft, kTop, kWidth, kHeight);

    const QFont regular = gameFont(kPoints);
    label1 = addLabel(this, {"Label1", QString::fromLatin1(kHighscoreTitle), {88, 0, 97, 33}, QColor(255, 0, 0),
                             gameFont(kPoints, QFont::Bold), Qt::AlignHCenter});

    for (int index = 0; index < HighScoreTable::kRanks; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const int top = kRowTop + index * kRowStep;
        const HighScoreTable::Entry& entry = table.entry(index + 1);
        const std::string rank = std::to_string(index + 1);
        label2[at] = addLabel(this, {("Label2_" + std::to_string(index)).c_str(), QString::fromStdString(rank + "."),
                                     {8, top, 17, kRowHeight}, std::nullopt, regular, Qt::AlignLeft});
        nme[at] = addLabel(this, {("nme" + rank).c_str(), QString::fromStdString(entry.name),
                                  {32, top, 113, kRowHeight}, std::nullopt, regular, Qt::AlignLeft});
        num[at] = addLabel(this, {("num" + rank).c_str(), QString::number(entry.score), {160, top, 105, kRowHeight},
                                  std::nullopt, regular, Qt::AlignHCenter});
        // A screen reader reads each entry as its name and its text as the value.
        nme[at]->setAccessibleName(QStringLiteral("Name, rank %1").arg(index + 1));
        num[at]->setAccessibleName(QStringLiteral("Score, rank %1").arg(index + 1));
    }
}

QLabel* HighScoreWindow::title() const
{
    return label1;
}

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
