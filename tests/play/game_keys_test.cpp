#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "game_keys.h"
#include "key_codes.h"

namespace kevora {
namespace {

TEST(GameKeys, TheTableBindsTheArrowsAndPAndNothingElse)
{
    struct Case {
        std::int16_t virtualKey;
        std::optional<std::int16_t> gameKey;
    };
    // The arrows (37-40) and P, then Space, Enter, Escape, Tab, A, Q, a lower-case p,
    // F1, F2, F12 and codes beyond any key.
    const Case cases[] = {{37, key::Left}, {38, key::Up}, {39, key::Right}, {40, key::Down}, {80, key::P},
                          {32, {}}, {13, {}}, {27, {}}, {9, {}}, {65, {}}, {81, {}}, {112, {}}, {'p', {}},
                          {113, {}}, {123, {}}, {0, {}}, {-1, {}}, {32767, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(boundGameKey(c.virtualKey), c.gameKey) << c.virtualKey;
    EXPECT_EQ(boundVirtualKeys(), (std::vector<std::int16_t>{37, 38, 39, 40, 80}));
}

TEST(GameKeys, ALineInATableIsAllABindingNeeds)
{
    std::vector<KeyBinding> bindings = gameKeyBindings();
    bindings.push_back({32, key::Up});
    EXPECT_EQ(boundGameKey(bindings, 32), key::Up);
    EXPECT_EQ(boundGameKey(bindings, 38), key::Up);
    EXPECT_EQ(boundGameKey(bindings, 81), std::nullopt);
    EXPECT_EQ(boundGameKey(32), std::nullopt);
}

}  // namespace
}  // namespace kevora
