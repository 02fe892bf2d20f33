// The guarded message box and the prompt that shows it.
#include "foundation/ui/MessageBox.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/richmsgdlg.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>

#include "foundation/services/ActivateDisabler.h"

namespace korta_util {

int VDxMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent, int x, int y)
{
    CVDOnActivateDisabler guard(0);
    return wxMessageBox(message, caption, style, parent, x, y);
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
        wxRichMessageDialog dialog(PromptOwner::Current(), message, caption, style);
        dialog.ShowCheckBox(_("Do not show this message again"));
        const int id = dialog.ShowModal();
        ticked = dialog.IsCheckBoxChecked();
        return id;
    });
    doNotShowAgain = ticked;
    return answer;
}

} // namespace vd
