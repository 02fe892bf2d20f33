// Office and PDF documents in a session's slots: converting into the session's private folder, what a slot
// remembers, the settings that forbid it, documents without text, broken ones, and edits written back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/TextFile.h"
#include "session/CompareSession.h"
#include "support/DocumentFixtures.h"
#include "support/LogCapture.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"

namespace {

class DocumentSession : public vdCompareSession {
public:
    DocumentSession() { m_pSessionDetails = std::make_unique<vdSessionDetails>(VD_MODE_TEXT, this); }
    ~DocumentSession() override { DeleteTempFiles(GetSessionId()); }
    vdSessionDetails& D() { return *m_pSessionDetails; }
};

class SessionNonTxt : public testing::Test {
protected:
    SessionNonTxt()
    {
        EXPECT_TRUE(vdtest::MakeDocx(dir_ / "report.DOCX",
                                     vdtest::WordBodyXml({vdtest::WordRun("one"), vdtest::WordRun("two")})));
        EXPECT_TRUE(vdtest::MakeDocx(dir_ / "blank.docx", vdtest::WordBodyXml({""})));
        vdtest::MakePdf(dir_ / "paper.pdf", {"printed words"});
        dir_.write("plain.txt", "plain\n");
        dir_.write("broken.docx", "this is not an archive");
    }
    std::wstring Path(const char* name) const { return (dir_ / name).wstring(); }
    // Opens the named file in the slot as the compare does: the slot's working name is the document.
    int Open(unsigned char slot, const char* name)
    {
        d_.SetFileName(slot, Path(name));
        return d_.IsNonTXTOpened(slot, d_.m_wNonTXT[slot - 1], false, nullptr, false, true, nullptr, 0, nullptr,
                                 nullptr, false);
    }
    static std::string Text(const std::wstring& file)
    {
        std::string bytes = vdtest::readBytes(file);
        return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
    }

    vdtest::TempDir dir_;
    std::unique_ptr<DocumentSession> session_ = std::make_unique<DocumentSession>();
    vdSessionDetails& d_ = session_->D();
};

TEST_F(SessionNonTxt, KindsComeFromTheExtensionInAnyCase)
{
    const std::pair<const wchar_t*, unsigned short> cases[] = {
        {L"report.DOCX", 1}, {L"a.doc", 1}, {L"a.rtf", 1}, {L"a.odt", 1}, {L"sheet.XLSX", 2}, {L"a.ods", 2},
        {L"a.xls", 2},       {L"x.Pdf", 4}, {L"a.txt", 0}, {L"docx", 0},  {L"", 0},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(vdSessionDetails::GetNonTXTType(name), kind) << name;
}

TEST_F(SessionNonTxt, ADocumentSlotWorksOnItsTextInThePrivateFolderUntilAPlainFileComes)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_EQ(Open(1, "report.DOCX"), 1);
    EXPECT_EQ(d_.m_wNonTXT[0], 1);
    EXPECT_EQ(d_.GetNonTXTName(1), Path("report.DOCX"));
    const std::wstring working = d_.GetFileName(1);
    EXPECT_EQ(Text(working), "one\ntwo\n");
    // The text file is the session's own, never beside the user's document.
    EXPECT_NE(std::filesystem::path(working).parent_path(), dir_.path());
    // The slot shows and is watched by its document.
    EXPECT_EQ(d_.SelectFileName(1, 0), Path("report.DOCX"));
    EXPECT_EQ(session_->GetWatchedPath(1), Path("report.DOCX"));

    ASSERT_EQ(Open(2, "paper.pdf"), 1);
    EXPECT_EQ(d_.m_wNonTXT[1], 4);
    EXPECT_NE(Text(d_.GetFileName(2)).find("printed words"), std::string::npos);

    ASSERT_EQ(Open(1, "plain.txt"), 1);
    EXPECT_EQ(d_.m_wNonTXT[0], 0);
    EXPECT_EQ(d_.GetNonTXTName(1), L"");
    EXPECT_EQ(d_.GetFileName(1), Path("plain.txt"));
    EXPECT_EQ(prompt.asked, 0);

    // Closing the session takes its converted files and its folder with it.
    session_.reset();
    EXPECT_FALSE(std::filesystem::exists(working));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(working).parent_path()));
}

