// The document converter on real documents: zipped by the outside program, written by hand, and broken.
#include <gtest/gtest.h>

#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <wx/event.h>

#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SessionContext.h"
#include "support/DocumentFixtures.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"
#include "table/NonTxtConverter.h"

namespace {

constexpr unsigned short kDocument = 1;
constexpr unsigned short kSpreadsheet = 2;
constexpr unsigned short kPdf = 4;

std::string WithoutMark(std::string bytes)
{
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    return bytes;
}

struct Converted {
    int result;
    std::string text;
    bool empty;
};

Converted Read(const std::filesystem::path& document, unsigned short kind, const std::filesystem::path& textFile)
{
    CNonTxtConverter converter(1, kind, true, document.wstring(), textFile.wstring(), false, false);
    const int result = converter.ConvertFile();
    EXPECT_EQ(converter.m_szReadPath, textFile.wstring());
    return {result, WithoutMark(vdtest::readBytes(textFile)), converter.m_bEmptyFile};
}

TEST(NonTxtConverter, DocumentsOfEachFormatBecomeTheirLines)
{
    vdtest::TempDir dir;
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeDocx(dir / "a.docx",
                                 vdtest::WordBodyXml({vdtest::WordRun("First line"),
                                                      vdtest::WordRun("Tab") + "<w:r><w:tab/></w:r>" +
                                                          vdtest::WordRun("after &amp; &lt;b&gt;"),
                                                      "<w:r><w:t>one</w:t><w:br/><w:t>two</w:t>"
                                                      "<w:delText>gone</w:delText></w:r>",
                                                      ""})));
    ASSERT_TRUE(vdtest::MakeOdt(dir / "b.odt", {"Open <text:s text:c=\"3\"/>text", "x<text:tab/>y"}));
    dir.write("c.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator Writer;}"
                       "Caf\\'e9 \\{braced\\}\\par\nsnow \\u9731?man\\tab end\\par}");
    vdtest::MakePdf(dir / "d.pdf", {"Portable line one", "Portable line two"});

    struct Case {
        const char* document;
        unsigned short kind;
        std::string text;
    };
    const Case cases[] = {
        {"a.docx", kDocument, "First line\nTab\tafter & <b>\none\ntwo\n\n"},
        {"b.odt", kDocument, "Open    text\nx\ty\n"},
        {"c.rtf", kDocument, "Caf\xC3\xA9 {braced}\nsnow \xE2\x98\x83man\tend\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const Converted out = Read(dir / c.document, c.kind, dir / (std::string(c.document) + ".txt"));
        EXPECT_EQ(out.result, 0);
        EXPECT_EQ(out.text, c.text);
        EXPECT_FALSE(out.empty);
    }
    // The outside extractor lays the page out itself: its lines, in order, are what counts.
    const Converted pdf = Read(dir / "d.pdf", kPdf, dir / "d.txt");
    EXPECT_EQ(pdf.result, 0);
    EXPECT_NE(pdf.text.find("Portable line one"), std::string::npos);
    EXPECT_LT(pdf.text.find("Portable line one"), pdf.text.find("Portable line two"));
    EXPECT_EQ(pdf.text.substr(pdf.text.size() - 18), "Portable line two\n");
    EXPECT_FALSE(pdf.empty);
    EXPECT_EQ(prompt.asked, 0);
}

TEST(NonTxtConverter, SpreadsheetsBecomeOneTabSeparatedFilePerSheet)
{
    vdtest::TempDir dir;
    vdtest::RecordingPrompt prompt;
    // Sheet B comes first in the workbook, A is the active one; cells by reference, with gaps.
    ASSERT_TRUE(vdtest::MakeXlsx(
        dir / "book.xlsx",
        {{"B", {"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"C1\"><v>2.5</v></c></row>"}},
         {"A", {"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>inline</t></is></c>"
                "</row>",
                "<row r=\"3\"><c r=\"B3\" t=\"b\"><v>1</v></c></row>"}}},
        {"<t>shared zero</t>", "<r><t>rich </t></r><r><t>one</t></r>"}));
    ASSERT_TRUE(vdtest::MakeOds(
        dir / "calc.ods",
        {{"Only", "<table:table-row><table:table-cell><text:p>a</text:p></table:table-cell>"
                  "<table:table-cell table:number-columns-repeated=\"2\"/>"
                  "<table:table-cell><text:p>d</text:p></table:table-cell>"
                  "<table:table-cell table:number-columns-repeated=\"1000\"/></table:table-row>"
                  "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell><text:p>x</text:p>"
                  "<text:p>y</text:p></table:table-cell></table:table-row>"
                  "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell/></table:table-row>"}}));

    CNonTxtConverter xlsx(1, kSpreadsheet, true, (dir / "book.xlsx").wstring(), (dir / "book.txt").wstring(), false,
                          false);
    ASSERT_EQ(xlsx.ConvertFile(), 0);
    ASSERT_EQ(xlsx.m_mXlsSheets.size(), 2u);
    // Sheets come in name order.
    const auto& first = *xlsx.m_mXlsSheets.begin();
    EXPECT_EQ(first.first, L"A");
    EXPECT_TRUE(first.second.bActive);
    EXPECT_EQ(WithoutMark(vdtest::readBytes(first.second.sPath)), "shared zero\tinline\n\n\tTRUE\n");
    const auto& second = *std::next(xlsx.m_mXlsSheets.begin());
    EXPECT_FALSE(second.second.bActive);
    EXPECT_EQ(WithoutMark(vdtest::readBytes(second.second.sPath)), "rich one\t\t2.5\n");
    EXPECT_FALSE(xlsx.m_bEmptyFile);

    CNonTxtConverter ods(1, kSpreadsheet, true, (dir / "calc.ods").wstring(), (dir / "calc.txt").wstring(), false,
                         false);
    ASSERT_EQ(ods.ConvertFile(), 0);
    ASSERT_EQ(ods.m_mXlsSheets.size(), 1u);
    EXPECT_EQ(WithoutMark(vdtest::readBytes(ods.m_mXlsSheets.at(L"Only").sPath)), "a\t\t\td\nx y\nx y\n");
    EXPECT_EQ(prompt.asked, 0);
}

TEST(NonTxtConverter, ADocumentWithoutTextGivesAnEmptyFileAndSaysSo)
{
    vdtest::TempDir dir;
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeDocx(dir / "blank.docx", vdtest::WordBodyXml({"", vdtest::WordRun("   ")})));
    dir.write("blank.txt", "stale text");
    const Converted out = Read(dir / "blank.docx", kDocument, dir / "blank.txt");
    EXPECT_EQ(out.result, 0);
    EXPECT_TRUE(out.empty);
    EXPECT_EQ(out.text, "");
    // The converter only marks it; telling the user is the caller's part.
    EXPECT_EQ(prompt.asked, 0);
}

