// The document converter on real documents: which reader a kind and an extension choose, the notices and failure
// messages, where spreadsheet sheets land for text and table compares, saving, and the session's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <wx/event.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SessionContext.h"
#include "model/PdfText.h"
#include "support/DocumentFixtures.h"
#include "support/FakeProgram.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "table/NonTxtConverter.h"

namespace {

constexpr short kDocument = 1;
constexpr short kSpreadsheet = 2;
constexpr short kPdf = 4;

const std::wstring kDamaged = L"There was an error opening %s document. The file is damaged.";

std::wstring Damaged(const std::filesystem::path& document)
{
    std::wstring text = kDamaged;
    return text.replace(text.find(L"%s"), 2, document.wstring());
}

// An active session without a window: its compare mode, the temporary files it was handed, the pulses posted to it.
class ConvertingSession : public vd::SessionContext {
public:
    explicit ConvertingSession(int mode) : mode_(mode)
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            std::lock_guard<std::mutex> guard(lock_);
            if (m.target == &handler_)
                pulses_.push_back(m.type == vdxWM_SET_PROGRESS_MARQUEE_ON    ? "on"
                                  : m.type == vdxWM_SET_PROGRESS_MARQUEE_OFF ? "off"
                                                                             : "other");
        });
    }
    ~ConvertingSession() override { vd::SetHeadlessReceiver(nullptr); }
    int GetCompareMode() const override { return mode_; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring& path) override { handed.push_back(path); }
    wxEvtHandler* SessionEventHandler() const override { return const_cast<wxEvtHandler*>(&handler_); }

    std::vector<std::string> Pulses()
    {
        std::lock_guard<std::mutex> guard(lock_);
        return std::exchange(pulses_, {});
    }
    std::vector<std::wstring> handed;

private:
    int mode_;
    wxEvtHandler handler_;
    std::mutex lock_;
    std::vector<std::string> pulses_;
};

class NonTxtConverterTest : public testing::Test {
protected:
    NonTxtConverterTest() { std::filesystem::create_directories(temp_); }

    int Open(const std::string& name, short kind, vd::SessionContext* session = nullptr)
    {
        converter_ = std::make_unique<CNonTxtConverter>(1, kind, true, (dir_ / name).wstring(),
                                                        (dir_ / "out.txt").wstring(), false, false, session);
        return converter_->ConvertFile();
    }
    std::string OutText() const { return vdtest::readBytes(dir_ / "out.txt"); }

    vdtest::TempDir dir_;
    std::filesystem::path temp_ = dir_ / "tmp";
    vdtest::ScopedEnv tmpEnv_{"TMPDIR", temp_.string()};
    std::unique_ptr<CNonTxtConverter> converter_;
};

TEST_F(NonTxtConverterTest, EachKindOpensThroughItsReader)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeDocx(dir_ / "a.docx", vdtest::WordBodyXml({vdtest::WordRun("First"), ""})));
    ASSERT_TRUE(vdtest::MakeOdt(dir_ / "b.odt", {"Open text"}));
    vdtest::MakePdf(dir_ / "d.pdf", {"Portable line one", "Portable line two"});

    EXPECT_EQ(Open("a.docx", kDocument), 0);
    EXPECT_EQ(OutText(), "First\n\n");
    EXPECT_FALSE(converter_->m_bEmptyFile);
    EXPECT_EQ(Open("b.odt", kDocument), 0);
    EXPECT_EQ(OutText(), "Open text\n");
    // A document and a spreadsheet bit together: the document reader alone runs.
    EXPECT_EQ(Open("a.docx", kDocument | kSpreadsheet), 0);
    EXPECT_TRUE(converter_->m_mXlsSheets.empty());
    // The outside extractor lays the page out itself: its lines, in order, are what counts.
    EXPECT_EQ(Open("d.pdf", kPdf), 0);
    const std::string pdf = OutText();
    EXPECT_LT(pdf.find("Portable line one"), pdf.find("Portable line two"));
    // The extractor's page ends (blank lines and a form feed) are cut: the text ends with its last line.
    EXPECT_EQ(pdf.substr(pdf.size() - 18), "Portable line two\n");
    EXPECT_EQ(converter_->m_nErrorCode, 0);
    EXPECT_FALSE(converter_->m_bEmptyFile);
    // A page without text: success, marked empty for the session to tell, no message and nothing handed over.
    vdtest::MakePdf(dir_ / "blank.pdf", {});
    ConvertingSession session(VD_MODE_TEXT);
    EXPECT_EQ(Open("blank.pdf", kPdf, &session), 0);
    EXPECT_TRUE(converter_->m_bEmptyFile);
    EXPECT_EQ(converter_->m_nErrorCode, -5);
    EXPECT_TRUE(session.handed.empty());
    CNonTxtConverter quiet(1, kPdf, true, (dir_ / "blank.pdf").wstring(), (dir_ / "q.txt").wstring(), false, false);
    EXPECT_TRUE(quiet.ReadFilesLite());
    EXPECT_EQ(prompt.asked, 0);
    EXPECT_TRUE(vdtest::Tree(temp_).empty()) << "document unpack folders go with the reading";
}

