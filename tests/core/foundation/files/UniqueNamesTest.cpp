// Free names beside existing files and folders: numbered, underscored, CSV and bracketed forms.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/files/UniqueNames.h"
#include "support/TempDir.h"

using namespace korta_util;
namespace fs = std::filesystem;

// Runs the name pickers against real files in a temporary folder and compares the whole resulting
// path. Each test fills its own folder first, because what exists there at the moment of the call
// decides which names count as taken. CreateFileName returns its answer, GetUniqueFileName and
// UpdateSaveName rewrite the string they are given, and GetUniqueNameByNum fills a second string.
TEST(UniqueNames, CreateFileNameCountsOnTheTrailingNumber)
{
    vdtest::TempDir t;
    const wxString d = t.path().string();
    for (const char* name : {"file7.txt", "report.txt", "2024.txt", "doc.pdf", "taken.pdf", "taken.txt", "folder"})
        t.write(name, "x");
    // "folder" was written above as a plain file, so dir3 is the one real folder here, and asking
    // for a folder must count on to dir4.
    fs::create_directory(t / "dir3");
    struct Row {
        const char* name;
        const char* in;
        unsigned short type;
        bool asDir;
        const char* out;
    } rows[] = {
        {"counts on", "/file7.txt", 0, false, "/file8.txt"},
        {"starts at 1", "/report.txt", 0, false, "/report1.txt"},
        {"a name of digits only", "/2024.txt", 0, false, "/2025.txt"},
        {"free name kept", "/free.txt", 0, false, "/free.txt"},
        {"PDF to text, free", "/doc.pdf", VD_NAME_PDF_TO_TEXT, false, "/doc.txt"},
        {"PDF to text, taken", "/taken.pdf", VD_NAME_PDF_TO_TEXT, false, "/taken1.txt"},
        {"folders", "/dir3", 0, true, "/dir4"},
        {"a file is no folder", "/folder", 0, true, "/folder"},
    };
    for (const Row& r : rows) {
        wxString in = d + r.in;
        EXPECT_EQ(CreateFileName(in, r.type, nullptr, nullptr, false, r.asDir), d + r.out) << r.name;
    }
    // A name the caller is about to use counts as taken; a free path stays free even so.
    wxString report = d + "/report.txt", reserved = d + "/report1.txt", free = d + "/free.txt";
    // report.txt exists and report1.txt is reserved, so the count passes both and stops at 2.
    EXPECT_EQ(CreateFileName(report, 0, &reserved, nullptr, true, false), d + "/report2.txt");
    // Passed as the fourth argument with the fifth one false, the same reserved name does not
    // block report1.txt.
    EXPECT_EQ(CreateFileName(report, 0, nullptr, &reserved, false, false), d + "/report1.txt");
    EXPECT_EQ(CreateFileName(free, 0, &free, nullptr, true, false), free);
}

TEST(UniqueNames, UnderscoredAndCsvNames)
{
    vdtest::TempDir t;
    const wxString d = t.path().string();
    wxString path = d + "/a.txt";
    EXPECT_TRUE(GetUniqueFileName(path));
    EXPECT_EQ(path, d + "/a.txt") << "no file there: kept";
    t.write("a.txt", "x");
    EXPECT_TRUE(GetUniqueFileName(path));
    EXPECT_EQ(path, d + "/a_0.txt");
    t.write("a_0.txt", "x");
    // The call before rewrote path to a_0.txt, so it is set back to have the search start from
    // a.txt again.
    path = d + "/a.txt";
    EXPECT_TRUE(GetUniqueFileName(path));
    EXPECT_EQ(path, d + "/a_1.txt");

    // A folder longer than the old fixed part buffers is kept whole.
    const std::string longFolder = "deep/" + std::string(100, 'f') + "/" + std::string(100, 'g') + "/" +
                                   std::string(100, 'h');
    t.write(longFolder + "/x.dat", "x");
    path = d + "/" + longFolder + "/x.dat";
    EXPECT_TRUE(GetUniqueFileName(path));
    EXPECT_EQ(path, d + "/" + longFolder + "/x_0.dat");

    // Every candidate taken: false and the path unchanged.
    t.write("full", "x");
    // The plain name and the suffixes _0 to _999 must all exist: a single gap would be a free name
    // and the call would succeed.
    for (int n = 0; n < 1000; ++n)
        t.write("full_" + std::to_string(n), "x");
    path = d + "/full";
    EXPECT_FALSE(GetUniqueFileName(path));
    EXPECT_EQ(path, d + "/full");

    wxString name = d + "/data.CSV";
    // The ending is matched without regard to case, so .CSV already counts as CSV and there is
    // nothing to add.
    EXPECT_FALSE(UpdateSaveName(name, 2));
    name = d + "/report.xlsx";
    EXPECT_TRUE(UpdateSaveName(name, 2));
    EXPECT_EQ(name, d + "/report.xlsx.csv");
    t.write("report.xlsx.csv", "x");
    name = d + "/report.xlsx";
    EXPECT_TRUE(UpdateSaveName(name, 2));
    // The number goes between the full old name and the added .csv, not before .xlsx.
    EXPECT_EQ(name, d + "/report.xlsx_0.csv");
    name = d + "/anything.xlsx";
    EXPECT_TRUE(UpdateSaveName(name, 0));
    EXPECT_EQ(name, d + "/anything.xlsx");
    name.clear();
    EXPECT_FALSE(UpdateSaveName(name, 2));
}

TEST(UniqueNames, BracketedNumbers)
{
    vdtest::TempDir t;
    const wxString d = t.path().string();
    t.write("arch.part1.rar", "x");
    // With (0) taken as well, the count must reach (1). The bracket goes before the first dot, so
    // .part1.rar stays together.
    t.write("arch (0).part1.rar", "x");
    t.write("noext", "x");
    t.write(".hidden", "x");
    fs::create_directory(t / "dir");
    struct Row {
        const char* in;
        bool file;
        const char* out;
    } rows[] = {
        {"/arch.part1.rar", true, "/arch (1).part1.rar"},
        {"/free.rar", true, "/free.rar"},
        {"/noext", true, "/noext (0)"},
        {"/.hidden", true, "/.hidden (0)"},
        {"/dir/", false, "/dir (0)"},
        {"/dir", false, "/dir (0)"},
        {"/noext", false, "/noext"}, // a file is no folder
    };
    for (const Row& r : rows) {
        // The old value shows that the result is overwritten even when the path was free already.
        wxString out = "stale";
        EXPECT_TRUE(GetUniqueNameByNum(d + r.in, out, r.file)) << r.in;
        EXPECT_EQ(out, d + r.out) << r.in;
    }
    wxString out = "stale";
    EXPECT_FALSE(GetUniqueNameByNum("", out, true));
    EXPECT_EQ(out, "");
}
