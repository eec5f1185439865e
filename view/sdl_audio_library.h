#pragma once

#include <SDL.h>

namespace kevora {

// The few SDL functions the sound player calls, from the SDL library opened when
// the first sound needs it, not when the program starts: SDL brings in its sound
// servers' client libraries and their codecs, some thirty libraries that would
// add about ten milliseconds to every start before the window could show.
//
// Each object holds its own reference to the library, which stays in memory once
// opened, so a second object costs only the lookups. Without the library every
// function is missing and `loaded` says so; nothing may then be called.
class SdlAudioLibrary {
public:
    SdlAudioLibrary();
    ~SdlAudioLibrary();
    SdlAudioLibrary(const SdlAudioLibrary&) = delete;
    SdlAudioLibrary& operator=(const SdlAudioLibrary&) = delete;

    bool loaded() const;

    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&SDL_FreeWAV) freeWav = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;

private:
    template <typename Function>
    bool find(Function& function, const char* name);

    void* handle = nullptr;
    bool complete = false;
};

}  // namespace kevora
