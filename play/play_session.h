#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game.h"
#include "game_keys.h"
#include "key_repeat_folder.h"
#include "menus.h"
#include "play_front_end.h"
#include "presentation.h"
#include "random_source.h"

namespace kevora {

// One game played in a main window: the rules, and the one way every front end hands
// them its events. A front end maps its own key codes with one small table onto the
// virtual-key codes, and the session finds the game's among them (game_keys.h) and the
// shortcuts' (shortcut_key.h); it calls key, tick,
// command and repaint; the session keeps the rules to one procedure at a time, folds
// the keyboard's auto-repeat and runs the menu commands.
class PlaySession {
public:
    // The keys are the game's own table's, unless a test hands it another.
    PlaySession(Presentation& presentation, RandomSource& random, PlayFrontEnd& frontEnd,
                const std::vector<KeyBinding>& bindings = gameKeyBindings());

    Game& game() { return theGame; }
    const Game& game() const { return theGame; }

    // The load of the main window: the game's start-up.
    void start();
    // A key-down by its virtual-key code, auto-repeats included. A key the table binds
    // goes to the game as the rules' key, a menu shortcut runs its item's command; any
    // other key is not play's, and gives false, so the front end leaves it to its
    // controls.
    bool key(std::int16_t virtualKey, bool autoRepeat);
    // Whether the table binds that virtual-key code to one of the rules' keys.
    bool isGameKey(std::int16_t virtualKey) const { return gameKey(virtualKey).has_value(); }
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
    // The auto-repeat held back to be folded, if any, as the rules' key: a front end
    // that can see its waiting input hands over the repeats of a key that presses the
    // same before flushKeys.
    std::optional<std::int16_t> heldKey() const { return keys.held(); }
    // The rules' key a virtual-key code presses, if the table binds it.
    std::optional<std::int16_t> gameKey(std::int16_t virtualKey) const { return boundGameKey(bindings, virtualKey); }

private:
    // Runs one rules procedure, unless another one is still running: the name prompt
    // at the end of a game is a dialog opened inside a tick, with an event loop of
    // its own, and whatever reaches the game through it is dropped.
    void runRules(const std::function<void()>& procedure);

    Presentation& presentation;
    PlayFrontEnd& frontEnd;
    // A copy: the table a test hands in need not outlive the session.
    const std::vector<KeyBinding> bindings;
    Game theGame;
    KeyRepeatFolder keys;
    bool running = false;
    bool ended = false;
};

}  // namespace kevora
