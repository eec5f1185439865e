/*
 * Keeps what each call would have shown as texts, numbers and counters, which ReplayScript::dump
 * reads back. Each method goes through record, which appends to calls only while keepCalls is set,
 * so the counters work either way. Label methods overwrite the stored text, and hiding a label
 * stores an empty string.
 */
#include "recording_presentation.h"

#include "label_texts.h"

namespace kevora {

void RecordingPresentation::record(Call call)
{
    if (keepCalls)
        calls.push_back(call);
}

void RecordingPresentation::tyhjenna(const GameState&)
{
    record(Call::Tyhjenna);
    ++erases;
}

void RecordingPresentation::laitapalikat(const GameState&)
{
    record(Call::Laitapalikat);
    ++pieceDraws;
}

void RecordingPresentation::drawBoard(const GameState&)
{
    record(Call::DrawBoard);
    ++redraws;
}

void RecordingPresentation::scoreLabel(const GameState& state)
{
    record(Call::ScoreLabel);
    ++scoreShows;
    scoreLabelText = scoreText(state.score);
}

void RecordingPresentation::pauseLabel(bool shown)
{
    record(Call::PauseLabel);
    pauseText = shown ? kPausedText : "";
}

void RecordingPresentation::gameOverLabels(bool shown)
{
    record(Call::GameOverLabels);
    gameText = shown ? kGameText : "";
    overText = shown ? kOverText : "";
}

void RecordingPresentation::tickInterval(std::int16_t milliseconds)
{
    record(Call::TickInterval);
    interval = milliseconds;
}

void RecordingPresentation::playSound(SoundEffect effect)
{
    record(Call::PlaySound);
    // Rotate counts in snd1, and any other effect in snd2.
    ++(effect == SoundEffect::Rotate ? snd1 : snd2);
}

void RecordingPresentation::highScoreUpdate(const GameState& state)
{
    record(Call::HighScoreUpdate);
    ++gameOvers;
    // Calling an empty std::function throws, so the hook is tested first; the call is already
    // recorded and counted when it runs.
    if (onHighScoreUpdate)
        onHighScoreUpdate(state);
}

void RecordingPresentation::showHighScoreWindow()
{
    record(Call::ShowHighScoreWindow);
}

}  // namespace kevora
