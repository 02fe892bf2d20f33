// Text, table and folder results printed with the print command through the toolkit's print framework into a
// file, made into PDF by ghostscript and read back as a reader would: each page's text by pdftotext, its ink by
// pdftoppm.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EditCommandsFixture.h"
#include "FolderSessionPageFixture.h"
#include "PrintToFileFixture.h"
#include "TableSessionFixture.h"
#include "config/Config.h"
#include "support/DocumentFixtures.h"
#include "support/TextPatterns.h"

namespace vdtest {
namespace {

// Saturated pixels (a colour, not a grey) and dark ones (text) of a rendered page.
struct Ink {
    int coloured = 0, dark = 0;
};
Ink InkOf(const wxImage& image)
{
    Ink ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            ink.coloured += std::max({r, g, b}) - std::min({r, g, b}) > 40;
            ink.dark += std::max({r, g, b}) < 100;
        }
    return ink;
}

// Checks what every printout's PDF holds: as many pages as were printed, each page with text and its number in
// the footer; the whole text.
std::string CheckedPages(const PdfPages& pdf, const std::string& ps)
{
    const int pages = pdf.Count();
    EXPECT_GE(pages, 1);
    EXPECT_EQ(pages, PostScriptPages(ps));
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_NE(pdf.Text(page).find("Page: " + std::to_string(page)), std::string::npos) << pdf.Text(page);
        EXPECT_GT(InkOf(pdf.Render(page)).dark, 0);
    }
    return pdf.Text();
}

using PdfTextPages = PrintingToFile<MainFrameEditCommands>;

// 150 numbered lines on each side, line 100 changed on the right.
std::pair<std::string, std::string> HundredFiftyLines()
{
    std::string left, right;
    for (int i = 1; i <= 150; ++i) {
        left += "line " + std::to_string(i) + "\n";
        right += (i == 100 ? "CHANGED " : "line ") + std::to_string(i) + "\n";
    }
    return {left, right};
}

// The pages of HundredFiftyLines' result: more than one, every "line N" once and in order, the changed pair
// beside its twin, and a colour only on the page that holds it.
void ExpectHundredFiftyLines(const PdfPages& pdf)
{
    ASSERT_GE(pdf.Count(), 2);
    const std::string text = pdf.Text();
    std::vector<int> lines;
    for (const std::string& number : FirstGroups(text, R"(\bline (\d+)\b)"))
        lines.push_back(std::stoi(number));
    std::vector<int> expected(150);
    for (int i = 0; i < 150; ++i)
        expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(Finds(text, R"(CHANGED\s+100)"));
    for (int page = 1; page <= pdf.Count(); ++page) {
        SCOPED_TRACE(page);
        const bool changed = pdf.Text(page).find("CHANGED") != std::string::npos;
        EXPECT_EQ(InkOf(pdf.Render(page)).coloured > 0, changed);
    }
}

