// A text session whose inputs are office and PDF documents: they are compared by their text, shown by their
// own names, and a broken one ends the compare with an error instead of its bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/ProgramEvents.h"
#include "support/DocumentFixtures.h"
#include "support/RecordingPrompt.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

class DocumentInputSession : public SessionFrame {
protected:
    vdMDIChildFrame* CompareFiles(const std::wstring& first, const std::wstring& second)
    {
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {first, second});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        return f;
    }
    static std::wstring PathBox(vdMDIChildFrame& f, int pane)
    {
        vdxTextCompareFrm* frm = pane == 1 ? f.TextView().m_pTxtCompareFrm1 : f.TextView().m_pTxtCompareFrm2;
        return frm->GetFileCombo()->GetWindowText().ToStdWstring();
    }
};

TEST_F(DocumentInputSession, AWordDocumentAndAPdfAreComparedByTheirText)
{
    vdtest::RecordingPrompt prompt;
    const std::filesystem::path docx = dir_ / "notes.docx";
    const std::filesystem::path pdf = dir_ / "notes.pdf";
    ASSERT_TRUE(vdtest::MakeDocx(docx, vdtest::WordBodyXml({vdtest::WordRun("alpha"), vdtest::WordRun("beta"),
                                                            vdtest::WordRun("gamma")})));
    vdtest::MakePdf(pdf, {"alpha", "BETA", "gamma"});

    vdMDIChildFrame* f = CompareFiles(docx.wstring(), pdf.wstring());
    Screenshot("document-inputs");
    EXPECT_EQ(prompt.asked, 0);
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    EXPECT_EQ(RowText(*f, 1, 0), "alpha");
    EXPECT_EQ(RowText(*f, 2, 0), "alpha");
    EXPECT_EQ(RowText(*f, 1, 1), "beta");
    EXPECT_EQ(RowText(*f, 2, 1), "BETA");
    EXPECT_EQ(RowText(*f, 1, 2), "gamma");
    vdSessionDetails& d = *f->GetSessionDetails();
    EXPECT_EQ(d.m_nNumBlocks, 1);
    EXPECT_EQ(d.m_wNonTXT[0], 1);
    EXPECT_EQ(d.m_wNonTXT[1], 4);
    // The user sees the documents' names; the session works on text files of its own elsewhere.
    EXPECT_EQ(PathBox(*f, 1), docx.wstring());
    EXPECT_EQ(PathBox(*f, 2), pdf.wstring());
    for (int slot = 1; slot <= 2; ++slot)
        EXPECT_NE(std::filesystem::path(d.GetFileName(slot)).parent_path(), dir_.path());

    // A refresh compares the same text again without converting anew or losing the documents.
    f->Compare(0);
    EXPECT_TRUE(WaitForResult(*f));
    EXPECT_EQ(d.m_nNumBlocks, 1);
    EXPECT_EQ(d.GetNonTXTName(1), docx.wstring());
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(DocumentInputSession, ABrokenDocumentIsReportedAndNothingOfItIsShown)
{
    vdtest::RecordingPrompt prompt;
    const std::wstring broken = dir_.write("broken.docx", std::string("PK\x03\x04", 4) + "cut short").wstring();
    const std::wstring plain = File("plain.txt", "PK\n");

    vdMDIChildFrame* f = CompareFiles(broken, plain);
    Screenshot("document-broken");
    ASSERT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, L"There was an error opening " + broken + L" document. The file is damaged.");
    EXPECT_EQ(f->GetErrorNotice().ToStdWstring(),
              L"The document " + broken + L" could not be converted to text.");
    EXPECT_EQ(f->TextView().GetPaneList(1)->GetItemCount(false), 0);
    EXPECT_EQ(f->GetSessionDetails()->m_wNonTXT[0], 0);
}

// How long a document takes is not known beforehand: the session's progress pulses while each one converts,
// and stops when it is done, before the compare reads the text.
TEST_F(DocumentInputSession, TheProgressPulsesWhileEachDocumentConverts)
{
    vdtest::RecordingPrompt prompt;
    const std::filesystem::path docx = dir_ / "a.docx";
    const std::filesystem::path pdf = dir_ / "b.pdf";
    ASSERT_TRUE(vdtest::MakeDocx(docx, vdtest::WordBodyXml({vdtest::WordRun("alpha")})));
    vdtest::MakePdf(pdf, {"alpha"});
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {docx.wstring(), pdf.wstring()});
    std::string marks;
    f->Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_SET_PROGRESS_MARQUEE_ON), [&](wxCommandEvent& e) {
        marks += '+';
        e.Skip();
    });
    f->Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_SET_PROGRESS_MARQUEE_OFF), [&](wxCommandEvent& e) {
        marks += '-';
        e.Skip();
    });
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(100));
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    EXPECT_EQ(marks, "+-+-");
    // The text files are read again as they are: nothing is converted, nothing pulses.
    marks.clear();
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(marks, "");
}

} // namespace
