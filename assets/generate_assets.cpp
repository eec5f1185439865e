// Writes the playfield tiles, the two window icons and the two sound effects into
// the folder given on the command line. Everything is computed here, pixel by pixel
// and sample by sample, so the files can be rebuilt exactly.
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

void line(QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    // One pixel per step along the longer axis gives strokes exactly one pixel wide.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        image.setPixel(int(std::lround(x0 + t * (x1 - x0))), int(std::lround(y0 + t * (y1 - y0))), colour);
    }
}

QImage kvrIcon()
{
    QImage image(kTile, kTile, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    const int top = 3;
    const int bottom = 12;
    // K
    line(image, 4, top, 4, bottom, red);
    line(image, 9, top, 5, 7, red);
    line(image, 6, 8, 9, bottom, red);
    // V
    line(image, 12, top, 15, bottom, red);
    line(image, 19, top, 16, bottom, red);
    // R
    line(image, 22, top, 22, bottom, green);
    line(image, 23, top, 26, top, green);
    line(image, 27, top + 1, 27, top + 3, green);
    line(image, 26, top + 4, 23, top + 4, green);
    line(image, 24, top + 5, 27, bottom, green);

    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb olive = qRgb(96, 96, 0);
    const QRgb pale = qRgb(255, 255, 64);
    const int left = 8, right = left + 14, blockTop = 17, blockBottom = blockTop + 12;
    for (int y = blockTop; y <= blockBottom; ++y)
        for (int x = left; x <= right; ++x) {
            QRgb pixel = yellow;
            if (x == right || y == blockBottom)
                pixel = pale;
            if ((x == left || y == blockTop) && !(x == right && y != blockTop) && !(y == blockBottom && x != left))
                pixel = olive;
            image.setPixel(x, y, pixel);
        }
    return image;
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
    ok = writePng(out.filePath("kvr_icon.png"), kvrIcon()) && ok;
    ok = writePng(out.filePath("exclamation_icon.png"), exclamationIcon()) && ok;
    ok = writeFile(out.filePath("snd1.wav"), wavBytes(rotationClick())) && ok;
    ok = writeFile(out.filePath("snd2.wav"), wavBytes(lockThud())) && ok;
    if (!ok) {
        std::fprintf(stderr, "kevora-assets: could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