TEST_F(SessionNonTxt, ASpreadsheetSlotOfATextSessionWorksOnAllSheetsInOneFile)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeXlsx(dir_ / "book.xlsx", {{"B", {{"'bee'"}}}, {"A", {{"'ay'"}}}}));
    ASSERT_EQ(Open(1, "book.xlsx"), 1);
    EXPECT_EQ(d_.m_wNonTXT[0], 2);
    // A text compare reads every sheet behind its divider, in the workbook's order, from the first sheet's file.
    const std::string rule(54, '-');
    EXPECT_EQ(Text(d_.GetFileName(1)), rule + "\n====== B\n" + rule + "\nbee\n" + rule + "\n====== A\n" + rule + "\nay\n");

    // A caller that takes the sheets gets that one file; the slot then keeps the text file itself.
    XlsSheetMap sheets;
    unsigned short kind = 0;
    d_.SetFileName(2, Path("book.xlsx"));
    ASSERT_EQ(d_.IsNonTXTOpened(2, kind, false, nullptr, false, false, nullptr, 0, nullptr, &sheets, false), 1);
    ASSERT_EQ(sheets.size(), 1u);
    const std::wstring sheetFile = sheets.at(L"B").sPath;
    EXPECT_NE(Text(sheetFile).find("bee\n"), std::string::npos);
    // Spreadsheets are never forbidden.
    d_.m_iNonTXTParsingState = 5;
    EXPECT_EQ(Open(3, "book.xlsx"), 1);
    EXPECT_EQ(prompt.asked, 0);
    session_.reset();
    EXPECT_FALSE(std::filesystem::exists(sheetFile));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(sheetFile).parent_path()));
}

TEST_F(SessionNonTxt, SettingsForbidDocumentsOrPdfFilesQuietly)
{
    vdtest::RecordingPrompt prompt;
    struct Case {
        int state;
        const char* name;
        int opened;
    };
    const Case cases[] = {
        {1, "report.DOCX", 0}, {1, "paper.pdf", 1}, {4, "paper.pdf", 0}, {4, "report.DOCX", 1}, {5, "plain.txt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with state " + std::to_string(c.state));
        d_.ResetNonTXTData(vdSessionDetails::kAllNonTXTKinds, 1, true);
        d_.m_iNonTXTParsingState = c.state;
        EXPECT_EQ(Open(1, c.name), c.opened);
        // A refused document stays the slot's name, unconverted.
        if (!c.opened) {
            EXPECT_EQ(d_.GetFileName(1), Path(c.name));
            EXPECT_EQ(d_.m_wNonTXT[0], 0);
        }
    }
    d_.m_iNonTXTParsingState = 0;
    EXPECT_FALSE(d_.IsForbiddenParsing(2));
    d_.m_iNonTXTParsingState = 5;
    EXPECT_TRUE(d_.IsForbiddenParsing(1));
    EXPECT_TRUE(d_.IsForbiddenParsing(4));
    EXPECT_FALSE(d_.IsForbiddenParsing(2));
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(SessionNonTxt, ADocumentWithoutTextIsOneEmptyLineAndALiteReadReadsItAgain)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_EQ(Open(1, "blank.docx"), 1);
    EXPECT_EQ(d_.m_wNonTXT[0], 1);
    EXPECT_EQ(Text(d_.GetFileName(1)), "\n");
    EXPECT_TRUE(d_.m_lstEmptyFilePath.empty());
    EXPECT_FALSE(d_.m_bEmptyFile);

    // The quiet read converts into the earlier text file again: no message, the slot keeps its text file.
    const std::wstring working = d_.GetFileName(1);
    vdtest::WriteText(working, "stale");
    unsigned short kind = d_.m_wNonTXT[0];
    EXPECT_EQ(d_.IsNonTXTOpened(1, kind, true, working.c_str(), false, false, nullptr, 1, nullptr, nullptr, false), 1);
    EXPECT_EQ(d_.GetFileName(1), working);
    EXPECT_EQ(Text(working), "\n");
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(SessionNonTxt, AnOldDocumentIsComparedByItsRawContentsOnlyWhenTheUserAccepts)
{
    dir_.write("note.rtf", "{\\rtf1 raw}");
    vdtest::RecordingPrompt cancel(wxID_CANCEL);
    EXPECT_EQ(Open(1, "note.rtf"), 0);
    EXPECT_EQ(cancel.asked, 1);
    vdtest::RecordingPrompt accept(wxID_OK);
    ASSERT_EQ(Open(2, "note.rtf"), 1);
    EXPECT_EQ(accept.asked, 1);
    // The slot stays on the document itself, not a document slot.
    EXPECT_EQ(d_.GetFileName(2), Path("note.rtf"));
    EXPECT_EQ(d_.m_wNonTXT[1], 0);
}

TEST_F(SessionNonTxt, ABrokenDocumentIsToldAndItsBytesNeverBecomeTheSlotsText)
{
    vdtest::RecordingPrompt prompt;
    EXPECT_EQ(Open(1, "broken.docx"), 0);
    ASSERT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message,
              L"There was an error opening " + Path("broken.docx") + L" document. The file is damaged.");
    EXPECT_EQ(d_.m_wNonTXT[0], 0);
    EXPECT_EQ(d_.GetFileName(1), Path("broken.docx"));

    // A document converted before keeps its text when a new conversion into it fails.
    ASSERT_EQ(Open(2, "report.DOCX"), 1);
    const std::wstring working = d_.GetFileName(2);
    dir_.write("report.DOCX", "damaged since");
    unsigned short kind = d_.m_wNonTXT[1];
    EXPECT_EQ(d_.IsNonTXTOpened(2, kind, true, working.c_str(), true, false, nullptr, 0, nullptr, nullptr, false), 0);
    EXPECT_EQ(d_.GetFileName(2), working);
    EXPECT_EQ(d_.m_wNonTXT[1], 1);
    EXPECT_EQ(Text(working), "one\ntwo\n");
}

