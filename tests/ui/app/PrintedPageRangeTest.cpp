// Results printed through the desktop's own print dialog to a PDF file by its "Print to File" printer: the pages
// of a range typed into "Pages" come out, whatever their place in the document, and drawn where they belong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/filefn.h>
#include <wx/print.h>

#include "EditCommandsFixture.h"
#include "PrintToFileFixture.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/Printout.h"
#include "support/TextPatterns.h"

namespace vdtest {
namespace {

// Waits for the desktop's print dialog and its file printer, then types `range` into "Pages" and presses Print,
// as a person would. Gives up with Cancel should the printer never show, so the test fails instead of hanging.
class TypePageRange {
public:
    explicit TypePageRange(std::string range) : range_(std::move(range))
    {
        source_ = g_timeout_add(kPollMs, &TypePageRange::Poll, this);
    }
    ~TypePageRange() { g_source_remove(source_); }
    bool typed = false;

private:
    static constexpr guint kPollMs = 50;
    static constexpr int kGiveUpAfterPolls = 1200; // a minute: far beyond a printer list that loads at all

    static gboolean Poll(gpointer data)
    {
        auto* self = static_cast<TypePageRange*>(data);
        GtkWidget* dialog = FindDialog();
        if (!dialog)
            return G_SOURCE_CONTINUE;
        auto* print = GTK_PRINT_UNIX_DIALOG(dialog);
        // The printer is chosen and the range typed until the printer list has shown the file printer.
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(print);
        gtk_print_settings_set_printer(settings, "Print to File");
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
        gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_RANGES);
        GtkPageRange range = ZeroBased(self->range_);
        gtk_print_settings_set_page_ranges(settings, &range, 1);
        gtk_print_unix_dialog_set_settings(print, settings);
        g_object_unref(settings);
        GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(print);
        const bool ready = printer && std::string(gtk_printer_get_name(printer)) == "Print to File";
        if (!ready && ++self->polls_ < kGiveUpAfterPolls)
            return G_SOURCE_CONTINUE;
        self->typed = ready;
        gtk_dialog_response(GTK_DIALOG(dialog), ready ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
        return G_SOURCE_CONTINUE;
    }
    // "a-b" as the dialog's zero-based range.
    static GtkPageRange ZeroBased(const std::string& range)
    {
        const std::size_t dash = range.find('-');
        return {std::stoi(range.substr(0, dash)) - 1, std::stoi(range.substr(dash + 1)) - 1};
    }
    static GtkWidget* FindDialog()
    {
        GtkWidget* found = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next)
            if (GTK_IS_PRINT_UNIX_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
                found = GTK_WIDGET(w->data);
        g_list_free(windows);
        return found;
    }

