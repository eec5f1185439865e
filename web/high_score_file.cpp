#include "high_score_file.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

// The page's side (`Module.page.storedTable`: local storage, and the record in
// IndexedDB that tells a stale copy of it). Reads and writes return at once; taking
// the lock waits for it and then for the record, and the lock goes only once this
// tab's record is written.

// The first `limit` bytes of the stored text as UTF-8, in memory the caller frees;
// `state` is 0 when there is none, 1 when read, 2 when the storage cannot be read
// (the text is then why). Only that start is encoded and copied: a stored text of
// megabytes would not fit in the game's memory. Each UTF-16 unit takes at least one
// byte, so the first limit + 1 units hold the first `limit` bytes, and a pair of
// surrogates cut at their end would only change bytes past them.
EM_JS(char*, readStorage, (const char* key, int limit, int* state, int* length), {
    let text;
    try {
        text = Module.page.storedTable.read(UTF8ToString(key));
        HEAP32[state >> 2] = text === null ? 0 : 1;
        if (text !== null) text = text.slice(0, limit + 1);
    } catch (error) {
        text = Module.page.storageProblem(error);
        HEAP32[state >> 2] = 2;
    }
    if (text === null) text = "";
    const bytes = new TextEncoder().encode(text).subarray(0, limit);
    const copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAP32[length >> 2] = bytes.length;
    return copy;
});

// Null when written, else why not, in memory the caller frees.
EM_JS(char*, writeStorage, (const char* key, const char* bytes, int length), {
    try {
        Module.page.storedTable.write(UTF8ToString(key), new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + length)));
        return 0;
    } catch (error) {
        const reason = Module.page.storageProblem(error);
        const size = lengthBytesUTF8(reason) + 1;
        const copy = _malloc(size);
        stringToUTF8(reason, copy, size);
        return copy;
    }
});

EM_JS(int, storageWritable, (), {
    try {
        const probe = "kevora/.probe";
        localStorage.setItem(probe, "");
        localStorage.removeItem(probe);
        return 1;
    } catch (error) {
        return 0;
    }
});

// Null once the lock is held, else why not, in memory the caller frees.
EM_ASYNC_JS(char*, takeTableLock, (const char* name, int patience), {
    const reason = await Module.page.tableLock.take(UTF8ToString(name), patience);
    if (reason === null) {
        await Module.page.storedTable.catchUp(UTF8ToString(name));
        return 0;
    }
    const size = lengthBytesUTF8(reason) + 1;
    const copy = _malloc(size);
    stringToUTF8(reason, copy, size);
    return copy;
});

EM_JS(void, letTableLockGo, (), { Module.page.tableLock.letGo(Module.page.storedTable.settle()); });

namespace kevora {

namespace {
using Owned = std::unique_ptr<char, decltype(&std::free)>;

// More than the page's storage can hold (a few million UTF-16 units), and what the
// page's side can count in an int.
constexpr std::size_t kLargestRead = 64 * 1024 * 1024;

// A rewrite takes milliseconds; seconds of waiting mean a tab stuck with the lock.
constexpr int kPatienceMilliseconds = 5000;

struct HeldTableLock {
    HeldTableLock() = default;
    HeldTableLock(const HeldTableLock&) = delete;
    HeldTableLock& operator=(const HeldTableLock&) = delete;
    ~HeldTableLock() { letTableLockGo(); }
};
}  // namespace

HighScoreFile::HighScoreFile(FailureMessage& note) : note(note) {}

std::string HighScoreFile::keyFor(const std::filesystem::path& file)
{
    return "kevora/" + file.filename().string();
}

HighScorePlace HighScoreFile::place()
{
    return {std::filesystem::path(HighScorePlace::kFileName), {}};
}

StoredFile HighScoreFile::read(const std::filesystem::path& file, std::size_t limit)
{
    int state = 0;
    int length = 0;
    const int asked = static_cast<int>(std::min(limit, kLargestRead));
    const Owned text(readStorage(keyFor(file).c_str(), asked, &state, &length), &std::free);
    StoredFile stored;
    const std::string_view bytes(text.get(), static_cast<std::size_t>(length));
    if (state == 1) {
        stored.state = StoredFile::State::Read;
        stored.bytes = std::string(bytes);
    } else if (state == 2) {
        stored.state = StoredFile::State::Unreadable;
        stored.reason = std::string(bytes);
    }
    return stored;
}

std::optional<std::string> HighScoreFile::replace(const std::filesystem::path& file, std::string_view bytes)
{
    const Owned reason(writeStorage(keyFor(file).c_str(), bytes.data(), static_cast<int>(bytes.size())), &std::free);
    if (reason)
        return std::string(reason.get());
    note.withdraw();
    return std::nullopt;
}

bool HighScoreFile::canReplace(const std::filesystem::path&)
{
    return storageWritable() == 1;
}

std::optional<std::string> HighScoreFile::whileLocked(const std::filesystem::path& file,
                                                      const std::function<void()>& body)
{
    const Owned reason(takeTableLock(keyFor(file).c_str(), kPatienceMilliseconds), &std::free);
    if (reason)
        return std::string(reason.get());
    const HeldTableLock held;
    body();
    return std::nullopt;
}

}  // namespace kevora
