// The folder address bar's texts: how a path shows in the combo, and which folder "Parent directory" loads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "folders/FolderAddressText.h"
#include "support/ScopedLocale.h"
#include "support/TempDir.h"
#include "support/WidePath.h"

namespace {

using vdtest::W;

TEST(FolderAddressText, TheComboCollapsesSlashesOnlyWhereSomethingIsThere)
{
    vdtest::TempDir dir;
    std::filesystem::create_directories(dir / "a/b");
    dir.write("a/pack.TAR.GZ", "x");
    dir.write("a/plain.txt", "x");
    const wxString root = W(dir.path());
    struct Case {
        wxString in, out;
    };
    const Case cases[] = {
        {root + "//a///b//", root + "/a/b/"},                      // an existing folder
        {root + "//a//pack.TAR.GZ", root + "/a/pack.TAR.GZ"},      // an existing archive, any case
        {root + "//a//plain.txt", root + "//a//plain.txt"},        // another existing file: as typed
        {root + "//a//missing//", root + "//a//missing/"},         // nothing there: one trailing "/" goes
        {"ftp://host//pub//dir/", "ftp://host/pub/dir/"},          // remote: never looked at locally
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::FolderComboText(c.in), c.out) << c.in;
}

// A Turkish locale lowers "I" to a dotless i; an archive's extension in capitals is still one.
TEST(FolderAddressText, AnArchiveInCapitalsIsOneUnderATurkishLocale)
{
    vdtest::TempDir dir;
    dir.write("BACKUP.ZIP", "x");
    const wxString root = W(dir.path());
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    EXPECT_EQ(vd::FolderComboText(root + "//BACKUP.ZIP"), root + "/BACKUP.ZIP");
}

// A pane given its own folder again keeps what it had for it (its title): spellings of one folder are one.
TEST(FolderAddressText, OneFolderSpeltTwoWaysIsTheSameFolder)
{
    vdtest::TempDir dir;
    std::filesystem::create_directories(dir / "a/b");
    const wxString root = W(dir.path());
    struct Case {
        wxString first, second;
        bool same;
    };
    const Case cases[] = {
        {root + "/a", root + "/a/", true},
        {root + "/a", root + "//a//", true},
        {root + "/a/b", root + "/a//b", true},
        {"ftp://host//pub/", "ftp://host/pub", true},
        {"/", "//", true},
        {root + "/a", root + "/a/b", false},
        {root + "/a", root + "/A", false},           // names differ by case on this system
        {"ftp://host/pub", "ftp://other/pub", false},
        {root + "/a", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vd::IsSameFolderText(c.first, c.second), c.same) << c.first << " | " << c.second;
        EXPECT_EQ(vd::IsSameFolderText(c.second, c.first), c.same) << c.second << " | " << c.first;
    }
}

TEST(FolderAddressText, TheParentIsLoadedOnlyWhenItIsAReadableFolder)
{
    vdtest::TempDir dir;
    std::filesystem::create_directories(dir / "a/b/c");
    std::filesystem::create_directories(dir / "locked/inner");
    const wxString root = W(dir.path());
    EXPECT_EQ(vd::ParentFolderText(root + "/a/b/c/"), root + "/a/b/");
    EXPECT_EQ(vd::ParentFolderText(root + "/a/b/c"), root + "/a/b/") << "a text without its trailing slash";
    EXPECT_EQ(vd::ParentFolderText(root + "/gone/x/"), "") << "a parent that does not exist";
    EXPECT_EQ(vd::ParentFolderText("/home/"), "") << "directly below the root the parent text is empty";
    EXPECT_EQ(vd::ParentFolderText("relative"), "");
    EXPECT_EQ(vd::ParentFolderText("ftp://host/pub/dir/"), "ftp://host/pub/");
    EXPECT_EQ(vd::ParentFolderText("ftp://host/pub/"), "ftp://host/");
    EXPECT_EQ(vd::ParentFolderText("ftp://host/"), "") << "no parent above the server";
    if (::geteuid() != 0) {
        ::chmod((dir / "locked").c_str(), 0);
        EXPECT_EQ(vd::ParentFolderText(root + "/locked/inner/"), "") << "an unreadable parent";
        ::chmod((dir / "locked").c_str(), 0755);
    }
}

} // namespace
