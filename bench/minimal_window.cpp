// The least Qt Widgets program shaped like the game's window: one fixed window with a
// menu bar, six labels, a painted 225 x 353 picture and a timer that repeats every
// second and moves one tile down the picture, repainting only the two cells it
// touched. Whatever the game costs beyond this is the game's own. Left and Right
// each copy one 32 x 32 tile into the picture, lit and dark in turn, in a cell the
// clock never reaches, and repaint that cell alone: the floor of the time from a
// key to its pixels.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kCell = 32;
constexpr QSize kPicture{7 * kCell + 1, 11 * kCell + 1};
constexpr QSize kClient{369, 368};

class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent)
        : QWidget(parent), image(kPicture, QImage::Format_RGB32), litTile(kCell, kCell, QImage::Format_RGB32),
          darkTile(kCell, kCell, QImage::Format_RGB32)
    {
        image.fill(Qt::black);
        darkTile.fill(Qt::black);
        litTile.fill(Qt::black);
        QPainter(&litTile).fillRect(1, 1, kCell - 2, kCell - 2, Qt::yellow);
        setFixedSize(kPicture);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        drawTile(Qt::yellow);
    }

    void step()
    {
        drawTile(Qt::black);
        row = (row + 1) % 11;
        drawTile(Qt::yellow);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
            QWidget::keyPressEvent(event);
            return;
        }
        keyTileLit = !keyTileLit;
        const QRect cell(0, 10 * kCell, kCell, kCell);
        QPainter(&image).drawImage(cell.topLeft(), keyTileLit ? litTile : darkTile);
        update(cell);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), image, event->rect());
    }

private:
    void drawTile(Qt::GlobalColor colour)
    {
        const QRect cell(3 * kCell, row * kCell, kCell, kCell);
        QPainter painter(&image);
        painter.fillRect(cell.adjusted(1, 1, -1, -1), colour);
        update(cell);
    }

    QImage image;
    QImage litTile;
    QImage darkTile;
    int row = 0;
    bool keyTileLit = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kevora floor"));
    auto* client = new QWidget(&window);
    client->setFixedSize(kClient);
    window.setCentralWidget(client);

    auto* picture = new Picture(client);
    picture->move(8, 8);
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), client);
        label->setGeometry(248, 8 + i * 40, 113, 33);
    }
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New Game"));
    game->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setFixedSize(window.sizeHint());

    // The same kind of timer as the game's clock, so the first ticks compare.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, picture, [picture] { picture->step(); });
    timer.start(1000);
    picture->setFocus();
    window.show();
    return QApplication::exec();
}
