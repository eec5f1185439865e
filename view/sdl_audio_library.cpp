#include "sdl_audio_library.h"

#include <dlfcn.h>

namespace kevora {

namespace {
// SDL 2 has kept this name for every release; SDL 3 is another library.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";
}  // namespace

SdlAudioLibrary::SdlAudioLibrary()
{
    // Once opened, the library and what it brought in stay: closing it would unload
    // thirty libraries only to load them again at the next sound.
    handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr)
        return;
    complete = find(setHint, "SDL_SetHint") && find(initSubSystem, "SDL_InitSubSystem") &&
               find(quitSubSystem, "SDL_QuitSubSystem") && find(rwFromConstMem, "SDL_RWFromConstMem") &&
               find(loadWavRw, "SDL_LoadWAV_RW") && find(freeWav, "SDL_FreeWAV") &&
               find(openAudioDevice, "SDL_OpenAudioDevice") && find(getAudioDeviceStatus, "SDL_GetAudioDeviceStatus") &&
               find(pauseAudioDevice, "SDL_PauseAudioDevice") && find(closeAudioDevice, "SDL_CloseAudioDevice");
}

SdlAudioLibrary::~SdlAudioLibrary()
{
    if (handle != nullptr)
        dlclose(handle);
}

bool SdlAudioLibrary::loaded() const
{
    return complete;
}

template <typename Function>
bool SdlAudioLibrary::find(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

}  // namespace kevora
