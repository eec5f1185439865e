#include "high_score_table.h"

#include <QByteArrayList>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace kevora {

namespace {

QList<QByteArray> firstLines(const QByteArray& bytes)
{
    const QByteArray prefix = bytes.left(HighScoreTable::kReadLimit);
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < prefix.size() && lines.size() < HighScoreTable::kLines) {
        qsizetype end = prefix.indexOf('\n', start);
        if (end < 0)
            end = prefix.size();
        QByteArray line = prefix.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

bool isValidUtf8(const QList<QByteArray>& lines)
{
    for (const QByteArray& line : lines) {
        // The byte order mark is kept as a character: a name may start with one, and
        // dropping it here would change that name on every rewrite.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                         | QStringDecoder::Flag::ConvertInitialBom);
        const QString ignored = decoder(line);
        if (decoder.hasError())
            return false;
    }
    return true;
}

QString withoutLineBreaks(const QString& name)
{
    QString kept = name;
    kept.remove(QChar(u'\r'));
    kept.remove(QChar(u'\n'));
    kept.remove(QChar(u'\0'));
    return kept;
}

QString nameFrom(const QByteArray& line, bool utf8)
{
    QString name;
    if (utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                         | QStringDecoder::Flag::ConvertInitialBom);
        name = decoder(line);
    } else {
        name = QString::fromLatin1(line);
    }
    // A CR or NUL inside a hand-edited name line would never survive a rewrite, so the
    // table holds the name as it will be written.
    name = withoutLineBreaks(name);
    if (name.size() > HighScoreTable::kNameLimit) {
        qsizetype keep = HighScoreTable::kNameLimit;
        if (name.at(keep - 1).isHighSurrogate())
            --keep;
        name.truncate(keep);
    }
    return name;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::optional<qint64> scoreFrom(const QByteArray& line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && isBlank(line.at(first)))
        ++first;
    while (last > first && isBlank(line.at(last - 1)))
        --last;
    const QByteArray digits = line.mid(first, last - first);
    const qsizetype signLength = (digits.startsWith('-') || digits.startsWith('+')) ? 1 : 0;
    if (digits.size() == signLength)
        return std::nullopt;
    const bool allDigits = std::all_of(digits.begin() + signLength, digits.end(),
                                       [](char c) { return c >= '0' && c <= '9'; });
    if (!allDigits)
        return std::nullopt;
    bool ok = false;
    const qint64 score = digits.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;  // beyond 64 bits
    return score;
}

}  // namespace

HighScoreTable::HighScoreTable()
{
    entries.fill(Entry{QString::fromLatin1(kClearedName), 0});
}

HighScoreTable HighScoreTable::cleared()
{
    return HighScoreTable();
}

HighScoreTable HighScoreTable::fromBytes(const QByteArray& bytes)
{
    const QList<QByteArray> lines = firstLines(bytes);
    const bool utf8 = isValidUtf8(lines);
    HighScoreTable table;
    for (int index = 0; index < kRanks; ++index) {
        const qsizetype nameLine = 2 * index;
        if (nameLine + 1 >= lines.size())
            break;
        const std::optional<qint64> score = scoreFrom(lines.at(nameLine + 1));
        if (!score)
            continue;
        table.entries[static_cast<std::size_t>(index)] = Entry{nameFrom(lines.at(nameLine), utf8), *score};
    }
    return table;
}

QByteArray HighScoreTable::toBytes() const
{
    QByteArray bytes;
    for (const Entry& e : entries) {
        bytes += withoutLineBreaks(e.name).toUtf8();
        bytes += "\r\n";
        bytes += QByteArray::number(e.score);
        bytes += "\r\n";
    }
    return bytes;
}

int HighScoreTable::rankFor(qint64 score) const
{
    for (int rank = 1; rank <= kRanks; ++rank) {
        if (entry(rank).score < score)
            return rank;
    }
    return 0;
}

HighScoreTable HighScoreTable::withEntry(int rank, const QString& name, qint64 score) const
{
    if (rank < 1 || rank > kRanks)
        return *this;
    HighScoreTable table = *this;
    const auto at = table.entries.begin() + (rank - 1);
    std::move_backward(at, table.entries.end() - 1, table.entries.end());
    *at = Entry{name, score};
    return table;
}

const HighScoreTable::Entry& HighScoreTable::entry(int rank) const
{
    return entries.at(static_cast<std::size_t>(rank - 1));
}

}  // namespace kevora
