// Find duplicates' name helpers, permission text, validators, and the trash and system-folder tests.
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "duplicates/FDUtils.h"
#include "support/ScopedEnv.h"

namespace {

// Checks the text rules behind find duplicates, mostly as tables in which each row gives an input
// and the answer every helper must return for it. The helpers cut paths into names, turn mode bits
// into permission text, judge typed names and size limits, and tell trash and system folders from
// others. Rows are independent of each other, and SCOPED_TRACE names the failing one. The trash
// test also depends on the environment and on the user's number, so it fixes the first and reads
// the second.
TEST(FDUtils, NameHelpersSplitAtTheLastSlashAndDot)
{
    struct Row {
        const char* path;
        const char* fileName;
        const char* parent;
        const char* extension; // of the file name
        const char* withoutExtension;
    };
    // A leading dot counts as the start of an extension but is not cut off, so .profile is its own
    // extension and its own bare name. A path without a slash is its own parent, while "/top" has
    // an empty parent, not "/".
    const Row rows[] = {
        {"/x/archive.tar.gz", "archive.tar.gz", "/x", ".gz", "archive.tar"},
        {"/x/.profile", ".profile", "/x", ".profile", ".profile"},
        {"/x/dir/", "", "/x/dir", "", ""},
        {"bare", "bare", "bare", "", "bare"},
        {"/top", "top", "", "", "top"},
        {"ftp://host/a/b.txt", "b.txt", "ftp://host/a", ".txt", "b"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(vdxFDUtils::GetFileName(r.path), r.fileName);
        EXPECT_EQ(vdxFDUtils::GetParentFolderPath(r.path), r.parent);
        EXPECT_EQ(vdxFDUtils::GetExtensionFromName(vdxFDUtils::GetFileName(r.path)), r.extension);
        EXPECT_EQ(vdxFDUtils::GetFileNameWithoutExtension(r.path), r.withoutExtension);
    }
}

TEST(FDUtils, PermissionTextKeepsOnlyTheLastThreeOctalDigits)
{
    // The result is a decimal number whose digits read as octal: 493 = 7*64 + 5*8 + 5 gives 755.
    EXPECT_EQ(vdxFDUtils::DecimalToOctal(493), 755u);
    EXPECT_EQ(vdxFDUtils::DecimalToOctal(8), 10u);
    EXPECT_EQ(vdxFDUtils::DecimalToOctal(0), 0u);
    EXPECT_EQ(vdxFDUtils::GetFilePermissions(0755), "rwxr-xr-x");
    EXPECT_EQ(vdxFDUtils::GetFilePermissions(0644), "rw-r--r--");
    // The file type bits above the last three digits are dropped, and so is the set-user-ID bit of
    // 04751 below: no "s" appears in the text.
    EXPECT_EQ(vdxFDUtils::GetFilePermissions(0100600), "rw-------");
    EXPECT_EQ(vdxFDUtils::GetFilePermissions(04751), "rwxr-x--x");
    EXPECT_EQ(vdxFDUtils::GetFilePermissions(0), "---------");
}

TEST(FDUtils, ValidatorsAnswerInvalidOrTheOffendingCharacter)
{
    struct Row {
        const wchar_t* text;
        // 0 accepts the text, -1 rejects it as a whole, and any other value is the code of the
        // character that is not allowed.
        int folderPath, folderName, fileName;
    };
    // The three validators differ. A star is refused in a folder path but accepted in both kinds
    // of name, and a slash is refused only in a file name. Control characters and empty text fail
    // all three with -1.
    const Row rows[] = {
        {L"*.tmp", -1, 0, 0},
        {L"report??.doc", 0, 0, 0},
        {L"#*.log", -1, 0, 0},
        {L"a/b", 0, 0, '/'},
        {L"x:y", 0, 0, ':'},
        {L"a|b", 0, 0, '|'},
        {L"a\\b", 0, 0, '\\'},
        {L"..", -1, '.', '.'},
        {L"say \"hi\"", -1, '"', '"'},
        {L"tab\there", -1, -1, -1},
        {L"", -1, -1, -1},
        {L"/home/u/build", 0, 0, '/'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(wxString(r.text));
        EXPECT_EQ(vdxFDUtils::IsValidFolderPath(r.text), r.folderPath);
        EXPECT_EQ(vdxFDUtils::IsValidFolderName(r.text), r.folderName);
        EXPECT_EQ(vdxFDUtils::IsValidFileName(r.text), r.fileName);
    }
    // 255 characters is the longest name accepted; one more gives -1 because no single character
    // is to blame.
    EXPECT_EQ(vdxFDUtils::IsValidFileName(wxString('a', 255)), 0);
    EXPECT_EQ(vdxFDUtils::IsValidFileName(wxString('a', 256)), -1);
}

TEST(FDUtils, SizeLimitsAreDecimalsWithinTheirUnitsBound)
{
    // The two checks are independent, so a caller needs both: "1.2.3" is within bounds but no
    // decimal, and "2097152" KB is a decimal but too large. The KB and MB bounds meet at the same
    // size, as 2097152 / 1024 = 2048, while 3000 GB passes. A number too long for an integer must
    // still count as too large.
    struct Case {
        const char* text;
        const char* unit;
        bool decimal, withinBound;
    } cases[] = {
        {"", "KB", true, true},           {"12", "KB", true, true},         {".5", "KB", true, true},
        {"12.", "KB", true, true},        {"1.2.3", "KB", false, true},     {"-1", "KB", false, true},
        {"1e3", "KB", false, true},       {"2097151", "KB", true, true},    {"2097152", "KB", true, false},
        {"2047", "MB", true, true},       {"2047.99", "MB", true, true},    {"2048", "MB", true, false},
        {"3000", "GB", true, true},       {"99999999999999999999999", "KB", true, false},
        {"2048x", "MB", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.unit);
        EXPECT_EQ(vdxFDUtils::IsValidDecimal(c.text), c.decimal);
        EXPECT_EQ(vdxFDUtils::IsValidMinMaxSize(c.text, c.unit), c.withinBound);
    }
}

TEST(FDUtils, TrashAndSystemFoldersAreJudgedByWholePathComponents)
{
    // The home trash is looked for below this folder, so fixing it makes the rows hold for
    // whichever user runs the test.
    vdtest::ScopedEnv data("XDG_DATA_HOME", "/home/u/.local/share");
    struct Row {
        const char* path;
        bool trash, system;
    };
    const Row rows[] = {
        {"/home/u/.local/share/Trash/files/a.txt", true, false},
        {"/home/u/.local/share/Trash", true, false},
        {"/home/u/.local/share/Trash2/a.txt", false, false},
        {"/home/u/notes/.local/share/Trash/a.txt", false, false},
        {"/media/disk/.Trash/a.txt", true, false},
        {"/media/disk/.Trashcan/a.txt", false, false},
        {"/etc/passwd", false, true},
        {"/etc", false, true},
        {"/etcetera/a.txt", false, false},
        {"/home/u/etc/a.txt", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(vdxFDUtils::IsRecyclebinPath(r.path), r.trash);
        EXPECT_EQ(vdxFDUtils::IsSystemPath(r.path), r.system);
    }
    // A mount's own trash folder carries the user's number.
    const unsigned long uid = getuid();
    EXPECT_TRUE(vdxFDUtils::IsRecyclebinPath(wxString::Format("/media/disk/.Trash-%lu/files/a.txt", uid)));
    // Another user's trash folder on the same mount does not count as trash.
    EXPECT_FALSE(vdxFDUtils::IsRecyclebinPath(wxString::Format("/media/disk/.Trash-%lu/files/a.txt", uid + 1)));
}

} // namespace
