// The guarded message box and the prompt that shows it.
#include "foundation/ui/MessageBox.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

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

namespace {

int ShowOnMainThread(const std::wstring& message, const std::wstring& caption, long style)
{
    if (wxIsMainThread() || !wxTheApp)
        return korta_util::VDxMessageBox(message, caption, style);
    // Windows belong to the main thread: a worker's question is shown there and the worker waits.
    struct Pending {
        wxSemaphore done;
        int answer = wxCANCEL;
    };
    auto pending = std::make_shared<Pending>();
    wxTheApp->CallAfter([pending, message, caption, style] {
        pending->answer = korta_util::VDxMessageBox(message, caption, style);
        pending->done.Post();
    });
    pending->done.Wait();
    return pending->answer;
}

} // namespace

int WindowPrompt::MessageBox(const std::wstring& message, const std::wstring& caption, long style)
{
    switch (ShowOnMainThread(message, caption, style)) {
    case wxYES: return wxID_YES;
    case wxNO: return wxID_NO;
    case wxOK: return wxID_OK;
    default: return wxID_CANCEL;
    }
}

} // namespace vd