// Every line of the pair stands once on the pages, in order, the changed pair in colour beside its twin.
TEST_F(PdfTextPages, EveryLineIsPrintedOnceAndTheChangedPairInColour)
{
    const auto [left, right] = HundredFiftyLines();
    ASSERT_NE(Open({left, right}), nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    const std::string ps = PrintToFile("text.ps").first;
    const PdfPages pdf(printed_);
    ASSERT_TRUE(pdf.Made());
    CheckedPages(pdf, ps);
    ExpectHundredFiftyLines(pdf);
}

// A print into a PDF file without the dialog is drawn as the desktop's printer draws (cairo), needing neither a
// print service nor ghostscript, and replaces the file there; a PDF file that cannot be made is told once and
// leaves nothing behind.
TEST_F(PdfTextPages, APrintIntoAPdfFileIsDrawnByCairoAndReadsBack)
{
    const auto [left, right] = HundredFiftyLines();
    ASSERT_NE(Open({left, right}), nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    frame_->Print().ApplyPageSetup(wxPageSetupDialogData());
    frame_->Print().GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
    const std::string out = Write("direct.pdf", "an older print");
    frame_->Print().GetPrintData()->SetFilename(out);
    {
        AnswerPrintDialogs ok(wxID_OK);
        EXPECT_TRUE(frame_->Print().PrintFile(0, false));
        EXPECT_EQ(ok.shown, 0);
    }
    EXPECT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.empty() ? L"" : yes_.messages[0]).ToStdString();
    const PdfPages pdf(out, PdfPages::Printed{});
    ASSERT_TRUE(pdf.Made());
    EXPECT_NE(pdf.Producer().find("cairo"), std::string::npos) << pdf.Producer();
    for (int page = 1; page <= pdf.Count(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_NE(pdf.Text(page).find("Page: " + std::to_string(page)), std::string::npos) << pdf.Text(page);
    }
    ExpectHundredFiftyLines(pdf);
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));

    struct Case {
        const char* name;
        std::string target;
    };
    const std::string folder = (std::filesystem::path(out).parent_path() / "kept.pdf").string();
    std::filesystem::create_directory(folder);
    const std::string inside = Write("kept.pdf/inside", "kept");
    const Case cases[] = {
        {"a missing folder", Write("x", "") + "/no/such/folder/out.pdf"},
        {"a folder of that name", folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        yes_.messages.clear();
        frame_->Print().GetPrintData()->SetFilename(c.target);
        EXPECT_FALSE(frame_->Print().PrintFile(0, false));
        ASSERT_EQ(yes_.messages.size(), 1u);
        EXPECT_EQ(yes_.messages[0], L"There was a problem printing.\nPerhaps your current printer is not set correctly?");
        EXPECT_FALSE(std::filesystem::exists(c.target + ".part"));
    }
    EXPECT_EQ(ReadAll(inside), "kept");
}

// Two PDFs are compared through text files of the session's own: the printed header names the PDFs.
TEST_F(PdfTextPages, ThePrintOfTwoComparedPdfsNamesThePdfs)
{
    std::vector<std::string> pdfs;
    for (const auto& lines : {std::vector<std::string>{"alpha", "beta"}, std::vector<std::string>{"alpha", "BETA"}}) {
        const std::string made = Write("made" + std::to_string(pdfs.size()) + ".pdf", "");
        MakePdf(made, lines);
        pdfs.push_back(ReadAll(made));
    }
    ASSERT_NE(Open(pdfs, {"one.pdf", "two.pdf"}), nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    frame_->Print().ApplyPageSetup(wxPageSetupDialogData());
    frame_->Print().GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
    const std::string out = Write("printed.pdf", "");
    frame_->Print().GetPrintData()->SetFilename(out);
    {
        AnswerPrintDialogs ok(wxID_OK);
        ASSERT_TRUE(frame_->Print().PrintFile(0, false));
    }
    const PdfPages pdf(out, PdfPages::Printed{});
    ASSERT_TRUE(pdf.Made());
    const std::string text = pdf.Text(1);
    EXPECT_NE(text.find("BETA"), std::string::npos) << "the PDFs' text is printed: " << text;
    for (const char* name : {"one.pdf", "two.pdf"})
        EXPECT_TRUE(Finds(text, std::string(R"(\[ \d \] \S*/)") + name)) << name << " is not named: " << text;
}

using PdfTablePages = PrintingToFile<TableSessionFixture>;

TEST_F(PdfTablePages, EachRowIsPrintedOnceWithTheChangesInColour)
{
    ASSERT_NE(Tables("id,name\n1,apple\n2,pear\n3,fig\n", "id,name\n1,apple\n2,plum\n3,fig\n4,kiwi\n"), nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    const std::string ps = PrintToFile("table.ps").first;
    const PdfPages pdf(printed_);
    ASSERT_TRUE(pdf.Made());
    const std::string text = CheckedPages(pdf, ps);
    EXPECT_EQ(pdf.Count(), 1);
    // A changed row stands once, as the left table has it; the row only the right table has from that one.
    for (const char* cell : {"name", "apple", "pear", "fig", "kiwi"})
        EXPECT_NE(text.find(cell), std::string::npos) << cell << " in\n" << text;
    EXPECT_EQ(text.find("plum"), std::string::npos) << text;
    EXPECT_GT(InkOf(pdf.Render(1)).coloured, 0);
}

using PdfFolderPages = PrintingToFile<FolderSessionPage>;

TEST_F(PdfFolderPages, EachPanesRowsArePrintedSideBySide)
{
    const std::string a = Tree("a", {{"same.txt", "s"}, {"diff.txt", "1"}, {"left.txt", "l"}, {"sub/inner.txt", "x"}});
    const std::string b = Tree("b", {{"same.txt", "s"}, {"diff.txt", "22"}, {"right.txt", "r"}, {"sub/inner.txt", "x"}});
    ASSERT_NE(OpenTrees({"-d", a, b}), nullptr);
    vdConfig::Instance()->SetRestorePrinterSettings(false);
    const std::string ps = PrintToFile("folder.ps").first;
    const PdfPages pdf(printed_);
    ASSERT_TRUE(pdf.Made());
    const std::string text = CheckedPages(pdf, ps);
    EXPECT_EQ(pdf.Count(), 1);
    // A row both panes hold stands twice on its line; a row of one side once.
    const auto onOneLine = [&](const std::string& first, const std::string& second) {
        return Finds(text, first + "[^\\n]*" + second);
    };
    EXPECT_TRUE(onOneLine("same\\.txt", "same\\.txt")) << text;
    EXPECT_TRUE(onOneLine("diff\\.txt", "diff\\.txt")) << text;
    EXPECT_TRUE(onOneLine("sub", "sub")) << text;
    EXPECT_FALSE(onOneLine("left\\.txt", "left\\.txt")) << text;
    EXPECT_NE(text.find("left.txt"), std::string::npos);
    EXPECT_NE(text.find("right.txt"), std::string::npos);
    EXPECT_GT(InkOf(pdf.Render(1)).coloured, 0);
}

} // namespace
} // namespace vdtest
