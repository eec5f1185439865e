// The desktop icons: every size drawn at that size from the KVR design, in the
// design's colours only, and the committed files what the generator makes today.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

namespace {

// Checks the icon pictures and the scalable icon in the assets folder against the design's layout
// and colours, and against a new run of the generator. Pictures are loaded by folder and size into
// one pixel format, so committed and generated ones pass through the same code. The layout test
// gathers the extent of the red, green and block pixels into boxes, then compares their edges. The
// scalable icon is read as XML for its grid, colours and strokes. The tests share no state and can
// run in any order.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kYellow = qRgb(255, 255, 0);
// Hex 60 is 96 and hex 40 is 64, so this and kPale are the #606000 and #ffff40 expected of the
// scalable icon; a changed colour has to change in both places.
const QRgb kOlive = qRgb(96, 96, 0);
const QRgb kPale = qRgb(255, 255, 64);

// The 32 pixel icon is the window's own; the others exist for the desktop.
QString iconFile(const QString& assets, int size)
{
    // Size 32 gives kvr_icon.png in the folder itself, 48 gives icons/kevora_48.png. The
    // generator's output is read through here too, so it must use the same layout.
    if (size == 32)
        return assets + QStringLiteral("/kvr_icon.png");
    return assets + QStringLiteral("/icons/kevora_%1.png").arg(size);
}

// An unreadable file gives a null image, which callers have to check for. The fixed format lets
// pixels be compared as plain numbers, however the file stores them.
QImage loadIcon(const QString& assets, int size)
{
    return QImage(iconFile(assets, size)).convertToFormat(QImage::Format_ARGB32);
}

// Smallest rectangle around the points added, edges included, so a width is right - left + 1. It
// starts inside out, which makes the first point set all four edges.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Added coordinates are never negative, so right stays below 0 only while nothing has been
    // added.
    bool empty() const { return right < 0; }
};

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void eachSizeHoldsTheDesignInItsColours_data();
    void eachSizeHoldsTheDesignInItsColours();
    void largeSizesAreDrawnNotEnlarged_data();
    void largeSizesAreDrawnNotEnlarged();
    void committedIconsAreWhatTheGeneratorDraws();
    void scalableIconIsTheDesignOnTheWindowIconsGrid();
};

void IconTest::eachSizeHoldsTheDesignInItsColours_data()
{
    QTest::addColumn<int>("size");
    // The comparison with the generator repeats this list; a new size belongs in both.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void IconTest::eachSizeHoldsTheDesignInItsColours()
{
    QFETCH(int, size);
    const QImage icon = loadIcon(QStringLiteral(KEVORA_ASSETS_DIR), size);
    QVERIFY2(!icon.isNull(), qPrintable(iconFile(QStringLiteral(KEVORA_ASSETS_DIR), size)));
    QCOMPARE(icon.size(), QSize(size, size));

    // Letters above the middle, the block below it, red letters before the green
    // one, and nothing but the design's colours on a clear ground: a smoothed or
    // filtered picture would show in-between colours.
    Box red, green, block;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            // A clear pixel is skipped whatever colour bits it carries.
            if (qAlpha(pixel) == 0)
                continue;
            // The colour constants are fully opaque, so past this check a whole pixel value can be
            // compared with them.
            QVERIFY2(qAlpha(pixel) == 255, qPrintable(QStringLiteral("half-clear pixel at %1,%2").arg(x).arg(y)));
            if (pixel == kRed)
                red.add(x, y);
            else if (pixel == kGreen)
                green.add(x, y);
            else if (pixel == kYellow || pixel == kOlive || pixel == kPale)
                block.add(x, y);
            else
                QFAIL(qPrintable(QStringLiteral("colour %1 at %2,%3 is not the design's")
                                     .arg(pixel, 8, 16, QLatin1Char('0')).arg(x).arg(y)));
        }
    // Must come before the edge checks: an empty box has right and bottom at -1 and would pass as
    // being above the middle and left of the green letter.
    QVERIFY(!red.empty() && !green.empty() && !block.empty());
    QVERIFY(qAlpha(icon.pixel(0, 0)) == 0 && qAlpha(icon.pixel(size - 1, size - 1)) == 0);
    // At 22 pixels the letters must end by row 10 and the block start at row 11 or lower.
    QVERIFY(red.bottom < size / 2 && green.bottom < size / 2);
    QVERIFY(block.top >= size / 2);
    QVERIFY(red.right < green.left);

    // The block keeps its proportions, 15 by 13 of the 32 pixel design.
    const double scale = size / 32.0;
    // One pixel is allowed for rounding: at size 22 the exact width is 15 * 0.6875 = 10.3, so 10
    // or 11 passes.
    QVERIFY2(std::abs(block.right - block.left + 1 - 15 * scale) <= 1.0, "block width");
    QVERIFY2(std::abs(block.bottom - block.top + 1 - 13 * scale) <= 1.0, "block height");
    // Dark top and left edges, light right and bottom ones, the face between.
    const int midX = (block.left + block.right) / 2;
    const int midY = (block.top + block.bottom) / 2;
    // Edges are sampled at their midpoints, away from the corners where dark and light meet.
    QCOMPARE(icon.pixel(block.left, midY), kOlive);
    QCOMPARE(icon.pixel(midX, block.top), kOlive);
    QCOMPARE(icon.pixel(block.right, midY), kPale);
    QCOMPARE(icon.pixel(midX, block.bottom), kPale);
    QCOMPARE(icon.pixel(midX, midY), kYellow);
}