TEST_F(NonTxtConverterTest, SpreadsheetSheetsLandPerSheetForTablesAndTogetherForText)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeXlsx(dir_ / "book.xlsx", {{"S2", {{"'b'", "2"}}}, {"S1", {{"'a'", "1"}}}}));

    // A table compare: one file per sheet, named after its sheet, in the unpack folder the session is handed.
    ConvertingSession table(VD_MODE_TABLE);
    ASSERT_EQ(Open("book.xlsx", kSpreadsheet, &table), 0);
    const XlsSheetMap& sheets = converter_->m_mXlsSheets;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets.begin()->first, L"S1");
    const std::filesystem::path folder = temp_ / "book.xlsx";
    EXPECT_EQ(sheets.at(L"S1").sPath, (folder / "S1.tmp").wstring());
    EXPECT_EQ(vdtest::readBytes(sheets.at(L"S1").sPath), "a\t1\n");
    EXPECT_EQ(vdtest::readBytes(sheets.at(L"S2").sPath), "b\t2\n");
    EXPECT_FALSE(sheets.at(L"S1").bActive);
    EXPECT_EQ(table.handed, (std::vector<std::wstring>{folder.wstring()}));
    // Only the sheet files stay of the unpacked workbook.
    EXPECT_EQ(vdtest::Tree(folder), (std::vector<std::string>{"S1.tmp", "S2.tmp"}));

    // A text compare: every sheet behind its divider in the first sheet's file; the map names that sheet alone.
    ConvertingSession text(VD_MODE_TEXT);
    ASSERT_EQ(Open("book.xlsx", kSpreadsheet, &text), 0);
    ASSERT_EQ(converter_->m_mXlsSheets.size(), 1u);
    const std::string rule(54, '-');
    EXPECT_EQ(vdtest::readBytes(converter_->m_mXlsSheets.at(L"S2").sPath),
              rule + "\n====== S2\n" + rule + "\nb\t2\n" + rule + "\n====== S1\n" + rule + "\na\t1\n");
    EXPECT_EQ(text.handed, (std::vector<std::wstring>{(temp_ / "book1.xlsx").wstring()}));

    // Without an active session the sheets come in table form and nobody is handed the folder.
    ASSERT_EQ(Open("book.xlsx", kSpreadsheet), 0);
    EXPECT_EQ(converter_->m_mXlsSheets.size(), 2u);
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(NonTxtConverterTest, OldFormatsAskOrRefuseOnceAndSayNothingMore)
{
    dir_.write("old.doc", "raw doc bytes");
    dir_.write("note.rtf", "{\\rtf1 raw}");
    dir_.write("old.xls", "raw xls bytes");
    const std::wstring notice = L"Veldane cannot read text from DOC files.\nIf you'd like to compare the text of DOC "
                                L"files, please save the file in DOCX format first.\nOtherwise, the raw contents of "
                                L"the DOC file will be displayed and compared.";
    for (const char* name : {"old.doc", "note.rtf"}) {
        SCOPED_TRACE(name);
        for (const int answer : {wxID_OK, wxID_CANCEL}) {
            vdtest::RecordingPrompt prompt(answer);
            EXPECT_EQ(Open(name, kDocument), answer == wxID_OK ? CNonTxtConverter::kShowRawContents : -1);
            EXPECT_EQ(prompt.messages, std::vector<std::wstring>{notice});
            EXPECT_EQ(prompt.style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
            CNonTxtConverter quiet(1, kDocument, true, (dir_ / name).wstring(), (dir_ / "q.txt").wstring(), false,
                                   false);
            EXPECT_FALSE(quiet.ReadFilesLite());
        }
    }
    vdtest::RecordingPrompt prompt;
    EXPECT_EQ(Open("old.xls", kSpreadsheet), -1);
    EXPECT_EQ(prompt.messages, std::vector<std::wstring>{L"Veldane does not support XLS files for table compare.\n"
                                                         L"Please save the file in XLSX or CSV format first."});
}

// A row whose cells hold more text than a row can (spaces by the ten thousand, a few bytes each in the file) is
// not built: its sheet is left out and the user told which, once, whether other sheets were read or none.
TEST_F(NonTxtConverterTest, ASheetWithARowTooLongToHoldIsLeftOutAndTold)
{
    // Each cell holds 130 runs of 65,535 spaces (8.5 MB): one fits a row, two do not.
    const std::string spaces = "from odf.text import S\n"
                               "def cell():\n"
                               "    c = TableCell()\n    p = P()\n"
                               "    for i in range(130):\n        p.addElement(S(c=65535))\n"
                               "    c.addElement(p)\n    return c\n"
                               "def table(name, *cells):\n"
                               "    t = Table(name=name)\n"
                               "    r = TableRow()\n    c = TableCell()\n    c.addElement(P(text='first'))\n"
                               "    r.addElement(c)\n    t.addElement(r)\n"
                               "    r = TableRow()\n"
                               "    for c in cells:\n        r.addElement(c)\n"
                               "    t.addElement(r)\n    doc.spreadsheet.addElement(t)\n";
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "some.ods", spaces + "table('Fine', cell())\ntable('Huge', cell(), cell())\n"));
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "none.ods", spaces + "table('Huge', cell(), cell())\n"));
    const std::wstring told = L"Row 2 of sheet \"Huge\" holds more text than a row can (16 MB): the sheet cannot be "
                              L"read.";
    {
        vdtest::RecordingPrompt prompt;
        ASSERT_EQ(Open("some.ods", kSpreadsheet), 0);
        ASSERT_EQ(converter_->m_mXlsSheets.size(), 1u);
        EXPECT_EQ(vdtest::readBytes(converter_->m_mXlsSheets.at(L"Fine").sPath),
                  "first\n" + std::string(130 * 65535, ' '))
            << "a long row within the bound is read whole";
        EXPECT_EQ(prompt.messages, std::vector<std::wstring>{(dir_ / "some.ods").wstring() + L": " + told});
        EXPECT_EQ(prompt.style & wxICON_WARNING, wxICON_WARNING);
    }
    {
        vdtest::RecordingPrompt prompt;
        EXPECT_EQ(Open("none.ods", kSpreadsheet), -1);
        EXPECT_EQ(prompt.messages, std::vector<std::wstring>{(dir_ / "none.ods").wstring() + L": " + told})
            << "told once, not also as a damaged file";
    }
    // Each sheet left out has its line in the one message.
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "two.ods", spaces + "table('Huge', cell(), cell())\n"
                                                               "table('Vast', cell(), cell())\n"));
    {
        vdtest::RecordingPrompt prompt;
        EXPECT_EQ(Open("two.ods", kSpreadsheet), -1);
        const std::wstring vast = L"Row 2 of sheet \"Vast\" holds more text than a row can (16 MB): the sheet "
                                  L"cannot be read.";
        EXPECT_EQ(prompt.messages, std::vector<std::wstring>{(dir_ / "two.ods").wstring() + L": " + told + L"\n" +
                                                             (dir_ / "two.ods").wstring() + L": " + vast});
    }
    // A text compare appends the sheets to one file: a first sheet left out, after a long first row was written,
    // leaves none of its text there, and the sheets after it are still the document's text.
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "late.ods", spaces + "table('Huge', cell(), cell())\n"
                                                                "doc.spreadsheet.childNodes[-1].childNodes[0]"
                                                                ".addElement(cell())\n"
                                                                "table('Fine', cell())\n"));
    ConvertingSession text(VD_MODE_TEXT);
    vdtest::RecordingPrompt prompt;
    ASSERT_EQ(Open("late.ods", kSpreadsheet, &text), 0);
    ASSERT_EQ(converter_->m_mXlsSheets.size(), 1u);
    const std::string rule(54, '-');
    EXPECT_EQ(vdtest::readBytes(converter_->m_mXlsSheets.begin()->second.sPath),
              rule + "\n====== Fine\n" + rule + "\nfirst\n" + std::string(130 * 65535, ' ') + "\n");
    EXPECT_EQ(prompt.messages, std::vector<std::wstring>{(dir_ / "late.ods").wstring() + L": " + told});
}

