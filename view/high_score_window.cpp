/*
 * Builds all the labels once, in the constructor, and keeps pointers to them for the accessors.
 * The labels are children of the window, so Qt deletes them with it.
 */
#include "high_score_window.h"

#include <QLabel>

#include "form3.h"
#include "form_widgets.h"

namespace kevora {

HighScoreWindow::HighScoreWindow(const HighScoreTable& table)
    : QWidget(nullptr, formWindowFlags(Form3::window()))
{
    const WindowLayout layout = Form3::window();
    setObjectName(qText(layout.name));
    // A pointer kept to this window dangles after a close unless it notices the deletion, as
    // QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qText(layout.title));
    setWindowIcon(formIcon(layout.icon));
    // Qt's geometry is the client area, which is what the layout gives.
    setGeometry(clientArea(layout));

    label1 = addFormLabel(this, Form3::title());
    for (int index = 0; index < Form3::kRows; ++index) {
        const auto at = static_cast<std::size_t>(index);
        // Rows count from 0 and ranks from 1: index 0 shows entry(1) and is announced as rank 1.
        const HighScoreTable::Entry& entry = table.entry(index + 1);
        const Form3::Row row = Form3::row(index);
        label2[at] = addFormLabel(this, row.rank);
        nme[at] = addFormLabel(this, row.name);
        num[at] = addFormLabel(this, row.score);
        // Replaces the text from the layout, which addFormLabel has already put in.
        nme[at]->setText(QString::fromStdString(entry.name));
        num[at]->setText(QString::number(entry.score));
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
    // at() throws for an index out of range; a negative one becomes a huge size_t and throws too.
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
