// Writes the playfield tiles, the two window icons and the two sound effects into
// the folder given on the command line. Everything is computed here, pixel by pixel
// and sample by sample, so the files can be rebuilt exactly.
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kTile = 32;

enum class Role { Outline, Highlight, Face, Shadow, Disc };

struct TileColours {
    const char* name;
    QRgb face, highlight, shadow, disc;
};

constexpr TileColours kTiles[] = {
    {"b1", qRgb(255, 255, 0), qRgb(255, 255, 191), qRgb(207, 200, 0), qRgb(160, 167, 0)},
    {"b2", qRgb(0, 255, 0), qRgb(175, 255, 175), qRgb(0, 208, 0), qRgb(0, 135, 0)},
    {"b3", qRgb(79, 72, 255), qRgb(96, 96, 255), qRgb(0, 0, 255), qRgb(0, 0, 192)},
};

// Half the width of the disc on each of its rows, measured from the tile's
// centre line between x 15 and 16; rows outside 11..20 have no disc.
int discHalfWidth(int y)
{
    const int fromCentre = y < 16 ? 15 - y : y - 16;  // 0 for rows 15 and 16
    if (fromCentre > 4)
        return 0;
    return std::min(5, 6 - fromCentre);
}

Role roleAt(int x, int y)
{
    if (x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1)
        return Role::Outline;
    // The light bevel runs two pixels wide along the top and the left. Where it
    // meets the dark one, the top bevel gives way one pixel earlier than the left
    // one, so the top-right corner leans dark and the bottom-left leans light.
    const int bevel = 2;
    if (y <= bevel)
        return x + y <= kTile - 2 ? Role::Highlight : Role::Shadow;
    if (x <= bevel)
        return x + y <= kTile - 1 ? Role::Highlight : Role::Shadow;
    if (x >= kTile - 1 - bevel || y >= kTile - 1 - bevel)
        return Role::Shadow;
    const int half = discHalfWidth(y);
    if (half > 0 && x >= 16 - half && x <= 15 + half)
        return Role::Disc;
    return Role::Face;
}

QImage tileImage(const TileColours& colours)
{
    QImage image(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            QRgb pixel = qRgb(0, 0, 0);
            switch (roleAt(x, y)) {
            case Role::Outline: break;
            case Role::Highlight: pixel = colours.highlight; break;
            case Role::Face: pixel = colours.face; break;
            case Role::Shadow: pixel = colours.shadow; break;
            case Role::Disc: pixel = colours.disc; break;
            }
            image.setPixel(x, y, pixel);
        }
    return image;
}

