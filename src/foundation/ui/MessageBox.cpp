// The guarded message box and the prompt that shows it.
#include "foundation/ui/MessageBox.h"

#include <gdk/gdk.h>
#include <pango/pango.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/richmsgdlg.h>
#include <wx/settings.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "foundation/services/ActivateDisabler.h"
#include "foundation/ui/ApplicationCalls.h"

namespace {

bool IsSpace(wxUniChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A run of text cut where a line may break: between graphemes (a letter with the marks that follow it), never
// before a mark, which would show on the next line on its own. The toolkit's extents of a run give one width per
// cluster, not per character, so the run is measured with its own layout.
struct Graphemes {
    std::vector<std::size_t> start; // the character each grapheme starts at, then the run's length
    std::vector<int> width;         // each grapheme's width in Pango units, summed before rounding
};

Graphemes GraphemesOf(const wxString& run, PangoContext* context, const PangoFontDescription* font)
{
    Graphemes out;
    const wxScopedCharBuffer utf8 = run.utf8_str();
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
    int count = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
    // One attribute per character and one past the end; a run the layout read otherwise is not broken.
    if (count > 0 && static_cast<std::size_t>(count - 1) == run.length()) {
        const char* text = pango_layout_get_text(layout);
        std::vector<int> bytes; // the byte each grapheme starts at, then the text's length
        for (int c = 0, byte = 0; c < count; ++c) {
            if (c == 0 || c + 1 == count || attrs[c].is_cursor_position) {
                out.start.push_back(static_cast<std::size_t>(c));
                bytes.push_back(byte);
            }
            if (c + 1 < count)
                byte = static_cast<int>(g_utf8_next_char(text + byte) - text);
        }
        // The x ranges a grapheme covers, however text of either direction is ordered on the line.
        for (std::size_t g = 0; g + 1 < bytes.size(); ++g) {
            int pango = 0;
            for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
                int* ranges = nullptr;
                int n = 0;
                pango_layout_line_get_x_ranges(static_cast<PangoLayoutLine*>(l->data), bytes[g], bytes[g + 1],
                                               &ranges, &n);
                for (int r = 0; r < n; ++r)
                    pango += ranges[2 * r + 1] - ranges[2 * r];
                g_free(ranges);
            }
            out.width.push_back(pango);
        }
    }
    g_object_unref(layout);
    return out;
}

// The toolkit's boxes wrap their text only where a line may break, at a space or after a slash: a long name with
// neither made the box wider than the screen, or was cut off in the box with a tick. Such a run wider than half
// the display is broken into lines that are not, measured in the bold face a box may show its text in; a path
// of folders of common length is left to the toolkit.
wxString WithLongRunsBroken(const wxString& message, wxWindow* parent)
{
    const int index = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const int width =
        wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea().width / 2 * PANGO_SCALE;
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
    const wxNativeFontInfo* info = font.GetNativeFontInfo();
    if (width <= 0 || !info || !info->description)
        return message;
    PangoContext* context = gdk_pango_context_get();
    if (!context)
        return message;
    wxString out;
    out.reserve(message.length());
    std::size_t i = 0;
    while (i < message.length()) {
        if (IsSpace(message[i])) {
            out += message[i++];
            continue;
        }
        std::size_t end = i;
        while (end < message.length() && !IsSpace(message[end]) && (end == i || message[end - 1] != '/'))
            ++end;
        const wxString run = message.Mid(i, end - i);
        i = end;
        const Graphemes graphemes = GraphemesOf(run, context, info->description);
        if (std::accumulate(graphemes.width.begin(), graphemes.width.end(), 0) <= width) {
            out += run;
            continue;
        }
        // Each line takes the graphemes that fit, one at least.
        int lineWidth = 0;
        for (std::size_t g = 0; g < graphemes.width.size(); ++g) {
            if (g > 0 && lineWidth + graphemes.width[g] > width) {
                out += '\n';
                lineWidth = 0;
            }
            out += run.Mid(graphemes.start[g], graphemes.start[g + 1] - graphemes.start[g]);
            lineWidth += graphemes.width[g];
        }
    }
    g_object_unref(context);
    return out;
}

} // namespace

namespace korta_util {

int VDxMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent, int x, int y)
{
    CVDOnActivateDisabler guard(0);
    return wxMessageBox(WithLongRunsBroken(message, parent), caption, style, parent, x, y);
}

} // namespace korta_util

namespace vd {

int OnMainThread(const std::function<int()>& show)
{
    if (wxIsMainThread() || !wxTheApp)
        return show();
    struct Pending {
        wxSemaphore done;
        int answer = wxID_CANCEL;
    };
    auto pending = std::make_shared<Pending>();
    // Asked during the exit, or dropped unasked, the question answers Cancel rather than keep its worker waiting.
    CallOnApplication(
        [pending, show] {
            pending->answer = show();
            pending->done.Post();
        },
        [pending] { pending->done.Post(); });
    pending->done.Wait();
    return pending->answer;
}

namespace {

int AsWindowId(int answer)
{
    switch (answer) {
    case wxYES: return wxID_YES;
    case wxNO: return wxID_NO;
    case wxOK: return wxID_OK;
    default: return wxID_CANCEL;
    }
}

// Weak: a prompt raised after its owner is gone gets the toolkit's choice of parent, not a freed window.
wxWeakRef<wxWindow> g_promptOwner;

} // namespace

PromptOwner::PromptOwner(wxWindow* owner) : m_previous(g_promptOwner)
{
    g_promptOwner = owner ? wxGetTopLevelParent(owner) : nullptr;
}

PromptOwner::~PromptOwner() { g_promptOwner = m_previous; }

wxWindow* PromptOwner::Current() { return g_promptOwner; }

int WindowPrompt::MessageBox(const std::wstring& message, const std::wstring& caption, long style)
{
    return OnMainThread([&] {
        return AsWindowId(korta_util::VDxMessageBox(message, caption, style, PromptOwner::Current()));
    });
}

int WindowPrompt::MessageBoxWithCheck(const std::wstring& message, const std::wstring& caption, long style,
                                      bool& doNotShowAgain)
{
    bool ticked = false;
    const int answer = OnMainThread([&] {
        korta_util::CVDOnActivateDisabler guard(0);
        wxWindow* owner = PromptOwner::Current();
        wxRichMessageDialog dialog(owner, WithLongRunsBroken(message, owner), caption, style);
        dialog.ShowCheckBox(_("Do not show this message again"));
        const int id = dialog.ShowModal();
        ticked = dialog.IsCheckBoxChecked();
        return id;
    });
    doNotShowAgain = ticked;
    return answer;
}

} // namespace vd
