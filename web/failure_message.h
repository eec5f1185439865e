#pragma once

#include <optional>
#include <string>

namespace kevora {

// The line over the page that tells the player the high scores could not be kept or
// read. It stays while what it tells holds: a table written takes it away, and the
// next failure is told afresh.
class FailureMessage {
public:
    // Shows message, unless the note shows it already: a browser without storage for
    // the page would otherwise say the same again at every game's end.
    void show(const std::string& message);
    // The table was written: whatever the note told no longer holds.
    void withdraw();

private:
    std::optional<std::string> shown;
};

}  // namespace kevora
