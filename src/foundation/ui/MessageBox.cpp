// The guarded message box and the prompt that shows it.
#include "foundation/ui/MessageBox.h"

#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/richmsgdlg.h>
#include <wx/settings.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>

#include "foundation/services/ActivateDisabler.h"

namespace {

bool IsSpace(wxUniChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The toolkit's boxes wrap their text only where a line may break, at a space or after a slash: a long name with
// neither made the box wider than the screen, or was cut off in the box with a tick. Such a run wider than half
// the display is broken into lines that are not, measured in the bold face a box may show its text in; a path
// of folders of common length is left to the toolkit.
wxString WithLongRunsBroken(const wxString& message, wxWindow* parent)
{
    const int index = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const int width = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea().width / 2;
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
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
        wxArrayInt reach;
        if (width <= 0 || !dc.GetPartialTextExtents(run, reach) || reach.empty() || reach.Last() <= width) {
            out += run;
            continue;
        }
        // Each line takes the characters that fit, one at least.
        int lineStart = 0;
        for (std::size_t c = 0; c < run.length(); ++c) {
            if (c > 0 && reach[c] - lineStart > width) {
                out += '\n';
                lineStart = reach[c - 1];
            }
            out += run[c];
        }
    }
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
    wxTheApp->CallAfter([pending, show] {
        pending->answer = show();
        pending->done.Post();
    });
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