TEST_F(NonTxtConverterTest, AFailedOpenIsToldAsDamagedOrLocked)
{
    dir_.write("garbage.docx", std::string("PK\x03\x04", 4) + "not really an archive");
    dir_.write("garbage.xlsx", "not a workbook");
    dir_.write("junk.pdf", "%PDF-1.4\nthis is no pdf at all\n");
    dir_.write("readme.txt", "x");
    ASSERT_TRUE(vdtest::RunZip(dir_.path(), dir_ / "nosheets.ods", {"readme.txt"}));
    struct Case {
        const char* name;
        short kind;
    };
    for (const Case& c : {Case{"garbage.docx", kDocument}, Case{"garbage.xlsx", kSpreadsheet},
                          Case{"nosheets.ods", kSpreadsheet}, Case{"junk.pdf", kPdf}, Case{"readme.txt", 0}}) {
        SCOPED_TRACE(c.name);
        vdtest::RecordingPrompt prompt;
        EXPECT_EQ(Open(c.name, c.kind), -1);
        EXPECT_EQ(prompt.messages, std::vector<std::wstring>{Damaged(dir_ / c.name)});
        EXPECT_EQ(prompt.style & wxICON_WARNING, wxICON_WARNING);
        EXPECT_TRUE(vdtest::Tree(temp_).empty());
    }
    const std::filesystem::path bin = dir_ / "bin";
    std::filesystem::create_directories(bin);
    vdtest::MakePdf(dir_ / "sound.pdf", {"fine"});
    {
        // No extractor on the path, or one that cannot be started (no "#!" line): the one message says so, and
        // the sound file is not called damaged.
        struct Extractor {
            const char* name;
            const char* content; // null: none on the path
            const wchar_t* told;
        };
        for (const Extractor& e : {Extractor{"no pdftotext", nullptr, L"Unable to locate pdftotext executable."},
                                   Extractor{"pdftotext that cannot start", "not a program\n", L"pdftotext"}}) {
            SCOPED_TRACE(e.name);
            const std::filesystem::path own = dir_ / "bin-start";
            std::filesystem::remove_all(own);
            std::filesystem::create_directories(own);
            if (e.content) {
                std::ofstream(own / "pdftotext", std::ios::binary) << e.content;
                std::filesystem::permissions(own / "pdftotext", std::filesystem::perms::owner_all);
            }
            vdtest::ScopedEnv onlyOwn("PATH", own.string());
            vdtest::RecordingPrompt prompt;
            EXPECT_EQ(Open("sound.pdf", kPdf), -1);
            EXPECT_EQ(converter_->m_nErrorCode, doc_ExeMissing);
            ASSERT_EQ(prompt.messages.size(), 1u);
            EXPECT_EQ(prompt.messages[0].rfind(e.told, 0), 0u) << prompt.messages[0];
        }
    }
    {
        // An extractor that crashes on the file is there all the same: the file is told as unreadable.
        const std::filesystem::path own = dir_ / "bin-crash";
        std::filesystem::create_directories(own);
        std::ofstream(own / "pdftotext", std::ios::binary) << "#!/bin/sh\nkill -SEGV $$\n";
        std::filesystem::permissions(own / "pdftotext", std::filesystem::perms::owner_all);
        vdtest::ScopedEnv onlyOwn("PATH", own.string());
        vdtest::RecordingPrompt prompt;
        EXPECT_EQ(Open("sound.pdf", kPdf), -1);
        EXPECT_NE(converter_->m_nErrorCode, doc_ExeMissing);
        EXPECT_FALSE(prompt.messages.empty());
    }
    // An extractor that reports the file encrypted: the locked-or-inaccessible message.
    vdtest::WriteFakeProgram(bin, "pdftotext", 3);
    vdtest::ScopedEnv path("PATH", bin.string() + ":" + std::getenv("PATH"));
    vdtest::MakePdf(dir_ / "locked.pdf", {"secret"});
    vdtest::RecordingPrompt prompt;
    EXPECT_EQ(Open("locked.pdf", kPdf), -1);
    EXPECT_EQ(converter_->m_nErrorCode, -3);
    EXPECT_EQ(prompt.messages,
              std::vector<std::wstring>{L"There was an error opening " + (dir_ / "locked.pdf").wstring() +
                                        L" document. The file is locked by another program or inaccessible."});
}

