/*
 * Tests userDataFolder by setting XDG_DATA_HOME and HOME for each case and comparing the folder it
 * gives. The environment belongs to the whole process, so the old values are saved first and put
 * back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "user_data_folder.h"

namespace {

struct EnvironmentCase {
    const char* name;
    const char* dataHome;  // nullptr: unset
    const char* home;
    std::string folder;
};

void setOrUnset(const char* name, const char* value)
{
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// Regression: a relative XDG_DATA_HOME was taken as it is, so the table moved with
// the working folder.
TEST(UserDataFolder, IsTheAbsoluteXdgDataHomeElseTheOneUnderAnAbsoluteHome)
{
    const EnvironmentCase cases[] = {
        {"absolute_data_home", "/data/home", "/home/p", "/data/home/kevora"},
        {"relative_data_home_is_ignored", "data/home", "/home/p", "/home/p/.local/share/kevora"},
        {"empty_data_home_is_ignored", "", "/home/p", "/home/p/.local/share/kevora"},
        {"unset_data_home", nullptr, "/home/p", "/home/p/.local/share/kevora"},
        {"bytes_kept_as_they_are", "/caf\xe9", "/home/p", "/caf\xe9/kevora"},
        {"relative_home", nullptr, "home/p", ""},
        {"nothing_set", nullptr, nullptr, ""},
    };
    // Copied into strings because setenv may invalidate what getenv returned. The flags keep a
    // variable that was unset apart from one that was empty.
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const bool hadData = std::getenv("XDG_DATA_HOME") != nullptr;
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const bool hadHome = std::getenv("HOME") != nullptr;
    for (const EnvironmentCase& c : cases) {
        // Both variables are set or unset in every round, so nothing carries over from the case
        // before.
        setOrUnset("XDG_DATA_HOME", c.dataHome);
        setOrUnset("HOME", c.home);
        // EXPECT and not ASSERT: an early return would skip the restoring below.
        EXPECT_EQ(kevora::userDataFolder("kevora"), c.folder) << c.name;
    }
    setOrUnset("XDG_DATA_HOME", hadData ? savedData.c_str() : nullptr);
    setOrUnset("HOME", hadHome ? savedHome.c_str() : nullptr);
}

}  // namespace
