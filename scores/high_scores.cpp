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
        report(*stored.failure);
        return false;
    }
    const int rank = stored.table.rankFor(score);
    if (rank == 0)
        return false;
    save(stored.table.withEntry(rank, frontEnd.askName(), score));
    show();
    return true;
}

void HighScores::clear()
{
    save(HighScoreTable::cleared());
}

void HighScores::show()
{
    if (!frontEnd.raiseWindow())
        frontEnd.openWindow(table());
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

void HighScores::save(const HighScoreTable& table)
{
    if (const std::optional<std::string> reason = store.replace(where.file, table.toBytes()))
        report(shown(where.file) + " could not be written: " + *reason);
}

void HighScores::report(const std::string& failure)
{
    frontEnd.reportFailure(std::string(kNotSavedText) + "\n" + failure);
}

}  // namespace kevora
