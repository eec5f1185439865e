#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game.h"
#include "key_repeat_folder.h"
#include "menus.h"
#include "play_front_end.h"
#include "presentation.h"
#include "random_source.h"

namespace kevora {

// One game played in a main window: the rules, and the one way every front end hands
// them its events. A front end maps its own key codes with one small table onto the
// game's (key_codes.h) and the shortcuts' (shortcut_key.h), and calls key, tick,
// command and repaint; the session keeps the rules to one procedure at a time, folds
// the keyboard's auto-repeat and runs the menu commands.
class PlaySession {
public:
    PlaySession(Presentation& presentation, RandomSource& random, PlayFrontEnd& frontEnd);

    Game& game() { return theGame; }
    const Game& game() const { return theGame; }

    // The load of the main window: the game's start-up.
    void start();
    // A key-down, auto-repeats included. The arrow keys and P go to the game, a
    // menu shortcut runs its item's command; any other key is not play's, and gives
    // false, so the front end leaves it to its controls.
    bool key(std::int16_t keyCode, bool autoRepeat);
    // One beat of the clock `kello`.
    void tick();
    void command(MenuCommand command);
    // The repaint handler: the whole board, then the piece on top.
    void repaint();
    // The front end's call once the input that was waiting has been delivered.
    void flushKeys();
    // The main window has closed: play stops, and nothing more reaches the rules.
    void close();

    // Whether a rules procedure is running (a sound or the name prompt may hold it).
    bool inRules() const { return running; }
    bool closed() const { return ended; }
    // The auto-repeat held back to be folded, if any: a front end that can see its
    // waiting input hands the same key's repeats over before flushKeys.
    std::optional<std::int16_t> heldKey() const { return keys.held(); }

private:
    // Runs one rules procedure, unless another one is still running: the name prompt
    // at the end of a game is a dialog opened inside a tick, with an event loop of
    // its own, and whatever reaches the game through it is dropped.
    void runRules(const std::function<void()>& procedure);

    Presentation& presentation;
    PlayFrontEnd& frontEnd;
    Game theGame;
    KeyRepeatFolder keys;
    bool running = false;
    bool ended = false;
};

}  // namespace kevora
