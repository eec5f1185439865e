// Random play: keys, ticks, New Game and colours, with the invariants checked after
// every single event.
#include <random>

#include "key_codes.h"
#include "rules_fixture.h"
#include "state_invariants.h"

namespace kevora::test {
namespace {

TEST_F(RulesTest, RandomPlayKeepsEveryInvariant)
{
    // A fixed seed makes a failure repeatable: the event number in the message leads back to the
    // same state.
    std::mt19937 rng(20261222);
    const std::int16_t keys[] = {key::Left, key::Right, key::Up, key::Down, key::P, 0};
    start();
    ASSERT_EQ(brokenInvariant(s), "");
    long long locks = 0;
    for (int event = 0; event < 200000; ++event) {
        const unsigned roll = rng() % 100;
        if (colours.queued() < 2)
            colours.queue({static_cast<std::int16_t>(rng() % 3 + 1), static_cast<std::int16_t>(rng() % 3 + 1),
                           static_cast<std::int16_t>(rng() % 3 + 1)});
        // Of 100 rolls, 55 tick, 44 press a key and one may start a new game: always after a game
        // over, otherwise one time in 50.
        if (roll < 55) {
            // Locks are counted by their sound, which works because this test never turns sound
            // off.
            const long long before = view.snd2;
            game.tick();
            locks += view.snd2 - before;
        } else if (roll < 99) {
            game.keyDown(keys[rng() % std::size(keys)]);
        } else if (s.ended == 1 || rng() % 50 == 0) {
            game.newGame();
        }
        const std::string broken = brokenInvariant(s);
        ASSERT_EQ(broken, "") << "after event " << event;
    }
    // These floors guard against a run that passes because hardly anything happened.
    EXPECT_GT(locks, 1000) << "the soak should play many whole pieces";
    EXPECT_GT(view.gameOvers, 10);
}

}  // namespace
}  // namespace kevora::test
