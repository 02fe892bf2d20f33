// The last used paths of each compare mode: which settings a mode reads and stores, a third path only for
// three-way modes, nothing for modes without them, and an empty path that stores nothing.
#include <gtest/gtest.h>

#include "foundation/compare/CompareMode.h"
#include "session/CompareSession.h"
#include "support/ConfigHome.h"

namespace {

// Gives each test a configuration with known last used paths, a different value for each setting,
// so that a path read from the wrong group or pane shows up at once.
class LastUsedPaths : public vdtest::ConfigHome {
protected:
    // Files /f1../f3, folders /d1../d3, binary files /b1 and /b2.
    vdConfig& Seeded()
    {
        // The reference is to the configuration the session's static functions are expected to
        // work on. It is returned so that a test can read the settings back after a store.
        vdConfig& c = Config();
        c.SetLastUsedFile1Path("/f1");
        c.SetLastUsedFile2Path("/f2");
        c.SetLastUsedFile3Path("/f3");
        c.SetLastUsedFolder1Path("/d1");
        c.SetLastUsedFolder2Path("/d2");
        c.SetLastUsedFolder3Path("/d3");
        c.SetLastUsedBinaryFile1Path("/b1");
        c.SetLastUsedBinaryFile2Path("/b2");
        return c;
    }
};

TEST_F(LastUsedPaths, EachModeReadsItsOwnSettings)
{
    Seeded();
    // The paths expected in the caller's three strings after the call, in pane order.
    struct Case {
        int mode;
        const char* expected[3];
    };
    const Case cases[] = {
        {VD_MODE_FOLDER, {"/d1", "/d2", ""}},
        {VD_MODE_FOLDER_SYNC, {"/d1", "/d2", ""}},
        {VD_MODE_FOLDER_3WAY, {"/d1", "/d2", "/d3"}},
        {VD_MODE_TEXT, {"/f1", "/f2", ""}},
        {VD_MODE_TABLE, {"/f1", "/f2", ""}},
        {VD_MODE_TEXT_3WAY, {"/f1", "/f2", "/f3"}},
        {VD_MODE_BINARY_FAST, {"/b1", "/b2", ""}},
        {VD_MODE_BINARY_SMART, {"/b1", "/b2", ""}},
        // A mode without last used paths leaves what the caller had.
        {VD_MODE_GIT, {"kept1", "kept2", "kept3"}},
    };
    for (const Case& k : cases) {
        // Starting values that match no seeded path tell a cleared string from an untouched one:
        // text mode must turn "kept3" into an empty string, while Git mode must leave it.
        wxString p1 = "kept1", p2 = "kept2", p3 = "kept3";
        vdCompareSession::GetLastUsedPaths(p1, p2, p3, k.mode);
        EXPECT_EQ(p1, k.expected[0]) << "mode " << k.mode;
        EXPECT_EQ(p2, k.expected[1]) << "mode " << k.mode;
        EXPECT_EQ(p3, k.expected[2]) << "mode " << k.mode;
    }
}

TEST_F(LastUsedPaths, StoringSkipsEmptyPathsAndPanesTheModeHasNot)
{
    struct Case {
        const char* name;
        int mode;
        const char* given[3];
        const char* files[3];   // LastUsedFile1..3Path afterwards
        const char* folders[3]; // LastUsedFolder1..3Path afterwards
    };
    // In the first case "/new1" replaces "/f1", the empty second path leaves "/f2", and "/new3" is
    // dropped because text mode has two panes, so "/f3" stays.
    const Case cases[] = {
        {"text keeps the second when it is empty", VD_MODE_TEXT, {"/new1", "", "/new3"}, {"/new1", "/f2", "/f3"},
         {"/d1", "/d2", "/d3"}},
        {"three-way text stores all three", VD_MODE_TEXT_3WAY, {"/new1", "/new2", "/new3"},
         {"/new1", "/new2", "/new3"}, {"/d1", "/d2", "/d3"}},
        {"folders go to the folder settings", VD_MODE_FOLDER_3WAY, {"/n1", "/n2", "/n3"}, {"/f1", "/f2", "/f3"},
         {"/n1", "/n2", "/n3"}},
        {"Git stores nothing", VD_MODE_GIT, {"/g1", "/g2", "/g3"}, {"/f1", "/f2", "/f3"}, {"/d1", "/d2", "/d3"}},
    };
    for (const Case& k : cases) {
        // Seeded again for each case, because the stores change the same settings: without it, the
        // "/new1" of the text cases would still be there when the folder case expects "/f1".
        vdConfig& c = Seeded();
        vdCompareSession::SetLastUsedPaths(k.given[0], k.given[1], k.given[2], k.mode);
        // Files and folders are both read back whatever the mode, which also shows that a store
        // leaves the other group alone.
        const wxString files[3] = {c.LastUsedFile1Path(), c.LastUsedFile2Path(), c.LastUsedFile3Path()};
        const wxString folders[3] = {c.LastUsedFolder1Path(), c.LastUsedFolder2Path(), c.LastUsedFolder3Path()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(files[i], k.files[i]) << k.name << " file " << i + 1;
            EXPECT_EQ(folders[i], k.folders[i]) << k.name << " folder " << i + 1;
        }
    }
}

} // namespace
