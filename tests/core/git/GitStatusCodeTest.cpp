// Status codes condensed from status lines, for whole repositories and single paths; kinds and images.
#include "git/GitStatusCode.h"

#include <gtest/gtest.h>

using vdgit::getsc;

namespace {

// Spells a code as three characters, with '0' for a zero byte so that a field left empty can be
// told from a blank: {'M', ' ', 0} reads "M 0", while a clean whole repository reads "   ".
std::string Code(const tagStatusCode& sc)
{
    return {sc.cIndex ? sc.cIndex : '0', sc.cWorkTree ? sc.cWorkTree : '0', sc.cRepStatus ? sc.cRepStatus : '0'};
}

// One whole-repository row. The same condensed code is turned into a kind twice, because a 'U' in
// its third field makes a conflict only when GitStatus is called with true.
struct RepoCase {
    const char* name;
    CStringListW lines;
    bool fullScan;
    const char* code;
    int kindChecked; // GitStatus(sc, true)
    int kindPlain;   // GitStatus(sc, false)
};

// An empty path in `left` makes getsc condense the lines for the whole repository, and the third
// field then comes back as ' ' or 'U' instead of zero.
TEST(GitStatusCode, RepositoryMode)
{
    const RepoCase cases[] = {
        {"nothing", {}, false, "   ", GIT_STATUS_UNCHANGED, GIT_STATUS_UNCHANGED},
        {"branch header only", {L"## main"}, false, "   ", GIT_STATUS_UNCHANGED, GIT_STATUS_UNCHANGED},
        {"untracked only", {L"## main", L"?? new.txt"}, false, "?? ", GIT_STATUS_OTHER, GIT_STATUS_OTHER},
        {"untracked then modified", {L"## main", L"?? n", L" M a"}, false, " M ", GIT_STATUS_MODIFIED,
         GIT_STATUS_MODIFIED},
        {"ignored passed over", {L"## main", L"!! build/"}, false, "   ", GIT_STATUS_UNCHANGED,
         GIT_STATUS_UNCHANGED},
        {"change stops before the conflict", {L"## main", L" M a", L"UU b"}, false, " M ", GIT_STATUS_MODIFIED,
         GIT_STATUS_MODIFIED},
        {"full scan meets the conflict", {L"## main", L" M a", L"UU b"}, true, " MU", GIT_STATUS_CONFLICT,
         GIT_STATUS_MODIFIED},
        {"conflict first", {L"## main", L"UU b"}, false, " MU", GIT_STATUS_CONFLICT, GIT_STATUS_MODIFIED},
        {"short lines are no entries", {L"## main", L"M", L"AB"}, false, "   ", GIT_STATUS_UNCHANGED,
         GIT_STATUS_UNCHANGED},
    };
    for (const RepoCase& c : cases) {
        tagStatusCode sc;
        std::wstring left;
        getsc(sc, c.lines, left, false, c.fullScan);
        EXPECT_EQ(Code(sc), c.code) << c.name;
        EXPECT_EQ(vdgit::GitStatus(sc, true), c.kindChecked) << c.name;
        EXPECT_EQ(vdgit::GitStatus(sc, false), c.kindPlain) << c.name;
    }
}

// One single-path row. `left` goes in as the path asked for and may come back in the spelling git
// listed, hence the separate `leftAfter`.
struct PathCase {
    const char* name;
    CStringListW lines;
    std::wstring left;
    bool fixCase;
    const char* code;
    std::wstring leftAfter;
};

TEST(GitStatusCode, PathMode)
{
    // An exact spelling beats one that differs in case, wherever it stands in the list: b.txt
    // takes "M " although "UU B.TXT" comes first. A folder answers for entries below it only at a
    // slash, so src2/a.c is not in src, and a change or conflict inside shows as " M". An entry
    // ending in a slash, such as build/, covers the paths beneath it.
    const PathCase cases[] = {
        {"case differs", {L" M src/main.c"}, L"src/Main.c", false, " M0", L"src/Main.c"},
        {"case corrected", {L" M src/main.c"}, L"src/Main.c", true, " M0", L"src/main.c"},
        // Beside a file of its own name in another case, a path is itself.
        {"own case first", {L"UU B.TXT", L"M  b.txt"}, L"b.txt", true, "M 0", L"b.txt"},
        {"own case later", {L"M  b.txt", L"UU B.TXT"}, L"B.TXT", true, "UU0", L"B.TXT"},
        {"a near miss takes no case", {L"?? SUB/other.c"}, L"sub/a.c", true, "000", L"sub/a.c"},
        {"folder with a change and an untracked file", {L"?? src/b.c", L" M src/a.c"}, L"src", false, " M0",
         L"src"},
        {"folder with an untracked file only", {L"?? src/b.c"}, L"src", false, "??0", L"src"},
        {"inside an untracked folder", {L"?? build/"}, L"build/out/x.o", false, "??0", L"build/out/x.o"},
        {"a longer name is another path", {L" M src2/a.c"}, L"src", false, "000", L"src"},
        {"ignored path itself", {L"!! out.log"}, L"out.log", false, "!!0", L"out.log"},
        {"ignored inner entry passed over", {L"!! src/x.o"}, L"src", false, "000", L"src"},
        {"conflict inside a folder", {L"UU src/a.c"}, L"src", false, " M0", L"src"},
        {"staged rename", {L"R  new name.txt"}, L"new name.txt", false, "R 0", L"new name.txt"},
        {"name with a newline", {L"?? a\nb"}, L"a\nb", false, "??0", L"a\nb"},
    };
    for (const PathCase& c : cases) {
        // Starting from 'x' shows that getsc overwrites all three fields, even when no line
        // matches and "000" is expected.
        tagStatusCode sc{'x', 'x', 'x'};
        // getsc can rewrite the path, so it works on a copy of the constant row.
        std::wstring left = c.left;
        getsc(sc, c.lines, left, c.fixCase, false);
        EXPECT_EQ(Code(sc), c.code) << c.name;
        EXPECT_EQ(left, c.leftAfter) << c.name;
    }
}

TEST(GitStatusCode, KindsOfLetters)
{
    // Three chars hold two letters and the terminator, so the failure message can print them as a
    // string. Pairs such as "MM" or "AM", changed on both sides without being a conflict, count as
    // other.
    const struct {
        const char letters[3];
        char rep;
        int checked;
        int plain;
    } cases[] = {
        {"??", 0, GIT_STATUS_OTHER, GIT_STATUS_OTHER},       {"!!", 0, GIT_STATUS_IGNORED, GIT_STATUS_IGNORED},
        {"D ", 0, GIT_STATUS_DELETED, GIT_STATUS_DELETED},   {" D", 0, GIT_STATUS_DELETED, GIT_STATUS_DELETED},
        {"DD", 0, GIT_STATUS_CONFLICT, GIT_STATUS_CONFLICT}, {"DU", 0, GIT_STATUS_CONFLICT, GIT_STATUS_CONFLICT},
        {"DM", 0, GIT_STATUS_OTHER, GIT_STATUS_OTHER},       {"A ", 0, GIT_STATUS_ADDED, GIT_STATUS_ADDED},
        {"AA", 0, GIT_STATUS_CONFLICT, GIT_STATUS_CONFLICT}, {"AU", 0, GIT_STATUS_CONFLICT, GIT_STATUS_CONFLICT},
        {"AM", 0, GIT_STATUS_OTHER, GIT_STATUS_OTHER},       {"M ", 0, GIT_STATUS_MODIFIED, GIT_STATUS_MODIFIED},
        {"R ", 0, GIT_STATUS_MODIFIED, GIT_STATUS_MODIFIED}, {"MM", 0, GIT_STATUS_OTHER, GIT_STATUS_OTHER},
        {"RM", 0, GIT_STATUS_OTHER, GIT_STATUS_OTHER},       {"UA", 0, GIT_STATUS_CONFLICT, GIT_STATUS_CONFLICT},
        {"UD", 0, GIT_STATUS_CONFLICT, GIT_STATUS_CONFLICT}, {"UU", 0, GIT_STATUS_CONFLICT, GIT_STATUS_CONFLICT},
        {"UM", 0, GIT_STATUS_OTHER, GIT_STATUS_OTHER},       {"  ", 0, GIT_STATUS_UNCHANGED, GIT_STATUS_UNCHANGED},
        {" M", 'U', GIT_STATUS_CONFLICT, GIT_STATUS_MODIFIED},
        {" ?", 'U', GIT_STATUS_CONFLICT, GIT_STATUS_OTHER},  {"C ", 0, GIT_STATUS_OTHER, GIT_STATUS_OTHER},
    };
    for (const auto& c : cases) {
        const tagStatusCode sc{c.letters[0], c.letters[1], c.rep};
        EXPECT_EQ(vdgit::GitStatus(sc, true), c.checked) << '"' << c.letters << '"';
        EXPECT_EQ(vdgit::GitStatus(sc, false), c.plain) << '"' << c.letters << '"';
    }
    // A code nobody filled in counts as unchanged, as two blanks do.
    EXPECT_EQ(vdgit::GitStatus(tagStatusCode{}, true), GIT_STATUS_UNCHANGED);
}

TEST(GitStatusCode, ItemImages)
{
    // An added folder shows the images of an unchanged one, 57 and 49; only the file image, 69,
    // sets it apart.
    const struct {
        int kind, file, folder, dynamic;
    } rows[] = {
        {GIT_STATUS_OTHER, 67, 61, 53},    {GIT_STATUS_UNCHANGED, 65, 57, 49}, {GIT_STATUS_MODIFIED, 68, 63, 55},
        {GIT_STATUS_CONFLICT, 66, 59, 51}, {GIT_STATUS_ADDED, 69, 57, 49},     {GIT_STATUS_IGNORED, 74, 72, 70},
        {GIT_STATUS_DELETED, 2, 0, 10},    {2, 2, 0, 10},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(vdgit::GetGitItemIcon(r.kind, false, false), r.file) << r.kind;
        // The last argument matters for folders alone: a file keeps its image whichever way it is
        // set.
        EXPECT_EQ(vdgit::GetGitItemIcon(r.kind, false, true), r.file) << r.kind;
        EXPECT_EQ(vdgit::GetGitItemIcon(r.kind, true, false), r.folder) << r.kind;
        EXPECT_EQ(vdgit::GetGitItemIcon(r.kind, true, true), r.dynamic) << r.kind;
    }
}

} // namespace