QImage emptyTile()
{
    QImage image(kTile, kTile, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    return image;
}

// The KVR icon, described once on the 32 pixel grid of the window icon and drawn
// from that description at every size the desktop asks for, so no size is a
// blown-up copy of another.
struct Stroke {
    int x0, y0, x1, y1;
    QRgb colour;
};

constexpr QRgb kLetterRed = qRgb(255, 0, 0);
constexpr QRgb kLetterGreen = qRgb(0, 255, 0);
constexpr QRgb kBlockFace = qRgb(255, 255, 0);
constexpr QRgb kBlockDark = qRgb(96, 96, 0);
constexpr QRgb kBlockLight = qRgb(255, 255, 64);

constexpr int kLetterTop = 3;
constexpr int kLetterBottom = 12;
constexpr Stroke kLetterStrokes[] = {
    // K
    {4, kLetterTop, 4, kLetterBottom, kLetterRed},
    {9, kLetterTop, 5, 7, kLetterRed},
    {6, 8, 9, kLetterBottom, kLetterRed},
    // V
    {12, kLetterTop, 15, kLetterBottom, kLetterRed},
    {19, kLetterTop, 16, kLetterBottom, kLetterRed},
    // R
    {22, kLetterTop, 22, kLetterBottom, kLetterGreen},
    {23, kLetterTop, 26, kLetterTop, kLetterGreen},
    {27, kLetterTop + 1, 27, kLetterTop + 3, kLetterGreen},
    {26, kLetterTop + 4, 23, kLetterTop + 4, kLetterGreen},
    {24, kLetterTop + 5, 27, kLetterBottom, kLetterGreen},
};

constexpr int kBlockLeft = 8;
constexpr int kBlockTop = 17;
constexpr int kBlockWidth = 15;
constexpr int kBlockHeight = 13;

int scaled(double designPixels, double scale)
{
    return int(std::lround(designPixels * scale));
}

QImage kvrIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double scale = double(size) / kTile;
    // Strokes and edges one design pixel wide: one pixel at 32, eight at 256.
    const int pen = std::max(1, scaled(1, scale));
    const double penOffset = (scale - pen) / 2;  // centres the pen on the design pixel

    for (const Stroke& stroke : kLetterStrokes) {
        const double x0 = stroke.x0 * scale + penOffset;
        const double y0 = stroke.y0 * scale + penOffset;
        const double x1 = stroke.x1 * scale + penOffset;
        const double y1 = stroke.y1 * scale + penOffset;
        // One pen step per pixel along the longer axis, so the stroke has no gaps.
        const int steps = int(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0))));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps == 0 ? 0.0 : double(i) / steps;
            const int x = int(std::lround(x0 + t * (x1 - x0)));
            const int y = int(std::lround(y0 + t * (y1 - y0)));
            for (int dy = 0; dy < pen; ++dy)
                for (int dx = 0; dx < pen; ++dx)
                    image.setPixel(x + dx, y + dy, stroke.colour);
        }
    }

    const int left = scaled(kBlockLeft, scale);
    const int right = scaled(kBlockLeft + kBlockWidth, scale) - 1;
    const int top = scaled(kBlockTop, scale);
    const int bottom = scaled(kBlockTop + kBlockHeight, scale) - 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool onTop = y - top < pen;
            const bool onLeft = x - left < pen;
            const bool onRight = right - x < pen;
            const bool onBottom = bottom - y < pen;
            QRgb pixel = kBlockFace;
            if (onTop && onRight)
                // The dark top edge and the light right edge meet on the diagonal;
                // at one pixel the corner pixel is the top edge's.
                pixel = (y - top) + (x - (right - pen + 1)) < pen ? kBlockDark : kBlockLight;
            else if (onLeft && onBottom)
                pixel = (x - left) + (y - (bottom - pen + 1)) < pen ? kBlockDark : kBlockLight;
            else if (onTop || onLeft)
                pixel = kBlockDark;
            else if (onRight || onBottom)
                pixel = kBlockLight;
            image.setPixel(x, y, pixel);
        }
    return image;
}

QString svgColour(QRgb colour)
{
    return QColor(colour).name();
}

// The same design as vector shapes on the 32 unit grid, for the scalable icon.
QByteArray kvrIconSvg()
{
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
        "  <title>Kevora</title>\n"
        "  <g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\">\n");
    for (const Stroke& stroke : kLetterStrokes)
        // Pixel centres lie half a unit inside each pixel.
        svg += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\"/>\n")
                   .arg(stroke.x0 + 0.5).arg(stroke.y0 + 0.5).arg(stroke.x1 + 0.5).arg(stroke.y1 + 0.5)
                   .arg(svgColour(stroke.colour));
    svg += QStringLiteral("  </g>\n");
    // Every shape names its stroke: some simple renderers outline shapes by default.
    const int left = kBlockLeft, top = kBlockTop;
    const int right = kBlockLeft + kBlockWidth, bottom = kBlockTop + kBlockHeight;
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"none\"/>\n")
               .arg(left).arg(top).arg(kBlockWidth).arg(kBlockHeight).arg(svgColour(kBlockFace));
    // The dark edge runs along the top and down the left, the light one along the
    // right and the bottom; they meet on the diagonals of the two far corners.
    svg += QStringLiteral("  <polygon points=\"%1,%2 %3,%2 %4,%5 %6,%5 %6,%7 %1,%8\" fill=\"%9\" stroke=\"none\"/>\n")
               .arg(left).arg(top).arg(right).arg(right - 1).arg(top + 1).arg(left + 1)
               .arg(bottom - 1).arg(bottom).arg(svgColour(kBlockDark));
    svg += QStringLiteral("  <polygon points=\"%1,%2 %1,%3 %4,%3 %5,%6 %7,%6 %7,%8\" fill=\"%9\" stroke=\"none\"/>\n")
               .arg(right).arg(top).arg(bottom).arg(left).arg(left + 1).arg(bottom - 1)
               .arg(right - 1).arg(top + 1).arg(svgColour(kBlockLight));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage exclamationIcon()
{
    QImage image(kTile, kTile, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb black = qRgb(0, 0, 0);
    // The stroke narrows from six pixels at the top to two at its foot; the dot
    // below it is a four-pixel square. Both get a one-pixel black outline.
    auto filled = [](int x, int y) {
        if (y >= 3 && y <= 20) {
            const int half = 3 - (y - 3) / 6;  // 3, 2, 1
            return x >= 16 - half && x <= 15 + half;
        }
        return y >= 24 && y <= 27 && x >= 14 && x <= 17;
    };
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            if (filled(x, y)) {
                image.setPixel(x, y, yellow);
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < kTile && y + dy < kTile && filled(x + dx, y + dy))
                        touches = true;
            if (touches)
                image.setPixel(x, y, black);
        }
    return image;
}

