/*
 * Enters the program and returns runGame's result as the exit code.
 */
#include <windows.h>

#include "program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    return kevora::runGame(instance, showCommand, nullptr);
}
