#include "about_window.h"

#include <QIcon>
#include <QPushButton>

#include "label_style.h"
#include "task_bar_hint.h"

namespace kevora {

namespace {
constexpr QRect kClientArea{185, 161, 296, 127};
}

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About KVR"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/exclamation_icon.png")));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window keeps out of the task bar, but Qt would not let it keep the
    // program running; this one must, once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setGeometry(kClientArea);
    setFixedSize(kClientArea.size());

    const QFont logo = gameFont(15.75);
    addLabel(this, {"Label1_0", QStringLiteral("KE"), {96, 8, 33, 25}, QColor(255, 0, 0), logo, Qt::AlignLeft});
    addLabel(this, {"Label1_1", QStringLiteral("VORA"), {128, 8, 65, 25}, QColor(0, 255, 0), logo, Qt::AlignLeft});
    addLabel(this, {"Label2", QStringLiteral("Version 1.0"), {96, 40, 105, 17}, std::nullopt, gameFont(9.75),
                    Qt::AlignLeft});

    command1 = new QPushButton(QStringLiteral("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(112, 96, 49, 25);
    // Neither default nor cancel: Enter presses it only because it has the focus,
    // as a focused button takes Enter, and Esc leaves the window open.
    command1->setAutoDefault(true);
    command1->setDefault(false);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);
    setFocusProxy(command1);
    command1->setFocus();
    // A tool window has no button in the task bar, but on X11 only when it asks.
    keepOutOfTheTaskBar(*this);
}

}  // namespace kevora