constexpr int kSampleRate = 22050;

// A tiny deterministic noise source, so the generated files never change.
class Noise {
public:
    double next()
    {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t seed = 12345u;
};

std::vector<double> rotationClick()
{
    // A short bright tick: a falling chirp with a burst of noise at its start.
    const int count = kSampleRate * 45 / 1000;
    std::vector<double> samples(static_cast<std::size_t>(count));
    Noise noise;
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double frequency = 2600.0 - 14000.0 * t;
        phase += 2.0 * std::numbers::pi * frequency / kSampleRate;
        const double envelope = std::exp(-t * 110.0);
        const double burst = i < kSampleRate / 1000 ? noise.next() * 0.5 : 0.0;
        samples[std::size_t(i)] = envelope * (0.6 * std::sin(phase)) + burst;
    }
    return samples;
}

std::vector<double> lockThud()
{
    // A dull low knock: a sine sliding from 140 down to 55 cycles a second under a
    // quick decay, with a little filtered noise for the impact.
    const int count = kSampleRate * 130 / 1000;
    std::vector<double> samples(static_cast<std::size_t>(count));
    Noise noise;
    double phase = 0.0;
    double lowPass = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double frequency = 55.0 + 85.0 * std::exp(-t * 30.0);
        phase += 2.0 * std::numbers::pi * frequency / kSampleRate;
        lowPass += 0.08 * (noise.next() - lowPass);
        const double attack = std::min(1.0, t * 2000.0);
        const double body = attack * std::exp(-t * 28.0) * std::sin(phase);
        const double impact = std::exp(-t * 90.0) * lowPass * 1.5;
        samples[std::size_t(i)] = 0.8 * body + impact;
    }
    return samples;
}

