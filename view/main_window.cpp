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
#include "key_codes.h"
#include "named_label_accessible.h"

namespace kevora {

namespace {
// The one table of the game's keys: Qt's key codes as the game's. Alt with a letter
// belongs to the menus' access keys; F2 is its menu item's own shortcut.
std::optional<std::int16_t> gameKey(const QKeyEvent& event)
{
    if (event.modifiers() & Qt::AltModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_P: return key::P;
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
    const std::optional<std::int16_t> code = gameKey(*press);
    if (!code)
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
