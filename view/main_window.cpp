#include "main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>

#include <optional>
#include <utility>

#include "form1.h"
#include "form_widgets.h"
#include "named_label_accessible.h"

namespace kevora {

namespace {
// Qt's keys as virtual-key codes, whichever the game binds: letters, digits and Space
// are the same numbers in both, the named keys come by this small table. Alt with a
// key belongs to the menus' access keys.
std::optional<std::int16_t> virtualKey(const QKeyEvent& event)
{
    if (event.modifiers() & Qt::AltModifier)
        return std::nullopt;
    const int qtKey = event.key();
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || qtKey == Qt::Key_Space)
        return static_cast<std::int16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<std::int16_t>(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return std::nullopt;
    }
}
}  // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr, formWindowFlags(Form1::window())), session(*this, clockRandom, *this), sound(QString()),
      scoreDialogs(this, &askName, &showFailureMessage),
      highScores(HighScoreFile::placeAtStartUp(), scoreFile, scoreDialogs)
{
    build();
}

MainWindow::MainWindow(Options options)
    : QMainWindow(nullptr, formWindowFlags(Form1::window())), session(*this, options.colours, *this),
      sound(options.soundFolder),
      scoreDialogs(this, std::move(options.scores.asker), std::move(options.scores.reporter)),
      highScores(std::move(options.scores.place), scoreFile, scoreDialogs)
{
    build();
}

void MainWindow::build()
{
    const WindowLayout layout = Form1::window();
    const QRect clientRect = clientArea(layout);
    setObjectName(qText(layout.name));
    QAccessible::installFactory(&NamedLabelAccessible::create);
    setWindowTitle(qText(layout.title));
    setWindowIcon(formIcon(layout.icon));

    client = new QWidget(this);
    client->setFixedSize(clientRect.size());
    setCentralWidget(client);
    screen = new PlayfieldSurface(client);
    screen->setObjectName(QStringLiteral("screen"));
    screen->move(Form1::screen().left, Form1::screen().top);
    buildLabels(client);
    buildMenus();

    // The menu bar sits above the client area, so the window grows by its height
    // and starts that much higher.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(clientRect.adjusted(0, -menuHeight, 0, 0));
    setFixedSize(size());

    // Every key reaches the game before any control sees it, and every paint of
    // the client area starts with the repaint handler.
    qApp->installEventFilter(this);

    kello.setObjectName(QStringLiteral("kello"));
    // A coarse timer may fire up to a twentieth of its interval early or late, and
    // snaps a one-second tick to whole seconds; the game's speed is its interval.
    kello.setTimerType(Qt::PreciseTimer);
    connect(&kello, &QTimer::timeout, this, &MainWindow::runTick);
    kello.start(kStartInterval);
    session.start();
    screen->setFocus();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // The high-score window has no parent, so that it can stay open after this one
    // closes; a close only schedules its deletion, which no event loop runs once
    // the program is ending, so it goes with the game that opened it.
    delete scoreDialogs.window();
}

void MainWindow::buildLabels(QWidget* parent)
{
    for (const FormLabel& layout : Form1::labels())
        addFormLabel(parent, layout);
    // What a screen reader calls the labels that show the state; their text is read as the value.
    const std::pair<const char*, const char*> spoken[] = {{Form1::kScr, "Score"},
                                                          {Form1::kPsLabel, "Pause"},
                                                          {Form1::kViesti, "Game over"},
                                                          {Form1::kViesti2, "Game over, second line"}};
    for (const auto& [name, spokenName] : spoken)
        label(name)->setAccessibleName(QString::fromLatin1(spokenName));
}

QLabel* MainWindow::label(std::string_view name) const
{
    return client->findChild<QLabel*>(qText(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::buildMenus()
{
    for (const Menu& menu : mainMenus()) {
        QMenu* shown = menuBar()->addMenu(qText(menu.caption));
        shown->setObjectName(qText(menu.name));
        for (const MenuItem& item : menu.items) {
            QAction* action = shown->addAction(qText(item.caption));
            action->setObjectName(qText(item.name));
            action->setShortcut(keySequence(item.shortcut));
            connect(action, &QAction::triggered, this, [this, command = item.command] { session.command(command); });
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == client) {
        repaintPlayfield();
        // Once the first picture is drawn, SDL loads beside the game, so neither the
        // start nor the first sound waits for its libraries.
        sound.prepare();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // Keys for another window (the About window, an open menu) are not the game's.
    if (static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // Only the game's own keys: a menu shortcut (F2) is its QAction's, which Qt runs
    // before the key would reach here, and must not run a second time.
    const std::optional<std::int16_t> code = virtualKey(*press);
    if (!code || !session.isGameKey(*code))
        return false;
    return session.key(*code, press->isAutoRepeat());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    kello.stop();
    session.close();
    event->accept();
}

void MainWindow::repaintPlayfield()
{
    session.repaint();
}

void MainWindow::runTick()
{
    session.tick();
}

void MainWindow::closeMainWindow()
{
    close();
}

void MainWindow::flushKeysAfterWaitingInput()
{
    // A queued call runs only once the input that is already waiting has been
    // delivered, so the repeats that piled up meanwhile all find the held one.
    QMetaObject::invokeMethod(this, [this] { session.flushKeys(); }, Qt::QueuedConnection);
}

void MainWindow::showAbout()
{
    if (!about) {
        about = new AboutWindow;
        about->show();
    }
    // A window manager need not give a new tool window the focus, and the keys
    // must stop steering the piece as soon as the window is up.
    about->raise();
    about->activateWindow();
}

void MainWindow::setLabel(std::string_view name, const std::string& text)
{
    label(name)->setText(QString::fromStdString(text));
}

void MainWindow::setClock(std::int16_t milliseconds)
{
    kello.setInterval(milliseconds);
}

void MainWindow::playSound(SoundEffect effect)
{
    sound.play(effect);
}

void MainWindow::clearHighScores()
{
    highScores.clear();
}

}  // namespace kevora
