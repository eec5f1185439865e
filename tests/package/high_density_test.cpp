// On a screen of twice the usual density (run with QT_SCALE_FACTOR=2) the
// playfield is enlarged by whole pixels with no smoothing, while the labels'
// text is drawn at the screen's own resolution.
#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <memory>

#include "main_window.h"
#include "still_window.h"

namespace {

// How many of the image's aligned 2 x 2 blocks hold more than one colour.
int mixedBlocks(const QImage& image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first || image.pixel(x + 1, y + 1) != first)
                ++mixed;
        }
    return mixed;
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyPlayfieldPixelBecomesATwoByTwoBlock();
    void labelTextIsDrawnAtTheScreensResolution();

private:
    std::unique_ptr<StillWindow> still;
    StillWindow* window = nullptr;
};

void HighDensityTest::init()
{
    still = std::make_unique<StillWindow>();
    window = still.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->devicePixelRatio(), 2.0);
}

void HighDensityTest::cleanup()
{
    still.reset();
}

void HighDensityTest::everyPlayfieldPixelBecomesATwoByTwoBlock()
{
    // Every colour of tile somewhere on the board, the piece on top.
    kevora::GameState& state = window->game().state;
    for (int row = 1; row <= kevora::kRows; ++row)
        for (int col = 1; col <= kevora::kCols; ++col)
            state.board[std::size_t(row)][std::size_t(col)] = std::int16_t((row * 3 + col) % 4);
    window->surface().drawBoard(state);
    window->surface().laitapalikat(state);

    const QImage logical = window->surface().image().convertToFormat(QImage::Format_RGB32);
    const QPixmap grabbed = window->surface().grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), logical.size() * 2);

    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x) {
            const QRgb want = logical.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (shown.pixel(2 * x + dx, 2 * y + dy) != want)
                        QFAIL(qPrintable(QStringLiteral("tile pixel %1,%2 is %3 but shows %4 at device pixel %5,%6")
                                             .arg(x).arg(y).arg(want, 8, 16).arg(shown.pixel(2 * x + dx, 2 * y + dy), 8, 16)
                                             .arg(2 * x + dx).arg(2 * y + dy)));
        }
}

void HighDensityTest::labelTextIsDrawnAtTheScreensResolution()
{
    // Text enlarged from a picture at the usual density would be made of uniform
    // 2 x 2 blocks; text drawn for this screen has edges finer than that.
    auto* score = window->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(score != nullptr);
    const QPixmap grabbed = score->grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), score->size() * 2);
    QVERIFY2(mixedBlocks(shown) > 0, "the label's text is an enlarged low-density picture");
}

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