TEST(NonTxtConverter, ADamagedDocumentIsToldAndNotHandledKindsAreRefusedQuietly)
{
    vdtest::TempDir dir;
    dir.write("garbage.docx", std::string("PK\x03\x04", 4) + "not really an archive");
    dir.write("readme.txt", "x");
    ASSERT_TRUE(vdtest::RunZip(dir.path(), dir / "nobody.docx", {"readme.txt"}));
    ASSERT_TRUE(vdtest::MakeDocx(dir / "badxml.docx", "<w:document><w:body><w:p>"));
    dir.write("open.rtf", "{\\rtf1 never closed\\par");
    dir.write("junk.pdf", "%PDF-1.4\nthis is no pdf at all\n");

    ASSERT_TRUE(vdtest::RunZip(dir.path(), dir / "nosheets.xlsx", {"readme.txt"}));
    for (const char* name :
         {"garbage.docx", "nobody.docx", "badxml.docx", "open.rtf", "junk.pdf", "nosheets.xlsx"}) {
        SCOPED_TRACE(name);
        vdtest::RecordingPrompt prompt;
        const std::string n = name;
        const unsigned short kind = n.find(".pdf") != std::string::npos ? kPdf
                                    : n.find(".xls") != std::string::npos ? kSpreadsheet
                                                                           : kDocument;
        const Converted out = Read(dir / name, kind, dir / "out.txt");
        EXPECT_EQ(out.result, 1);
        ASSERT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message, L"There was an error opening " + (dir / name).wstring() +
                                      L" document. The file is damaged.");
    }

    // The old binary office formats are kinds this converter has no reader for.
    const std::string compoundFile = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(64, '\0');
    dir.write("old.doc", compoundFile);
    dir.write("old.xls", compoundFile);
    vdtest::RecordingPrompt prompt;
    EXPECT_EQ(Read(dir / "old.doc", kDocument, dir / "out.txt").result, -1);
    EXPECT_EQ(Read(dir / "old.xls", kSpreadsheet, dir / "out.txt").result, -1);
    EXPECT_EQ(prompt.asked, 0);
}

