// Started from a copy in a folder of the test's choosing, it says what the game finds
// in the folder it takes for its own: whether the rotation sound there plays, and
// where the high-score table is.
#include <QApplication>

#include <cstdio>

#include "high_score_file.h"
#include "sound_player.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kevora::SoundPlayer sound;
    const bool played = sound.play(kevora::SoundEffect::Rotate) == kevora::SoundPlayer::Outcome::Played;
    std::printf("sound %s\n", played ? "played" : "fell back");
    std::printf("table %s\n", kevora::HighScoreFile::placeAtStartUp().file.c_str());
    return 0;
}