    std::string range_;
    guint source_ = 0;
    int polls_ = 0;
};

using DesktopPrintDialog = MainFrameEditCommands;

// The toolkit told the desktop only how many pages the range holds, and the desktop prints no page at or past
// that count: "3-4" of a longer result printed nothing, and "2-3" only page 2.
TEST_F(DesktopPrintDialog, APageRangePrintsEachPageOfTheRange)
{
    std::string left, right;
    for (int i = 1; i <= 300; ++i) {
        left += "line " + std::to_string(i) + "\n";
        right += (i == 10 ? "CHANGED " : "line ") + std::to_string(i) + "\n";
    }
    vdMDIChildFrame* s = Open({left, right});
    ASSERT_NE(s, nullptr);
    const wxString was = wxGetCwd();
    struct Case {
        const char* range;
        int first, last;
    };
    for (const Case c : {Case{"3-4", 3, 4}, Case{"2-3", 2, 3}, Case{"1-2", 1, 2}}) {
        SCOPED_TRACE(c.range);
        // The file printer writes output.pdf into the working folder unless told otherwise.
        const std::filesystem::path folder = std::filesystem::path(Write(std::string("x") + c.range, "")).parent_path() /
                                             (std::string("range") + c.range);
        std::filesystem::create_directories(folder);
        wxSetWorkingDirectory(folder.string());
        vdxPrintout printout(s, 0, "Printing");
        wxPrintDialogData data;
        wxPrinter printer(&data);
        TypePageRange type(c.range);
        const bool printed = printer.Print(frame_, &printout, true);
        wxSetWorkingDirectory(was);
        ASSERT_TRUE(type.typed) << "the print dialog or its file printer never came up";
        ASSERT_TRUE(printed) << "printer error " << wxPrinter::GetLastError();
        const PdfPages pdf((folder / "output.pdf").string(), PdfPages::Printed{});
        ASSERT_TRUE(pdf.Made());
        ASSERT_EQ(pdf.Count(), c.last - c.first + 1);
        for (int page = c.first; page <= c.last; ++page)
            EXPECT_NE(pdf.Text(page - c.first + 1).find("Page: " + std::to_string(page)), std::string::npos)
                << pdf.Text(page - c.first + 1);
    }
}

// The hex rows were drawn with their text background filled, which the desktop's printer drew at the page's
// corner: every text of the page, header and footer included, came out there on top of each other.
// In a process of its own: after the suite's other test, whose folders are gone, the desktop refused the print.
using DesktopPrintedBinary = MainFrameEditCommands;
TEST_F(DesktopPrintedBinary, EachRowStandsOnItsOwnLineUnderTheHeader)
{
    // "row00" to "row11".
    const auto rowName = [](int i) { return (i < 10 ? "row0" : "row") + std::to_string(i); };
    std::string one, two;
    for (int i = 0; i < 12; ++i) {
        const std::string row = rowName(i) + "-abcdefghi\n";
        one += row;
        two += i == 5 ? std::string("ROW05-abcdefghi\n") : row;
    }
    const std::string a = Write("one.bin", one), b = Write("two.bin", two);
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-p", a, b}));
    vdMDIChildFrame* s = Page(0)->GetSessionFrame();
    vdBinaryView* side = s->GetView<vdBinaryView>();
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(PumpUntil([side] { return !side->IsRunning() && side->Pane(1)->m_lItemCount > 0; }));
    const std::filesystem::path folder = std::filesystem::path(Write("binary-anchor", "")).parent_path();
    const wxString was = wxGetCwd();
    wxSetWorkingDirectory(folder.string());
    vdxPrintout printout(s, 0, "Printing");
    wxPrintDialogData data;
    wxPrinter printer(&data);
    TypePageRange type("1-1");
    const bool printed = printer.Print(frame_, &printout, true);
    wxSetWorkingDirectory(was);
    ASSERT_TRUE(type.typed) << "the print dialog or its file printer never came up";
    ASSERT_TRUE(printed) << "printer error " << wxPrinter::GetLastError();
    const PdfPages pdf((folder / "output.pdf").string(), PdfPages::Printed{});
    ASSERT_TRUE(pdf.Made());
    ASSERT_EQ(pdf.Count(), 1);
    const std::string text = pdf.Text(1);
    EXPECT_TRUE(Finds(text, "\\[ 1 \\] [^\\n]*one\\.bin")) << text;
    EXPECT_TRUE(Finds(text, "\\[ 2 \\] [^\\n]*two\\.bin")) << text;
    EXPECT_TRUE(Finds(text, "Page: 1")) << text;
    // Each row once per file, in order, its address, first bytes in hex and text on one line.
    const std::vector<std::string> rows = FirstGroups(text, R"(\b[0-9a-fA-F]{8}\b[^\n]*72 6F 77 3\d 3\d[^\n]*(row\d\d))");
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i)
        expected.insert(expected.end(), i == 5 ? 1 : 2, rowName(i));
    EXPECT_EQ(rows, expected) << text;
    EXPECT_TRUE(Finds(text, R"(52 4F 57 30 35[^\n]*ROW05)")) << text;
}

} // namespace
} // namespace vdtest
