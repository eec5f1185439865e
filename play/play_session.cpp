/*
 * Routes a front end's events to the rules, the presentation or the window. Key presses pass
 * through the repeat folder and come back into runRules, which start-up, ticks and the rules' own
 * menu commands also use. Two flags guard that path: one drops calls nested in a running
 * procedure, the other stops play for good after close.
 */
#include "play_session.h"

#include "shortcut_key.h"

namespace kevora {

PlaySession::PlaySession(Presentation& view, RandomSource& random, PlayFrontEnd& window,
                         const std::vector<KeyBinding>& keyBindings)
    : presentation(view), frontEnd(window), bindings(keyBindings), theGame(view, random),
      keys([this](std::int16_t keyCode) { runRules([this, keyCode] { theGame.keyDown(keyCode); }); },
           [this] { frontEnd.flushKeysAfterWaitingInput(); })
{
}

void PlaySession::start()
{
    runRules([this] { theGame.startUp(); });
}

bool PlaySession::key(std::int16_t virtualKey, bool autoRepeat)
{
    // Shortcuts are looked up first, so one would win over a game binding of the same key.
    if (const std::optional<MenuCommand> shortcut = shortcutCommand(virtualKey)) {
        command(*shortcut);
        return true;
    }
    const std::optional<std::int16_t> gameKey = boundGameKey(bindings, virtualKey);
    if (!gameKey)
        return false;
    // After close the key is still reported as play's, but has no effect.
    if (!ended)
        keys.press(*gameKey, autoRepeat);
    return true;
}

void PlaySession::tick()
{
    runRules([this] { theGame.tick(); });
}

void PlaySession::command(MenuCommand command)
{
    if (ended)
        return;
    switch (command) {
    case MenuCommand::NewGame: runRules([this] { theGame.newGame(); }); break;
    case MenuCommand::ToggleSound: runRules([this] { theGame.toggleSound(); }); break;
    case MenuCommand::About: frontEnd.showAbout(); break;
    case MenuCommand::Exit: frontEnd.closeMainWindow(); close(); break;
    case MenuCommand::ShowHighScores: presentation.showHighScoreWindow(); break;
    case MenuCommand::ClearHighScores: frontEnd.clearHighScores(); break;
    }
}

void PlaySession::repaint()
{
    // Does not go through runRules, so the window can be repainted while a procedure is still
    // running.
    theGame.paivita();
    presentation.laitapalikat(theGame.state);
}

void PlaySession::flushKeys()
{
    keys.deferredFlush();
}

void PlaySession::close()
{
    ended = true;
}

void PlaySession::runRules(const std::function<void()>& procedure)
{
    if (running || ended)
        return;
    // A key held back to fold its repeats came first.
    keys.flush();
    // Set only after the flush: the flushed key comes back through this function and would be
    // dropped as a nested call.
    running = true;
    procedure();
    running = false;
}

}  // namespace kevora