TEST_F(NonTxtConverterTest, SavingCopiesTheTextOverSpreadsheetsAndPdfsAndLeavesDocumentsAlone)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeDocx(dir_ / "a.docx", vdtest::WordBodyXml({vdtest::WordRun("old")})));
    ASSERT_TRUE(vdtest::MakeXlsx(dir_ / "b.xlsx", {{"S", {{"'old'"}}}}));
    vdtest::MakePdf(dir_ / "c.pdf", {"old"});
    const std::filesystem::path text = dir_.write("edited.txt", "new\tcell\n");
    struct Case {
        const char* name;
        short kind;
        bool replaced;
    };
    for (const Case& c : {Case{"a.docx", kDocument, false}, Case{"b.xlsx", kSpreadsheet, true},
                          Case{"c.pdf", kPdf, true}}) {
        SCOPED_TRACE(c.name);
        const std::string before = vdtest::readBytes(dir_ / c.name);
        CNonTxtConverter writer(1, c.kind, false, (dir_ / c.name).wstring(), text.wstring(), false, false);
        EXPECT_EQ(writer.ConvertFile(), 0);
        EXPECT_EQ(vdtest::readBytes(dir_ / c.name), c.replaced ? "new\tcell\n" : before);
        // The quiet open in save direction does nothing and succeeds.
        EXPECT_TRUE(writer.ReadFilesLite());
    }
    CNonTxtConverter failing(1, kSpreadsheet, false, (dir_ / "gone/b.xlsx").wstring(), text.wstring(), false, false);
    EXPECT_EQ(failing.ConvertFile(), -1);
    EXPECT_EQ(prompt.asked, 0);
}

