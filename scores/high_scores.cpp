#include "high_scores.h"

#include <utility>

#include "high_score_texts.h"

namespace kevora {

namespace {

std::string shown(const std::filesystem::path& path)
{
    const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

HighScores::HighScores(HighScorePlace place, HighScoreStore& store, HighScoreFrontEnd& frontEnd)
    : where(std::move(place)), store(store), frontEnd(frontEnd)
{
}

bool HighScores::update(std::int64_t score)
{
    const Loaded stored = load();
    if (stored.failure) {
        report(kNotSavedText, *stored.failure);
        return false;
    }
    if (stored.table.rankFor(score) == 0)
        return false;
    // The prompt holds no lock: the player may take minutes over it.
    const std::string name = frontEnd.askName();
    const std::optional<std::string> failure = underLock([&] { return enter(name, score); });
    if (failure)
        report(kNotSavedText, *failure);
    // The window still opens after a failed write, with what the file holds; a file
    // that could not be read is told once.
    const std::optional<std::string> unread = bringWindow();
    if (unread && !failure)
        report(kNotReadText, *unread);
    return true;
}

void HighScores::clear()
{
    if (const std::optional<std::string> failure = underLock([&] { return save(HighScoreTable::cleared()); }))
        report(kNotSavedText, *failure);
}

void HighScores::show()
{
    if (const std::optional<std::string> unread = bringWindow())
        report(kNotReadText, *unread);
}

HighScoreTable HighScores::table() const
{
    return load().table;
}

const HighScorePlace& HighScores::place() const
{
    return where;
}

HighScores::Loaded HighScores::load() const
{
    StoredFile stored = store.read(where.file, HighScoreTable::kReadLimit);
    if (stored.state == StoredFile::State::Missing && !where.seed.empty()) {
        // The seed is only ever read, so a seed that cannot be read risks nothing:
        // it simply gives the cleared table.
        stored = store.read(where.seed, HighScoreTable::kReadLimit);
        if (stored.state == StoredFile::State::Unreadable)
            return {HighScoreTable::cleared(), std::nullopt};
    }
    switch (stored.state) {
    case StoredFile::State::Read:
        return {HighScoreTable::fromBytes(stored.bytes), std::nullopt};
    case StoredFile::State::Unreadable:
        return {HighScoreTable::cleared(), shown(where.file) + " could not be read: " + stored.reason};
    case StoredFile::State::Missing:
        break;
    }
    return {HighScoreTable::cleared(), std::nullopt};
}

std::optional<std::string> HighScores::bringWindow()
{
    if (frontEnd.raiseWindow())
        return std::nullopt;
    const Loaded stored = load();
    if (stored.failure)
        return stored.failure;
    frontEnd.openWindow(stored.table);
    return std::nullopt;
}

// Another game in the same folder may have saved while the name was asked: the
// entry goes into the table the file holds now, and one that no longer beats any
// entry there is simply not made.
std::optional<std::string> HighScores::enter(const std::string& name, std::int64_t score)
{
    const Loaded now = load();
    if (now.failure)
        return now.failure;
    const int rank = now.table.rankFor(score);
    if (rank == 0)
        return std::nullopt;
    return save(now.table.withEntry(rank, name, score));
}

std::optional<std::string> HighScores::underLock(const std::function<std::optional<std::string>()>& rewrite)
{
    std::optional<std::string> failure;
    if (const std::optional<std::string> lockFailure = store.whileLocked(where.file, [&] { failure = rewrite(); }))
        return shown(where.file) + " could not be locked: " + *lockFailure;
    return failure;
}

std::optional<std::string> HighScores::save(const HighScoreTable& table)
{
    if (const std::optional<std::string> reason = store.replace(where.file, table.toBytes()))
        return shown(where.file) + " could not be written: " + *reason;
    return std::nullopt;
}

// Told only once the lock is let go: the player may leave the message open for long.
void HighScores::report(const char* headline, const std::string& failure)
{
    frontEnd.reportFailure(std::string(headline) + "\n" + failure);
}

}  // namespace kevora
