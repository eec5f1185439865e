#pragma once

#include <QWidget>

#include <array>

#include "form3.h"
#include "high_score_table.h"

class QLabel;

namespace kevora {

// `Form3`: the four entries under a red title. It shows the table it was given when
// it was made and never refreshes; closing it destroys it.
class HighScoreWindow : public QWidget {
    Q_OBJECT

public:
    // No parent: the window lives apart from the main window and may stay open
    // after the main window has closed.
    explicit HighScoreWindow(const HighScoreTable& table);

    QLabel* title() const;
    // index 0 to 3 for ranks 1 to 4
    QLabel* rankLabel(int index) const;
    QLabel* nameLabel(int index) const;
    QLabel* scoreLabel(int index) const;

private:
    QLabel* label1 = nullptr;
    std::array<QLabel*, Form3::kRows> label2{};
    std::array<QLabel*, Form3::kRows> nme{};
    std::array<QLabel*, Form3::kRows> num{};
};

}  // namespace kevora
