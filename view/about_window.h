#pragma once

#include <QWidget>

class QPushButton;

namespace kevora {

// `Form2`, the About window: a small fixed window of its own, apart from the main
// window, closed by its OK button or its close box and deleted when it closes.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    AboutWindow();

    QPushButton* okButton() const { return command1; }

private:
    QPushButton* command1 = nullptr;
};

}  // namespace kevora
