#pragma once

namespace kevora {

// What play asks of a front end's main window besides the rules' presentation: the
// menu commands that are the window's own rather than the rules', and the moment
// the input already waiting for it has been delivered.
class PlayFrontEnd {
public:
    virtual ~PlayFrontEnd() = default;

    // Shows the About window, or brings it to the front.
    virtual void showAbout() = 0;
    // Closes the main window, as its close box does.
    virtual void closeMainWindow() = 0;
    // The high scores' Clear command.
    virtual void clearHighScores() = 0;
    // Calls PlaySession::flushKeys once, after the input already waiting (the key
    // presses that piled up while the game was busy) has been delivered.
    virtual void flushKeysAfterWaitingInput() = 0;
};

}  // namespace kevora
