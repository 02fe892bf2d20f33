// The questions before changes not yet on disk could be lost: Yes saves, No drops the pane's merges,
// Cancel keeps everything and stops the caller; a save that cannot be made counts as Cancel.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include "TextSessionFixture.h"
#include "model/Merge3Mode.h"
#include "support/ConfigHome.h"

class TextModesSavePrompt : public vdtest::ConfigHome {};

namespace {

std::string Bytes(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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

TEST_F(TextModesSavePrompt, EachAnswerOfTheCloseQuestion)
{
    struct Case {
        const char* name;
        int answer;       // the user's answer to the question
        bool nameChosen;  // the save-as dialog gives a name
        bool readOnly;    // the file is read-only and its overwrite is declined
        int goOn;         // TryToSaveFiles
        const char* onDisk;
        int mergesLeft;
    };
    const Case cases[] = {
        {"yes", wxID_YES, true, false, 1, "1\n2\n", 0},
        {"no", wxID_NO, true, false, 1, "1\nX\n", 0},
        {"cancel", wxID_CANCEL, true, false, 0, "1\nX\n", 1},
        {"yes, save-as dialog cancelled", wxID_YES, false, false, 0, "1\nX\n", 1},
        {"yes, read-only overwrite declined", wxID_YES, true, true, 0, "1\nX\n", 1},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        Merged(s);
        if (c.nameChosen)
            s.frame.saveAsName = s.paths[1];
        if (c.readOnly)
            chmod(std::filesystem::path(s.paths[1]).c_str(), 0444);
        struct Answers : vdtest::RecordingPrompt {
            int first;
            explicit Answers(int a) : first(a) {}
            int MessageBox(const std::wstring& m, const std::wstring& cap, long style) override
            {
                vdtest::RecordingPrompt::MessageBox(m, cap, style);
                if (asked == 1)
                    question = m, questionStyle = style;
                return asked == 1 ? first : wxID_NO; // a read-only question after it is declined
            }
            std::wstring question;
            long questionStyle = 0;
        } prompt(c.answer);
        EXPECT_EQ(s.tm.Saving().TryToSaveFiles(false, false, true, 0, false), c.goOn) << c.name;
        EXPECT_EQ(prompt.question,
                  L"File '" + s.paths[1] + L"' has been changed. Do you want to save these changes?")
            << c.name;
        EXPECT_EQ(prompt.questionStyle & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL) << c.name;
        EXPECT_EQ(Bytes(s.paths[1]), c.onDisk) << c.name;
        EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), c.mergesLeft) << c.name;
        // A second close asks only while something is left to save.
        vdtest::RecordingPrompt again(wxID_NO);
        EXPECT_EQ(s.tm.Saving().TryToSaveFiles(false, false, true, 0, false), 1) << c.name;
        EXPECT_EQ(again.asked, c.mergesLeft) << c.name;
    }
}

TEST_F(TextModesSavePrompt, NothingChangedAsksNothingUnlessAFileWasDeleted)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
    vdtest::RecordingPrompt prompt(wxID_NO);
    EXPECT_EQ(s.tm.Saving().TryToSaveFiles(true, false, true, 0, false), 1);
    EXPECT_EQ(prompt.asked, 0);

    // The left file went from disk: declining to restore it stops the caller, agreeing writes it back.
    std::filesystem::remove(s.paths[0]);
    EXPECT_EQ(s.tm.Saving().TryToSaveFiles(true, false, true, 0, false), 0);
    EXPECT_EQ(prompt.message, L"Original file: " + s.paths[0] + L" was deleted. Do you wish to restore it?");
    prompt.answer = wxID_YES;
    EXPECT_EQ(s.tm.Saving().TryToSaveFiles(true, false, true, 0, false), 1);
    EXPECT_EQ(Bytes(s.paths[0]), "1\n2\n");
}

TEST_F(TextModesSavePrompt, AFailedSaveAnswersCancelAndKeepsTheMerges)
{
    vdtest::TextSession s;
    Merged(s);
    s.frame.saveAsName = s.dir.write("plain", "x").wstring() + L"/sub/right.txt";
    vdtest::RecordingPrompt prompt(wxID_YES);
    int answer = 0;
    EXPECT_EQ(s.tm.Saving().SaveMerging(2, 1, &answer, 0, 0, 0, false, false), 1);
    EXPECT_EQ(answer, 16);
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);
    EXPECT_EQ(Bytes(s.paths[1]), "1\nX\n");
}