// A document's conversion has no length to show: its session's progress runs for as long as it takes, and stops
// whatever the outcome.
TEST_F(NonTxtConverterTest, TheSessionsProgressRunsWhileADocumentConvertsAndStopsWhateverTheOutcome)
{
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeDocx(dir_ / "good.docx", vdtest::WordBodyXml({vdtest::WordRun("text")})));
    dir_.write("broken.docx", std::string("PK\x03\x04", 4) + "cut short");
    dir_.write("edited.txt", "edited\n");
    ConvertingSession session(VD_MODE_TEXT);
    struct Case {
        const char* name;
        const char* document;
        bool open;
        int result;
    };
    const Case cases[] = {
        {"read", "good.docx", true, 0},
        {"damaged", "broken.docx", true, -1},
        {"saved", "good.docx", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path text = c.open ? dir_ / "out.txt" : dir_ / "edited.txt";
        CNonTxtConverter converter(1, kDocument, c.open, (dir_ / c.document).wstring(), text.wstring(), false, false,
                                   &session);
        EXPECT_EQ(converter.ConvertFile(), c.result);
        EXPECT_EQ(session.Pulses(), (std::vector<std::string>{"on", "off"}));
    }
    // The quiet open shows no progress.
    CNonTxtConverter quiet(1, kDocument, true, (dir_ / "good.docx").wstring(), (dir_ / "out.txt").wstring(), false,
                           false, &session);
    EXPECT_TRUE(quiet.ReadFilesLite());
    EXPECT_TRUE(session.Pulses().empty());
}

} // namespace
