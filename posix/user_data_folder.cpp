/*
 * Tries two environment variables in order and only builds the path as text; no folder is created
 * or checked.
 */
#include "user_data_folder.h"

#include <cstdlib>

namespace kevora {

namespace {

std::string absoluteVariable(const char* name)
{
    // Unset, empty and relative values all come back empty, leaving callers one case to test.
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

std::string userDataFolder(const std::string& application)
{
    const std::string dataHome = absoluteVariable("XDG_DATA_HOME");
    if (!dataHome.empty())
        return dataHome + '/' + application;
    const std::string home = absoluteVariable("HOME");
    if (!home.empty())
        return home + "/.local/share/" + application;
    return {};
}

}  // namespace kevora