// Yes to the save question of a converted pane (a PDF's text) offers a free name beside the document, not
// the session's temporary working text; the document itself is replaced only on Yes to the replace question.
TEST_F(TextModesSavePrompt, YesForAConvertedPaneSavesItsTextBesideTheDocument)
{
    const struct {
        const char* name;
        bool typedThePdf;      // the user typed the document's own name
        std::deque<int> answers; // the save question, then the replace question when asked
        int result;
    } cases[] = {
        {"a new name", false, {wxID_YES}, 2},
        {"the PDF's own name, replace declined", true, {wxID_YES, wxID_NO}, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
        const std::string pdfBytes = "%PDF-1.4\n% the document itself\n";
        const std::wstring pdf = s.dir.write("paper.pdf", pdfBytes).wstring();
        s.frame.record.m_wNonTXT[0] = 4;
        s.frame.record.SetNonTXTName(1, pdf.c_str());
        s.tm.SwitchPanes(1);
        s.tm.OnGoNext(false, false, false);
        s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared());
        const std::wstring chosen = c.typedThePdf ? pdf : s.dir.path().wstring() + L"/chosen.txt";
        s.frame.saveAsName = chosen;
        vdtest::RecordingPrompt prompt(c.answers, wxID_NO);
        int answer = 0;
        EXPECT_EQ(s.tm.Saving().SaveMerging(1, 1, &answer, 0, 0, 0, false, false), 1);
        EXPECT_EQ(answer, c.result);
        EXPECT_EQ(s.frame.saveAsOffered, s.dir.path().wstring() + L"/paper.txt")
            << "not the session's temporary working file";
        EXPECT_EQ(prompt.asked, static_cast<int>(c.answers.size()));
        EXPECT_EQ(Bytes(pdf), pdfBytes);
        if (c.typedThePdf) {
            EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1) << "the merge is kept";
        } else {
            EXPECT_EQ(Bytes(chosen), "1\nX\n");
            EXPECT_EQ(s.frame.record.GetFileName(1), chosen);
        }
    }
}

// Edits of a pane whose file the session made for it (pasted text, a web page's downloaded copy) go with the
// session: Yes at the close asks for a name, offered without that file's folder, instead of writing them back
// there; no name chosen keeps the session open with the edits. A pane's own file takes its edits unasked.
TEST_F(TextModesSavePrompt, YesForEditsOfAPaneWithoutAFileOfItsOwnAsksForAName)
{
    enum class File { Own, Pasted, WebPage };
    const struct {
        const char* name;
        File file;
        bool nameChosen;
    } cases[] = {
        {"pasted text, a name chosen", File::Pasted, true},
        {"pasted text, the dialog cancelled", File::Pasted, false},
        {"a web page, a name chosen", File::WebPage, true},
        {"a web page, the dialog cancelled", File::WebPage, false},
        {"the pane's own file", File::Own, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
        if (c.file == File::Pasted)
            s.frame.record.m_bSnippetsTempFile[1] = true;
        if (c.file == File::WebPage) {
            s.frame.record.m_bPagePath[1] = 1;
            s.frame.record.m_sPagePath[1] = L"https://example.invalid/right";
        }
        stEditCaret caret;
        ASSERT_TRUE(s.tm.Editing().ReplaceText(1, 2, 0, 2, 1, "Y", caret)) << "the right pane's X typed over";
        const std::wstring chosen = s.dir.path().wstring() + L"/kept.txt";
        if (c.nameChosen)
            s.frame.saveAsName = chosen;
        vdtest::RecordingPrompt prompt(wxID_YES);
        const bool own = c.file == File::Own;
        EXPECT_EQ(s.tm.Saving().TryToSaveFiles(false, false, true, 0, false), own || c.nameChosen ? 1 : 0);
        EXPECT_EQ(prompt.message, L"You have unsaved edit changes in file '" + s.paths[1] +
                                      L"'.\nDo you want to save these changes?");
        EXPECT_EQ(s.frame.saveAsOffered, own ? L"" : L"right.txt") << "a name asked, outside the temporary folder";
        EXPECT_EQ(Bytes(s.paths[1]), own ? "1\nY\n" : "1\nX\n");
        if (c.nameChosen) {
            EXPECT_EQ(Bytes(chosen), "1\nY\n");
            EXPECT_EQ(s.frame.record.GetFileName(2), chosen);
        } else if (!own) {
            EXPECT_FALSE(std::filesystem::exists(chosen));
            vdtest::RecordingPrompt again(wxID_NO);
            EXPECT_EQ(s.tm.Saving().TryToSaveFiles(false, false, true, 0, false), 1);
            EXPECT_EQ(again.asked, 1) << "the edit was kept to be asked about again";
        }
    }
}
