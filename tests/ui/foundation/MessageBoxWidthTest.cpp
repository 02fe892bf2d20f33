// A message box fits its display however long a path or name without spaces it tells of, and keeps every
// character of it.
#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "foundation/ui/MessageBox.h"

namespace {

// The box shown next as it was laid out on the display: its width, the least width its widest text needs (a
// window may be cut to the screen while its text is not) and its text. It is closed once measured.
struct ShownBox {
    int width = -1;
    int textWidth = -1;
    wxString text;
};

// The text of a toolkit box, its labels' texts run together (its buttons' left out), and their widest need.
void CollectLabels(GtkWidget* widget, ShownBox& shown)
{
    if (GTK_IS_BUTTON(widget))
        return;
    if (GTK_IS_LABEL(widget)) {
        shown.text += wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(widget)));
        int least = 0;
        gtk_widget_get_preferred_width(widget, &least, nullptr);
        shown.textWidth = std::max(shown.textWidth, least);
    }
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c; c = c->next)
            CollectLabels(GTK_WIDGET(c->data), shown);
        g_list_free(children);
    }
}

// Measures and closes the modal box on the screen: the toolkit's own box or the program's dialog.
bool MeasureAndClose(ShownBox& shown)
{
    GList* windows = gtk_window_list_toplevels();
    bool found = false;
    for (GList* w = windows; w && !found; w = w->next) {
        GtkWidget* widget = GTK_WIDGET(w->data);
        if (!GTK_IS_WINDOW(widget) || !gtk_window_get_modal(GTK_WINDOW(widget)) || !gtk_widget_get_mapped(widget) ||
            gtk_widget_get_allocated_width(widget) <= 1)
            continue;
        found = true;
        shown.width = gtk_widget_get_allocated_width(widget);
        CollectLabels(widget, shown);
        if (GTK_IS_MESSAGE_DIALOG(widget)) {
            gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_OK);
            break;
        }
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = wxDynamicCast(top, wxDialog); dialog && dialog->IsModal())
                dialog->EndModal(wxID_OK);
    }
    g_list_free(windows);
    return found;
}

// Runs `show` while a timer waits for its box (ten seconds at most) to measure and close it.
ShownBox Shown(const std::function<void()>& show)
{
    ShownBox shown;
    wxTimer poll;
    int ticks = 0;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (MeasureAndClose(shown) || ++ticks > 200)
            poll.Stop();
    });
    poll.Start(50);
    show();
    poll.Stop();
    return shown;
}

wxString Repeated(const wxString& piece, int times)
{
    wxString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A line of the box's text that starts with a mark (an accent, a Thai vowel or tone sign) split it from its letter.
bool SomeLineStartsWithAMark(const wxString& text)
{
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (i > 0 && text[i - 1] != '\n')
            continue;
        const auto kind = g_unichar_type(static_cast<gunichar>(text[i].GetValue()));
        if (kind == G_UNICODE_NON_SPACING_MARK || kind == G_UNICODE_SPACING_MARK || kind == G_UNICODE_ENCLOSING_MARK)
            return true;
    }
    return false;
}

wxString WithoutBreaks(wxString text)
{
    text.Replace("\n", "");
    text.Replace(" ", "");
    return text;
}

TEST(MessageBoxWidth, ALongPathOrNameWithoutSpacesStillFitsTheDisplay)
{
    const int display = wxDisplay(0u).GetClientArea().width;
    wxString folders;
    for (int i = 0; i < 120; ++i)
        folders += wxString::Format("/folder%d", i);
    // The toolkit breaks a path at its slashes itself: only a name with no place to break is broken for it.
    const struct {
        const char* name;
        wxString message;
        bool leftAsIs;
    } cases[] = {
        {"a path of many folders", "The file " + folders + "/report.txt cannot be opened.", true},
        {"one long name", "The file /tmp/" + wxString('n', 700) + ".txt cannot be opened.", false},
        {"a short message", "Overwrite the file?", true},
        // Letters with marks of their own: the toolkit measures these a cluster at a time.
        {"a long name of decomposed accents", "The file /tmp/" + Repeated(wxString::FromUTF8("e\xCC\x81"), 700) +
                                                  " cannot be opened.",
         false},
        {"a long Thai name", "The file /tmp/" + Repeated(wxString::FromUTF8("\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB9\x88"), 300) +
                                 " cannot be opened.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownBox box = Shown([&] { korta_util::VDxMessageBox(c.message, "Veldane", wxOK); });
        ASSERT_GT(box.width, 0) << "the box was never shown";
        EXPECT_LE(box.width, display);
        EXPECT_LE(box.textWidth, display);
        EXPECT_EQ(WithoutBreaks(box.text), WithoutBreaks(c.message)) << "every character is still there";
        EXPECT_FALSE(SomeLineStartsWithAMark(box.text)) << box.text;
        if (c.leftAsIs) {
            EXPECT_EQ(box.text, c.message);
        }

        // The box with a "do not show again" tick is the program's own dialog: it fits as well.
        vd::WindowPrompt prompt;
        bool doNotShowAgain = false;
        const ShownBox ticked = Shown([&] {
            prompt.MessageBoxWithCheck(c.message.ToStdWstring(), L"Veldane", wxOK, doNotShowAgain);
        });
        ASSERT_GT(ticked.width, 0) << "the box was never shown";
        EXPECT_LE(ticked.width, display);
        EXPECT_LE(ticked.textWidth, display);
        EXPECT_FALSE(SomeLineStartsWithAMark(ticked.text)) << ticked.text;
    }
}

} // namespace
