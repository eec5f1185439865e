/*
 * Tests followTrustedLinks, which walks from a path through symbolic links and refuses those whose
 * owner it does not accept. Each case builds its links in a fresh Folder and returns the path to
 * walk with the place it should lead to. One parameterized test compares that place and the
 * refusal.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "byte_folder.h"
#include "trusted_link.h"

namespace {

constexpr uid_t kSomeoneElse = 65534;

// Inside this namespace the name hides the POSIX link(), which would make a hard link. A failed
// ASSERT leaves just this helper, so the case goes on, but the test is marked as failed.
void link(const std::string& target, const std::string& at)
{
    ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << at;
}

struct WalkCase {
    const char* name;
    // Arranges the folder and gives the path to walk and where it should lead.
    std::function<std::pair<std::string, std::string>(const Folder&)> arrange;
    bool refused;
    bool needsRoot;
};

const WalkCase kWalks[] = {
    {"no_link", [](const Folder& f) { put(f / "hsco.dat", "x"); return std::pair{f / "hsco.dat", f / "hsco.dat"}; },
        false, false},
    {"missing", [](const Folder& f) { return std::pair{f / "hsco.dat", f / "hsco.dat"}; }, false, false},
    {"own_relative_link", [](const Folder& f) {
         put(f / "table", "x");
         link("table", f / "hsco.dat");
         return std::pair{f / "hsco.dat", f / "table"};
     }, false, false},
    {"own_chain_ending_nowhere", [](const Folder& f) {
         link("middle", f / "hsco.dat");
         // An absolute target after a relative one, ending at a missing file: the walk accepts
         // both forms and does not need the end to exist.
         link(f / "gone", f / "middle");
         return std::pair{f / "hsco.dat", f / "gone"};
     }, false, false},
    {"loop", [](const Folder& f) {
         link("b", f / "a");
         link("a", f / "b");
         // A loop has no end to name, so the empty string tells the test to leave the path
         // unchecked.
         return std::pair{f / "a", std::string()};
     }, true, false},
    {"someone_elses_link_in_the_players_folder", [](const Folder& f) {
         put(f / "important.conf", "x");
         link("important.conf", f / "hsco.dat");
         // lchown changes the owner of the link itself; chown would follow it and change
         // important.conf.
         EXPECT_EQ(lchown((f / "hsco.dat").c_str(), kSomeoneElse, kSomeoneElse), 0);
         return std::pair{f / "hsco.dat", f / "hsco.dat"};
     }, true, true},
    {"link_of_the_folders_owner", [](const Folder& f) {
         EXPECT_EQ(mkdir((f / "shared").c_str(), 0777), 0);
         put(f / "table", "x");
         link(f / "table", f / "shared/hsco.dat");
         // The folder and the link in it get the same owner, which is what makes this foreign link
         // acceptable.
         EXPECT_EQ(chown((f / "shared").c_str(), kSomeoneElse, kSomeoneElse), 0);
         EXPECT_EQ(lchown((f / "shared/hsco.dat").c_str(), kSomeoneElse, kSomeoneElse), 0);
         return std::pair{f / "shared/hsco.dat", f / "table"};
     }, false, true},
    {"own_link_to_someone_elses_link", [](const Folder& f) {
         put(f / "important.conf", "x");
         link("important.conf", f / "planted");
         EXPECT_EQ(lchown((f / "planted").c_str(), kSomeoneElse, kSomeoneElse), 0);
         link("planted", f / "hsco.dat");
         // The first link is the user's own and is followed. The walk then stops at the planted
         // one and reports its path, not that of important.conf.
         return std::pair{f / "hsco.dat", f / "planted"};
     }, true, true},
};

class FollowTrustedLinks : public testing::TestWithParam<WalkCase> {};

TEST_P(FollowTrustedLinks, LeadsWhereThePlayersOwnLinksLeadAndNoFurther)
{
    if (GetParam().needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to someone else";
    const Folder folder;
    const auto [path, expected] = GetParam().arrange(folder);
    const kevora::LinkWalk walk = kevora::followTrustedLinks(path);
    EXPECT_EQ(walk.refused(), GetParam().refused) << walk.refusal;
    if (!expected.empty()) {
        EXPECT_EQ(walk.path, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, FollowTrustedLinks, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace
