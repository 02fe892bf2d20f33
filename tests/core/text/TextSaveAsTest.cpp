// Writing a pane under a name: a chosen name that holds another file is replaced only when the user agrees,
// and the backup of the file about to be overwritten is made first; one that cannot be made stops the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TextSessionFixture.h"
#include "foundation/services/AppServices.h"
#include "model/Merge3Mode.h"
#include "support/ConfigHome.h"

class TextSaveAs : public vdtest::ConfigHome {};

namespace {

std::string Bytes(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Application services with the backup settings of one test.
struct BackupSettings {
    BackupSettings(bool wanted, const std::wstring& folder)
    {
        app.m_bBackupCopy = wanted ? 1 : 0;
        app.m_sBackupPath = folder;
        vd::InstallAppServices(&app);
    }
    ~BackupSettings() { vd::InstallAppServices(nullptr); }
    vd::AppServices app;
};

// A session whose right pane took the left's second line.
void Merged(vdtest::TextSession& s)
{
    ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
    s.tm.SwitchPanes(1);
    s.tm.OnGoNext(false, false, false);
    s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    ASSERT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);
}

} // namespace

TEST_F(TextSaveAs, AChosenNameHoldingAnotherFileIsReplacedOnlyWhenTheUserAgrees)
{
    struct Case {
        const char* name;
        int replace;       // the answer to the replace question
        const char* other; // the other file afterwards
        int mergesLeft;
    } cases[] = {
        {"declined", wxID_NO, "keep\n", 1},
        {"agreed", wxID_YES, "1\n2\n", 0},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        Merged(s);
        const std::wstring other = s.dir.write("other.txt", "keep\n").wstring();
        s.frame.saveAsName = other;
        vdtest::RecordingPrompt prompt({wxID_YES, c.replace}, wxID_NO);
        s.tm.Saving().TryToSaveFiles(false, false, true, 0, false);
        ASSERT_EQ(prompt.messages.size(), 2u) << c.name << ": the close question, then the replace question";
        EXPECT_NE(prompt.messages[1].find(other), std::wstring::npos) << c.name << ": it names the file";
        EXPECT_EQ(Bytes(other), c.other) << c.name;
        EXPECT_EQ(Bytes(s.paths[1]), "1\nX\n") << c.name << ": the pane's own file is not written";
        EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), c.mergesLeft) << c.name;
    }
}

TEST_F(TextSaveAs, TheFileAboutToBeOverwrittenIsBackedUpAndAFailedBackupStopsTheSave)
{
    struct Case {
        const char* name;
        bool wanted;
        bool unwritable; // the backup folder takes no files
        int saved;
        const char* onDisk;
        const char* backup; // beside the file; null for none
    } cases[] = {
        {"backups off", false, false, 1, "1\n2\n", nullptr},
        {"backup beside the file", true, false, 1, "1\n2\n", "1\nX\n"},
        {"backup cannot be written", true, true, 0, "1\nX\n", nullptr},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        Merged(s);
        // The process file system exists as a folder and refuses every new file, even to root.
        BackupSettings settings(c.wanted, c.unwritable ? L"/proc" : L"");
        vdtest::RecordingPrompt prompt(wxID_OK);
        std::wstring name = s.paths[1];
        int answer = 0, result = 0;
        EXPECT_EQ(s.tm.Saving().SaveFileAs(name, name, 2, answer, &result, true, false, false), c.saved) << c.name;
        EXPECT_EQ(Bytes(s.paths[1]), c.onDisk) << c.name;
        const std::wstring beside = s.paths[1] + L".bak";
        EXPECT_EQ(std::filesystem::exists(beside), c.backup != nullptr) << c.name;
        if (c.backup) {
            EXPECT_EQ(Bytes(beside), c.backup) << c.name;
        }
        if (c.unwritable) {
            ASSERT_FALSE(prompt.messages.empty()) << c.name;
            EXPECT_NE(prompt.messages.front().find(L"Cannot create Backup file."), std::wstring::npos) << c.name;
            EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1) << c.name << ": the merge stays to be saved";
        }
    }
}

TEST_F(TextSaveAs, SaveAsOfTheActivePaneAsksBeforeReplacingAndThenTakesTheName)
{
    for (const int replace : {wxID_NO, wxID_YES}) {
        vdtest::TextSession s;
        Merged(s);
        const std::wstring other = s.dir.write("other.txt", "keep\n").wstring();
        s.frame.saveAsName = other;
        s.tm.m_nActiveView = 2;
        vdtest::RecordingPrompt prompt(replace);
        EXPECT_EQ(s.tm.Saving().SaveActivePaneAs(), replace == wxID_YES ? 1 : 0);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(Bytes(other), replace == wxID_YES ? "1\n2\n" : "keep\n");
        EXPECT_EQ(s.frame.GetSessionDetails()->GetFileName(2), replace == wxID_YES ? other : s.paths[1]);
    }
}

TEST_F(TextSaveAs, SaveAsOfAPdfPaneOffersATextNameBesideItAndThenShowsThatFile)
{
    vdtest::TextSession s;
    // Pane 1 holds the text of paper.pdf in its working file.
    ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
    const std::string pdfBytes = "%PDF-1.4\n% the document itself\n";
    const std::wstring pdf = s.dir.write("paper.pdf", pdfBytes).wstring();
    s.frame.record.m_wNonTXT[0] = 4;
    s.frame.record.SetNonTXTName(1, pdf.c_str());
    s.tm.SwitchPanes(1);
    s.tm.OnGoNext(false, false, false);
    s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());

    const std::wstring chosen = s.dir.path().wstring() + L"/chosen.txt";
    s.frame.saveAsName = chosen;
    s.tm.m_nActiveView = 1;
    vdtest::RecordingPrompt prompt;
    EXPECT_EQ(s.tm.Saving().SaveActivePaneAs(), 1);
    EXPECT_EQ(s.frame.saveAsOffered, s.dir.path().wstring() + L"/paper.txt")
        << "not the session's temporary working file";
    EXPECT_EQ(Bytes(chosen), "1\nX\n");
    EXPECT_EQ(Bytes(pdf), pdfBytes);
    vdSessionDetails* d = s.frame.GetSessionDetails();
    EXPECT_EQ(d->GetFileName(1), chosen);
    EXPECT_EQ(d->m_wNonTXT[0], 0) << "the pane shows the saved text file, not the PDF";
    EXPECT_EQ(d->SelectFileName(1, 0), chosen);
}

// The middle file of three is shown by a table for each pair, which share its lines' texts. A Save As of it from
// either pair, after a line typed in, keeps both tables on the same lines, as is a line deleted afterwards; a
// second Save As writes what both show.
TEST_F(TextSaveAs, TheMiddleFileSavedFromEitherPairKeepsBothItsTablesOnTheSameLines)
{
    for (const bool secondPair : {false, true}) {
        const char* where = secondPair ? "saved from pair 2-3" : "saved from pair 1-2";
        vdtest::TextSession s(VD_MODE_TEXT_3WAY);
        ASSERT_TRUE(s.Open("a\nb\nc\nd\ne\nf\ng\n", "a\nb\nc\nd\ne\nF\ng\n", "a\nb\nc\nd\ne\nf\ng\n"));
        if (secondPair)
            s.tm.SwitchPanes(3);
        s.tm.SwitchPanes(2);
        stEditCaret caret;
        ASSERT_TRUE(s.tm.Editing().ReplaceText(1, 3, 0, 3, 0, "X\n", caret)) << where;
        std::wstring name = s.paths[1];
        int answer = 0, result = 0;
        const std::wstring first = s.dir.write("first.txt", "").wstring();
        ASSERT_EQ(s.tm.Saving().SaveFileAs(name, first, 2, answer, &result, true, false, false), 1) << where;
        EXPECT_EQ(Bytes(first), "a\nb\nX\nc\nd\ne\nF\ng\n") << where;
        EXPECT_EQ(vdtest::Table(s.tm, 1), "a\nb\nX\nc\nd\ne\nF\ng\n") << where;
        EXPECT_EQ(vdtest::Table(s.tm, 2), vdtest::Table(s.tm, 1)) << where;

        // Deleted through the table the pair shows.
        ASSERT_TRUE(s.tm.Editing().ReplaceText(secondPair ? 2 : 1, 6, 0, 7, 0, "", caret)) << where;
        EXPECT_EQ(vdtest::Table(s.tm, 1), "a\nb\nX\nc\nd\nF\ng\n") << where;
        EXPECT_EQ(vdtest::Table(s.tm, 2), vdtest::Table(s.tm, 1)) << where << ", a line deleted";
        const std::wstring second = s.dir.write("second.txt", "").wstring();
        ASSERT_EQ(s.tm.Saving().SaveFileAs(name, second, 2, answer, &result, true, false, false), 1) << where;
        EXPECT_EQ(Bytes(second), "a\nb\nX\nc\nd\nF\ng\n") << where;
    }
}