void IconTest::largeSizesAreDrawnNotEnlarged_data()
{
    QTest::addColumn<int>("size");
    // Whole multiples of 32 only, giving cells of 2, 4 and 8 pixels; 48 would not divide into
    // whole cells.
    for (int size : {64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void IconTest::largeSizesAreDrawnNotEnlarged()
{
    // A picture enlarged from the 32 pixel icon is made of whole blocks of
    // size / 32 pixels; the slanted strokes of one drawn at its size are not.
    QFETCH(int, size);
    const QImage icon = loadIcon(QStringLiteral(KEVORA_ASSETS_DIR), size);
    QCOMPARE(icon.size(), QSize(size, size));
    const int cell = size / 32;
    int mixedCells = 0;
    for (int cy = 0; cy < 32; ++cy)
        for (int cx = 0; cx < 32; ++cx) {
            // The cell's top left pixel is the reference, and the search stops at the first pixel
            // that differs.
            const QRgb first = icon.pixel(cx * cell, cy * cell);
            bool mixed = false;
            for (int y = 0; y < cell && !mixed; ++y)
                for (int x = 0; x < cell && !mixed; ++x)
                    mixed = icon.pixel(cx * cell + x, cy * cell + y) != first;
            mixedCells += mixed ? 1 : 0;
        }
    // One mixed cell is enough, as flat areas and clear ground are uniform in a drawn icon too.
    QVERIFY2(mixedCells > 0, "every design pixel is a uniform block: an enlarged copy");
}

void IconTest::committedIconsAreWhatTheGeneratorDraws()
{
    // The folder is deleted when this goes out of scope, so all reading of the new files happens
    // within this test.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(KEVORA_ASSETS_GENERATOR), {out.path()});
    // Also false when the generator could not be started, not only after the 60 seconds.
    QVERIFY(generator.waitForFinished(60000));
    // Checked first because an exit code means nothing after a crash.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage fresh = loadIcon(out.path(), size);
        const QImage committed = loadIcon(QStringLiteral(KEVORA_ASSETS_DIR), size);
        QVERIFY2(!fresh.isNull(), qPrintable(QStringLiteral("the generator drew no %1 px icon").arg(size)));
        // Compares pixels, so a different PNG encoding of the same picture passes; the SVG below
        // must match byte for byte.
        QVERIFY2(fresh == committed, qPrintable(QStringLiteral("committed %1 px icon is stale").arg(size)));
    }
    QFile freshSvg(out.path() + QStringLiteral("/icons/kevora.svg"));
    QFile committedSvg(QStringLiteral(KEVORA_ASSETS_DIR "/icons/kevora.svg"));
    QVERIFY(freshSvg.open(QIODevice::ReadOnly) && committedSvg.open(QIODevice::ReadOnly));
    QVERIFY2(freshSvg.readAll() == committedSvg.readAll(), "committed scalable icon is stale");
}

void IconTest::scalableIconIsTheDesignOnTheWindowIconsGrid()
{
    QFile file(QStringLiteral(KEVORA_ASSETS_DIR "/icons/kevora.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<QString> colours;
    int lines = 0;
    QString viewBox;
    bool svgRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The first element met is the root, and only its viewBox is kept.
        if (!svgRoot) {
            QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
            QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/2000/svg"));
            viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
            svgRoot = true;
        }
        lines += xml.name() == QStringLiteral("line") ? 1 : 0;
        for (const QString& attribute : {QStringLiteral("fill"), QStringLiteral("stroke")}) {
            const QString value = xml.attributes().value(attribute).toString();
            // A missing attribute reads as empty and is passed over, like any value not written as
            // a # colour. Spelling counts: #FF0000 would enter the set as a different colour from
            // #ff0000.
            if (value.startsWith(QLatin1Char('#')))
                colours.insert(value);
        }
    }
    // Broken XML also ends the loop, so without this check a file cut short could be judged on the
    // part read.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(viewBox, QStringLiteral("0 0 32 32"));
    // Equal sets mean that no design colour is missing and no other is present.
    QCOMPARE(colours, (QSet<QString>{QStringLiteral("#ff0000"), QStringLiteral("#00ff00"), QStringLiteral("#ffff00"),
                                     QStringLiteral("#606000"), QStringLiteral("#ffff40")}));
    QVERIFY(lines >= 3);  // K, V and R take several strokes each
}

// QImage needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
