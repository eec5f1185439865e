#include "main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include <optional>
#include <utility>

#include "key_codes.h"
#include "label_style.h"
#include "label_texts.h"
#include "named_label_accessible.h"

namespace kevora {

namespace {
constexpr QPoint kClientOrigin{165, 123};
constexpr QSize kClientSize{369, 368};
constexpr QPoint kScreenOrigin{8, 8};
constexpr int kStartInterval = 1000;
// Title, system menu, minimise and close, and no maximise: the window has one size.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

std::optional<std::int16_t> gameKey(const QKeyEvent& event)
{
    // Alt with a letter belongs to the menus' access keys.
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
    : QMainWindow(nullptr, kFrame), theGame(*this, clockRandom), sound(QString()),
      scoreWidgets(this, &askName, &showFailureMessage),
      highScores(HighScoreFile::placeAtStartUp(), scoreFile, scoreWidgets)
{
    build();
}

MainWindow::MainWindow(Options options)
    : QMainWindow(nullptr, kFrame), theGame(*this, options.colours), sound(options.soundFolder),
      scoreWidgets(this, std::move(options.scores.asker), std::move(options.scores.reporter)),
      highScores(std::move(options.scores.place), scoreFile, scoreWidgets)
{
    build();
}

void MainWindow::build()
{
    setObjectName(QStringLiteral("Form1"));
    QAccessible::installFactory(&NamedLabelAccessible::create);
    setWindowTitle(QStringLiteral("Kevora"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kvr_icon.png")));

    client = new QWidget(this);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);
    screen = new PlayfieldSurface(client);
    screen->setObjectName(QStringLiteral("screen"));
    screen->move(kScreenOrigin);
    buildLabels(client);
    buildMenus();

    // The menu bar sits above the client area, so the window grows by its height
    // and starts that much higher.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(QRect(kClientOrigin - QPoint(0, menuHeight), kClientSize + QSize(0, menuHeight)));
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
    theGame.startUp();
    screen->setFocus();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // The high-score window has no parent, so that it can stay open after this one
    // closes; a close only schedules its deletion, which no event loop runs once
    // the program is ending, so it goes with the game that opened it.
    delete scoreWidgets.window();
}

void MainWindow::buildLabels(QWidget* parent)
{
    const QFont logo = gameFont(15.75);
    const QFont small = gameFont(12.75);
    const QFont message = gameFont(18, QFont::Bold);
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    const QColor yellow(255, 255, 0);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    addLabel(parent, {"Label1_0", QStringLiteral("KE"), {248, 16, 33, 25}, red, logo, Qt::AlignLeft});
    addLabel(parent, {"Label1_1", QStringLiteral("VORA"), {280, 16, 65, 25}, green, logo, Qt::AlignLeft});
    addLabel(parent, {"Label2", QStringLiteral("SCORE:"), {264, 112, 89, 25}, yellow, small, Qt::AlignHCenter});
    scr = addLabel(parent, {"Scr", QString(), {264, 144, 89, 25}, yellow, small, Qt::AlignHCenter});
    psLabel = addLabel(parent, {"psLabel", QString(), {248, 184, 105, 25}, red, logo, Qt::AlignHCenter});
    viesti = addLabel(parent, {"viesti", QString(), {240, 232, 121, 33}, buttonText, message, Qt::AlignHCenter});
    viesti2 = addLabel(parent, {"viesti2", QString(), {240, 264, 121, 33}, buttonText, message, Qt::AlignHCenter});
    // What a screen reader calls the labels that show the state; their text is read as the value.
    scr->setAccessibleName(QStringLiteral("Score"));
    psLabel->setAccessibleName(QStringLiteral("Pause"));
    viesti->setAccessibleName(QStringLiteral("Game over"));
    viesti2->setAccessibleName(QStringLiteral("Game over, second line"));
}

namespace {
template <typename Slot>
QAction* addItem(QMenu* menu, const char* name, const char* caption, MainWindow* window, Slot slot)
{
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    QObject::connect(item, &QAction::triggered, window, slot);
    return item;
}
}  // namespace

void MainWindow::buildMenus()
{
    QMenu* gme = menuBar()->addMenu(QStringLiteral("&Game"));
    gme->setObjectName(QStringLiteral("gme"));
    addItem(gme, "new", "&New Game", this, [this] { runRules([this] { theGame.newGame(); }); })
        ->setShortcut(Qt::Key_F2);
    addItem(gme, "tgllesnd", "&Toggle sound", this, [this] { runRules([this] { theGame.toggleSound(); }); });
    addItem(gme, "about", "&About", this, &MainWindow::showAbout);
    addItem(gme, "ext", "E&xit", this, &QWidget::close);

    QMenu* hgh = menuBar()->addMenu(QStringLiteral("&Highscore"));
    hgh->setObjectName(QStringLiteral("hgh"));
    addItem(hgh, "shw", "&Show", this, &MainWindow::showHighScoreWindow);
    addItem(hgh, "clrhgh", "&Clear", this, &MainWindow::clearHighScores);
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
    keys.press(*code, press->isAutoRepeat());
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    kello.stop();
    event->accept();
}

void MainWindow::repaintPlayfield()
{
    theGame.paivita();
    screen->laitapalikat(theGame.state);
}

void MainWindow::runTick()
{
    runRules([this] { theGame.tick(); });
}

void MainWindow::runRules(const std::function<void()>& procedure)
{
    // The name prompt at the end of a game is a dialog opened inside a tick, with an
    // event loop of its own: ticks, keys or menu commands that reach us through it
    // are dropped, so no rules procedure ever starts while another one runs.
    if (inRules)
        return;
    // A key held back to fold its repeats came first.
    keys.flush();
    inRules = true;
    procedure();
    inRules = false;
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

void MainWindow::tyhjenna(const GameState& state)
{
    screen->tyhjenna(state);
}

void MainWindow::laitapalikat(const GameState& state)
{
    screen->laitapalikat(state);
}

void MainWindow::drawBoard(const GameState& state)
{
    screen->drawBoard(state);
}

void MainWindow::scoreLabel(const GameState& state)
{
    scr->setText(QString::fromStdString(scoreText(state.score)));
}

void MainWindow::pauseLabel(bool shown)
{
    psLabel->setText(shown ? QString::fromLatin1(kPausedText) : QString());
}

void MainWindow::gameOverLabels(bool shown)
{
    viesti->setText(shown ? QString::fromLatin1(kGameText) : QString());
    viesti2->setText(shown ? QString::fromLatin1(kOverText) : QString());
}

void MainWindow::tickInterval(std::int16_t milliseconds)
{
    kello.setInterval(milliseconds);
}

void MainWindow::playSound(SoundEffect effect)
{
    sound.play(effect);
}

void MainWindow::highScoreUpdate(const GameState& state)
{
    // The name prompt is modal over this window: no key or menu command reaches the
    // game until it is answered, and the ticks it lets through are dropped by the
    // tick guard, since this runs inside a tick.
    highScores.update(static_cast<std::int64_t>(state.score));
}

void MainWindow::showHighScoreWindow()
{
    highScores.show();
}

void MainWindow::clearHighScores()
{
    highScores.clear();
}

}  // namespace kevora
