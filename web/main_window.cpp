/*
 * Connects the play session with the page: events go into the session, and what it asks for in
 * return comes back here and goes out as calls to the page or to the sound, score and window
 * objects.
 */
#include "main_window.h"

#include <emscripten/emscripten.h>

#include <string>

// The page's side of each operation.
EM_JS(void, setPageLabel, (const char* id, const char* text),
      { Module.page.labels.set(UTF8ToString(id), UTF8ToString(text)); });

EM_JS(void, setPageClock, (int milliseconds), { Module.page.clock.setInterval(milliseconds); });

EM_JS(void, closePageWindow, (), { Module.page.windows.closeMain(); });

// Behind whatever the page's queue holds already.
EM_JS(void, postFlushKeys, (), { Module.page.postFlushKeys(); });

namespace kevora {

// The session gets this object while later members such as `screen` are not yet built, so it may
// only keep the reference until `load`. The score file and the dialogs share one note: a table
// written withdraws the failure the dialogs showed.
MainWindow::MainWindow()
    : session(*this, clockRandom, *this),
      scoreFile(failureMessage),
      scoreDialogs(failureMessage),
      highScores(HighScoreFile::place(), scoreFile, scoreDialogs)
{
}

void MainWindow::load()
{
    setPageClock(kStartInterval);
    session.start();
    repaint();
}

void MainWindow::repaint()
{
    screen.forget();
    session.repaint();
}

void MainWindow::showAbout()
{
    about.show();
}

void MainWindow::closeMainWindow()
{
    // Like the desktop's close box: play stops, and the other windows stay open.
    setPageClock(0);
    closePageWindow();
}

void MainWindow::clearHighScores()
{
    highScores.clear();
}

// The page answers later by calling `kevoraFlushKeys`.
void MainWindow::flushKeysAfterWaitingInput()
{
    postFlushKeys();
}

void MainWindow::setLabel(std::string_view name, const std::string& text)
{
    // A view need not end in a null, so it is copied first.
    setPageLabel(std::string(name).c_str(), text.c_str());
}

void MainWindow::setClock(std::int16_t milliseconds)
{
    setPageClock(milliseconds);
}

void MainWindow::playSound(SoundEffect effect)
{
    sound.play(effect);
}

}  // namespace kevora
