// Titles, filters, start locations and final names of the session file dialogs.
#include <gtest/gtest.h>

#include "foundation/paths/FileDialogPlan.h"
#include "support/TempDir.h"

// Checks what the file dialogs are given and what becomes of their answer, without opening a
// dialog. The extension taken from the current file name picks the save filter and can later
// complete a typed name without one. Start locations are looked up on disk, so that test needs a
// real file and folder, while the others work on strings alone.
TEST(FileDialogPlan, TitlesByFileNumber)
{
    EXPECT_EQ(vd::OpenFileDialogTitle(1), "Open first file");
    EXPECT_EQ(vd::OpenFileDialogTitle(2), "Open second file");
    EXPECT_EQ(vd::OpenFileDialogTitle(3), "Open third file");
    // Numbers outside 1 to 3 give an empty title on either side of the range.
    EXPECT_EQ(vd::OpenFileDialogTitle(255), "");
    EXPECT_EQ(vd::OpenFileDialogTitle(0), "");
    EXPECT_EQ(vd::SaveFileDialogTitle(1), "Save first file");
    EXPECT_EQ(vd::SaveFileDialogTitle(3), "Save third file");
    EXPECT_EQ(vd::SaveFileDialogTitle(4), "");
}

TEST(FileDialogPlan, SaveFilterFollowsTheFileBeingSaved)
{
    struct Case {
        const wchar_t* buffer;
        const char* extension;
        const char* wildcard;
    } cases[] = {
        {L"/d/report.txt", "txt", "Files (*.TXT)|*.txt"},
        {L"/d/Data.Csv", "Csv", "Files (*.CSV)|*.csv"},
        {L"/d/Makefile", "", "All files (*.*)|*"},
        {L"/d/archive.tar.gz", "gz", "Files (*.GZ)|*.gz"},
        {L"", "", "All files (*.*)|*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.buffer));
        // The extension keeps its letter case, and the filter then makes its own: Csv becomes
        // *.CSV in the label and *.csv in the pattern.
        wxString ext = vd::BufferExtension(c.buffer);
        EXPECT_EQ(ext, c.extension);
        EXPECT_EQ(vd::SaveFileDialogWildcard(ext), c.wildcard);
    }
    EXPECT_EQ(vd::BufferExtension(nullptr), "");
    EXPECT_EQ(vd::OpenFileDialogWildcard(), "All files (*.*)|*|Text files (*.txt)|*.txt");
}

TEST(FileDialogPlan, StartLocationFromTheRememberedPath)
{
    vdtest::TempDir tmp;
    const wxString dir(tmp.path().string());
    // The file has to exist, since a missing path yields an empty start, as the loop below shows.
    const wxString file(tmp.write("x.txt", "x").string());

    vd::FileDialogStart open = vd::OpenDialogStart(file);
    EXPECT_EQ(open.folder, dir);
    EXPECT_EQ(open.file, "x.txt");
    open = vd::OpenDialogStart(dir);
    EXPECT_EQ(open.folder, dir);
    EXPECT_EQ(open.file, "");

    vd::FileDialogStart save = vd::SaveDialogStart(file);
    EXPECT_EQ(save.folder, dir);
    EXPECT_EQ(save.file, "x.txt");
    save = vd::SaveDialogStart(dir); // the save dialog does not take a remembered folder
    EXPECT_TRUE(save.folder.empty() && save.file.empty());

    // Nothing remembered, a missing file and remote paths all leave both fields empty, for opening
    // and for saving.
    for (const wxString& other : {wxString(), dir + "/missing.txt", wxString("ftp://host/dir/x.txt"),
                                  wxString("Account::sftp://host/x.txt")}) {
        SCOPED_TRACE(other);
        open = vd::OpenDialogStart(other);
        EXPECT_TRUE(open.folder.empty() && open.file.empty());
        save = vd::SaveDialogStart(other);
        EXPECT_TRUE(save.folder.empty() && save.file.empty());
    }
}

TEST(FileDialogPlan, SavedNameGetsTheExtensionWhenItHasNone)
{
    // The extension is added in capitals, whatever case it was passed in.
    EXPECT_EQ(vd::WithSaveExtension("/e/new", "txt"), "/e/new.TXT");
    EXPECT_EQ(vd::WithSaveExtension("/e/new.log", "txt"), "/e/new.log");
    EXPECT_EQ(vd::WithSaveExtension("/e/new", ""), "/e/new");
}

TEST(FileDialogPlan, BufferCopyIsCutToFitWithItsZero)
{
    // The eight extra characters are a guard zone: a # that changes there reveals a write past the
    // limit.
    std::vector<wxChar> buffer(vd::kFileNameBufferChars + 8, L'#');
    vd::CopyToFileNameBuffer("/a/b.txt", buffer.data());
    EXPECT_EQ(wxString(buffer.data()), "/a/b.txt");

    wxString longPath(L'p', vd::kFileNameBufferChars + 100);
    vd::CopyToFileNameBuffer(longPath, buffer.data());
    EXPECT_EQ(buffer[vd::kFileNameBufferChars - 1], 0);
    // One place is kept for the closing zero, so a path 100 characters too long is cut to the
    // limit minus one.
    EXPECT_EQ(wxString(buffer.data()).length(), vd::kFileNameBufferChars - 1);
    EXPECT_EQ(buffer[vd::kFileNameBufferChars], L'#'); // nothing written past the buffer
}