void putLe(QByteArray& bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray wavBytes(const std::vector<double>& samples)
{
    // A plain RIFF file: mono, 16-bit PCM.
    const std::uint32_t dataSize = std::uint32_t(samples.size() * 2);
    QByteArray bytes;
    bytes.append("RIFF");
    putLe(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    putLe(bytes, 16, 4);
    putLe(bytes, 1, 2);  // PCM
    putLe(bytes, 1, 2);  // mono
    putLe(bytes, kSampleRate, 4);
    putLe(bytes, kSampleRate * 2, 4);
    putLe(bytes, 2, 2);
    putLe(bytes, 16, 2);
    bytes.append("data");
    putLe(bytes, dataSize, 4);
    for (double sample : samples) {
        const double clamped = std::clamp(sample, -1.0, 1.0);
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 30000.0));
        putLe(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writePng(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

// The Windows build loads its tiles as bitmap resources: 24-bit, no alpha, so a copy
// onto the playfield is the plain pixel transfer the PNGs describe.
bool writeBmp(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.convertToFormat(QImage::Format_RGB888).save(&file, "BMP")
        && file.commit();
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One icon picture as an icon file holds it below 256 pixels: a 32-bit bottom-up
// bitmap with its alpha, then the one-bit mask that older readers draw with.
QByteArray iconBitmap(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskStride = (size + 31) / 32 * 4;
    QByteArray bytes;
    putLe(bytes, 40, 4);
    putLe(bytes, std::uint32_t(size), 4);
    putLe(bytes, std::uint32_t(2 * size), 4);  // the colour rows and the mask rows
    putLe(bytes, 1, 2);
    putLe(bytes, 32, 2);
    putLe(bytes, 0, 4);
    putLe(bytes, std::uint32_t(size * size * 4 + maskStride * size), 4);
    for (int i = 0; i < 4; ++i)
        putLe(bytes, 0, 4);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            putLe(bytes, image.pixel(x, y), 4);
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        bytes.append(row);
    }
    return bytes;
}

// An icon file with one picture per size; the 256 pixel one is kept as PNG, as
// Windows itself stores it.
QByteArray icoBytes(const std::vector<QImage>& pictures)
{
    std::vector<QByteArray> images;
    for (const QImage& picture : pictures)
        images.push_back(picture.width() >= 256 ? pngBytes(picture) : iconBitmap(picture));
    QByteArray bytes;
    putLe(bytes, 0, 2);
    putLe(bytes, 1, 2);  // an icon, not a cursor
    putLe(bytes, std::uint32_t(images.size()), 2);
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = pictures[i].width();
        bytes.append(char(size >= 256 ? 0 : size));
        bytes.append(char(size >= 256 ? 0 : size));
        bytes.append(char(0));  // no palette
        bytes.append(char(0));
        putLe(bytes, 1, 2);
        putLe(bytes, 32, 2);
        putLe(bytes, std::uint32_t(images[i].size()), 4);
        putLe(bytes, offset, 4);
        offset += std::uint32_t(images[i].size());
    }
    for (const QByteArray& image : images)
        bytes.append(image);
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kevora-assets OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "kevora-assets: no such folder: %s\n", argv[1]);
        return 1;
    }

    bool ok = writePng(out.filePath("tyhja.png"), emptyTile());
    for (const TileColours& colours : kTiles)
        ok = writePng(out.filePath(QString::fromLatin1(colours.name) + ".png"), tileImage(colours)) && ok;
    ok = writePng(out.filePath("kvr_icon.png"), kvrIcon(kTile)) && ok;
    // The desktop's icon sizes and the two a phone installs the page with; the window
    // icon above is the 32 pixel one.
    ok = out.mkpath("icons") && ok;
    for (int size : {16, 22, 24, 48, 64, 128, 192, 256, 512})
        ok = writePng(out.filePath(QStringLiteral("icons/kevora_%1.png").arg(size)), kvrIcon(size)) && ok;
    ok = writeFile(out.filePath("icons/kevora.svg"), kvrIconSvg()) && ok;
    ok = writePng(out.filePath("exclamation_icon.png"), exclamationIcon()) && ok;
    ok = out.mkpath("windows") && ok;
    ok = writeBmp(out.filePath("windows/tyhja.bmp"), emptyTile()) && ok;
    for (const TileColours& colours : kTiles)
        ok = writeBmp(out.filePath(QStringLiteral("windows/%1.bmp").arg(QString::fromLatin1(colours.name))),
                      tileImage(colours)) && ok;
    ok = writeFile(out.filePath("windows/kevora.ico"),
                   icoBytes({kvrIcon(16), kvrIcon(24), kvrIcon(kTile), kvrIcon(48), kvrIcon(256)})) && ok;
    ok = writeFile(out.filePath("windows/exclamation.ico"), icoBytes({exclamationIcon()})) && ok;
    ok = writeFile(out.filePath("snd1.wav"), wavBytes(rotationClick())) && ok;
    ok = writeFile(out.filePath("snd2.wav"), wavBytes(lockThud())) && ok;
    if (!ok) {
        std::fprintf(stderr, "kevora-assets: could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