TEST(NonTxtConverter, EditedTextGoesBackIntoTheDocumentAndReadsBackTheSame)
{
    vdtest::TempDir dir;
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeDocx(dir / "a.docx", vdtest::WordBodyXml({vdtest::WordRun("old")})));
    ASSERT_TRUE(vdtest::MakeOdt(dir / "b.odt", {"old"}));
    dir.write("c.rtf", "{\\rtf1 old\\par}");
    const std::string edited = "\xEF\xBB\xBFnew first\ntab\there & <there>\n{brace} back\\slash \xC3\xA9\xE2\x98\x83\n";
    for (const char* name : {"a.docx", "b.odt", "c.rtf"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path text = dir.write(std::string(name) + ".txt", edited);
        CNonTxtConverter writer(1, kDocument, false, (dir / name).wstring(), text.wstring(), false, false);
        ASSERT_EQ(writer.ConvertFile(), 0);
        const Converted back = Read(dir / name, kDocument, dir / "back.txt");
        EXPECT_EQ(back.result, 0);
        EXPECT_EQ(back.text, WithoutMark(edited));
    }
    // The parts of the archive other than the body are carried over.
    const std::string docx = vdtest::readBytes(dir / "a.docx");
    EXPECT_NE(docx.find("[Content_Types].xml"), std::string::npos);

    // A PDF cannot take text back: the write fails and the file stays as it was.
    vdtest::MakePdf(dir / "d.pdf", {"kept"});
    const std::string before = vdtest::readBytes(dir / "d.pdf");
    const std::filesystem::path text = dir.write("d.txt", "changed\n");
    CNonTxtConverter pdf(1, kPdf, false, (dir / "d.pdf").wstring(), text.wstring(), false, false);
    EXPECT_EQ(pdf.ConvertFile(), -1);
    EXPECT_EQ(vdtest::readBytes(dir / "d.pdf"), before);
    // Nothing is left behind beside the documents but what the test made.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().rfind("VDX-", 0), std::string::npos) << entry.path();
    EXPECT_EQ(prompt.asked, 0);
}

// A session whose window is a bare handler; it records which pulse events reach it, in order.
class PulsedSession : public vd::SessionContext {
public:
    PulsedSession()
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            std::lock_guard<std::mutex> guard(lock_);
            if (m.target == &handler_)
                seen_.push_back(m.type == vdxWM_SET_PROGRESS_MARQUEE_ON    ? "on"
                                : m.type == vdxWM_SET_PROGRESS_MARQUEE_OFF ? "off"
                                                                           : "other");
        });
    }
    ~PulsedSession() override { vd::SetHeadlessReceiver(nullptr); }
    int GetCompareMode() const override { return 3; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
    wxEvtHandler* SessionEventHandler() const override { return const_cast<wxEvtHandler*>(&handler_); }

    std::vector<std::string> Seen()
    {
        std::lock_guard<std::mutex> guard(lock_);
        return std::exchange(seen_, {});
    }

private:
    wxEvtHandler handler_;
    std::mutex lock_;
    std::vector<std::string> seen_;
};

// A document's conversion has no length to show: its session's progress runs for as long as it takes, and
// stops whatever the outcome.
TEST(NonTxtConverter, TheSessionsProgressRunsWhileADocumentConvertsAndStopsWhateverTheOutcome)
{
    vdtest::TempDir dir;
    vdtest::RecordingPrompt prompt;
    ASSERT_TRUE(vdtest::MakeDocx(dir / "good.docx", vdtest::WordBodyXml({vdtest::WordRun("text")})));
    dir.write("broken.docx", std::string("PK\x03\x04", 4) + "cut short");
    dir.write("edited.txt", "edited\n");
    vdtest::MakePdf(dir / "kept.pdf", {"kept"});

    PulsedSession session;
    struct Case {
        const char* name;
        const char* document;
        unsigned short kind;
        bool open;
        int result;
    };
    const Case cases[] = {
        {"read", "good.docx", kDocument, true, 0},
        {"damaged", "broken.docx", kDocument, true, 1},
        {"written back", "good.docx", kDocument, false, 0},
        {"refused write", "kept.pdf", kPdf, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path text = c.open ? dir / "out.txt" : dir / "edited.txt";
        CNonTxtConverter converter(1, c.kind, c.open, (dir / c.document).wstring(), text.wstring(), false, false,
                                   &session);
        EXPECT_EQ(converter.ConvertFile(), c.result);
        EXPECT_EQ(session.Seen(), (std::vector<std::string>{"on", "off"}));
    }
    // Without a session nothing is posted anywhere.
    CNonTxtConverter alone(1, kDocument, true, (dir / "good.docx").wstring(), (dir / "out.txt").wstring(), false,
                           false);
    EXPECT_EQ(alone.ConvertFile(), 0);
    EXPECT_TRUE(session.Seen().empty());
}

} // namespace
