#include "about_window.h"

#include <QPushButton>

#include "form2.h"
#include "form_widgets.h"
#include "task_bar_hint.h"

namespace kevora {

AboutWindow::AboutWindow() : QWidget(nullptr, formWindowFlags(Form2::window()))
{
    const WindowLayout layout = Form2::window();
    setObjectName(qText(layout.name));
    setWindowTitle(qText(layout.title));
    setWindowIcon(formIcon(layout.icon));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window keeps out of the task bar, but Qt would not let it keep the
    // program running; this one must, once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setGeometry(clientArea(layout));
    setFixedSize(clientArea(layout).size());

    for (const FormLabel& label : Form2::labels())
        addFormLabel(this, label);

    const Form2::Button button = Form2::command1();
    command1 = new QPushButton(qText(button.text), this);
    command1->setObjectName(qText(button.name));
    command1->setGeometry(qRect(button.rect));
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
