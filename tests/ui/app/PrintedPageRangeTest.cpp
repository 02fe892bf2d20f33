// A range of pages typed into the desktop's own print dialog, printed to a PDF file by its "Print to File"
// printer: the pages of the range come out, whatever their place in the document.
#include <gtest/gtest.h>

#include <filesystem>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/filefn.h>
#include <wx/print.h>

#include "EditCommandsFixture.h"
#include "PrintToFileFixture.h"
#include "sessionframe/ui/Printout.h"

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

} // namespace
} // namespace vdtest
