/*
 * Checks where folderOf cuts a path: a name right under the root gives "/", and a bare name gives
 * ".".
 */
#include <gtest/gtest.h>

#include <string>

#include "program_folder.h"

namespace {

TEST(FolderOf, KeepsEverythingBeforeTheLastSlashAsBytes)
{
    EXPECT_EQ(kevora::folderOf("/opt/caf\xe9/kevora"), "/opt/caf\xe9");
    EXPECT_EQ(kevora::folderOf("/kevora"), "/");
    EXPECT_EQ(kevora::folderOf("kevora"), ".");
    EXPECT_EQ(kevora::folderOf("/usr/games/kevora (deleted)"), "/usr/games");
}

}  // namespace