TEST_F(SessionNonTxt, ASavedDocumentKeepsItsFileAndASavedPdfBecomesTheText)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_EQ(Open(1, "report.DOCX"), 1);
    ASSERT_EQ(Open(2, "paper.pdf"), 1);
    dir_.write("plain2.txt", "x\n");
    d_.SetFileName(3, Path("plain2.txt"));

    vdtest::WriteText(d_.GetFileName(1), "one\nedited two\n");
    d_.m_tFileDate[0] = 0;
    EXPECT_EQ(d_.IsNonTXTSaved(1, d_.m_wNonTXT[0]), 1);
    EXPECT_NE(d_.m_tFileDate[0], 0);
    // Edits are not written into a word-processing document: it reads as before.
    ASSERT_EQ(Open(3, "report.DOCX"), 1);
    EXPECT_EQ(Text(d_.GetFileName(3)), "one\ntwo\n");

    // A PDF side is replaced by its text.
    vdtest::WriteText(d_.GetFileName(2), "edited words\n");
    EXPECT_EQ(d_.IsNonTXTSaved(2, d_.m_wNonTXT[1]), 1);
    EXPECT_EQ(vdtest::readBytes(dir_ / "paper.pdf"), "edited words\n");
    d_.m_iNonTXTParsingState = 1;
    EXPECT_EQ(d_.IsNonTXTSaved(1, d_.m_wNonTXT[0]), 0);
    d_.m_iNonTXTParsingState = 0;

    d_.ResetNonTXTData(1, 1, false);
    EXPECT_EQ(d_.m_wNonTXT[0], 0);
    EXPECT_EQ(d_.GetNonTXTName(1), Path("report.DOCX"));
    EXPECT_EQ(d_.m_tFileDate[0], 0);
    EXPECT_EQ(d_.IsNonTXTSaved(1, 1), 0);
    d_.SetNonTXTName(1, nullptr);
    d_.SetNonTXTName(4, L"ignored");
    EXPECT_EQ(d_.GetNonTXTName(1), Path("report.DOCX"));
    d_.SetNonTXTName(1, L"other.docx");
    EXPECT_EQ(d_.GetNonTXTName(1), L"other.docx");
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(SessionNonTxt, ADocumentGoneBeforeItsSaveIsNotAskedForItsTime)
{
    // A word-processing document takes no text back, so its save stands even when the file was moved away
    // meanwhile; it is not an error, and the remembered date is not wiped.
    vdtest::RecordingPrompt prompt;
    ASSERT_EQ(Open(1, "report.DOCX"), 1);
    d_.m_tFileDate[0] = 12345;
    std::filesystem::remove(dir_ / "report.DOCX");
    const vdtest::LogCapture log;
    EXPECT_EQ(d_.IsNonTXTSaved(1, d_.m_wNonTXT[0]), 1);
    EXPECT_EQ(log.text.ToStdString(), "") << "nothing is reported about the missing file's times";
    EXPECT_EQ(d_.m_tFileDate[0], 12345);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "report.DOCX")) << "no file is made in its place";
}
TEST_F(SessionNonTxt, AReopenedFileReadsTheConvertedTextAndItsEncoding)
{
    ASSERT_TRUE(vdtest::MakeDocx(dir_ / "accented.docx", vdtest::WordBodyXml({vdtest::WordRun("caf\xC3\xA9 \xE2\x98\x83")})));
    ASSERT_EQ(Open(1, "accented.docx"), 1);
    CTextFile file(session_.get(), 0, 1, Path("plain.txt").c_str(), 1);
    d_.m_cpData[0] = korta_util::CVD_CPData();
    d_.ReopenNonTXTFile(1, &file, d_.GetFileName(1).c_str(), d_.m_cpData[0]);
    EXPECT_EQ(file.GetFilePath(), d_.GetFileName(1));
    EXPECT_EQ(file.GetFileSize(), vdtest::readBytes(d_.GetFileName(1)).size());
    EXPECT_TRUE(d_.m_cpData[0].IsUTF8CT());
    file.Close(true);
}

} // namespace
