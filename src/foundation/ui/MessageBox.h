// The program's message box, shown under the activation guard, and the window side of the prompt seam.
#pragma once

#include <functional>

#include <wx/defs.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "foundation/services/Prompt.h"

class wxWindow;

namespace korta_util {

// Shows the toolkit's message box with exactly these arguments while the main frame's activation
// work is held off, and returns its answer (wxYES, wxOK, wxNO or wxCANCEL).
int VDxMessageBox(const wxString& message, const wxString& caption, long style = wxOK | wxCENTRE,
                  wxWindow* parent = nullptr, int x = -1, int y = -1);

} // namespace korta_util

namespace vd {

// Windows belong to the main thread: from a worker, `show` runs there while the worker waits for its answer.
int OnMainThread(const std::function<int()>& show);

// While one lives, the window prompt's boxes stand over this window's top-level window instead of whichever window
// the toolkit picks (a modal dialog that asked would otherwise hide them); the innermost one counts. Main thread.
class PromptOwner {
public:
    explicit PromptOwner(wxWindow* owner);
    ~PromptOwner();
    PromptOwner(const PromptOwner&) = delete;
    PromptOwner& operator=(const PromptOwner&) = delete;
    // The window boxes now stand over, or null for the toolkit's choice.
    static wxWindow* Current();

private:
    wxWeakRef<wxWindow> m_previous;
};

// Answers the core's questions with the message box above; answers come back as window ids
// (wxID_OK, wxID_YES...) as the seam promises.
class WindowPrompt : public Prompt {
public:
    int MessageBox(const std::wstring& message, const std::wstring& caption, long style) override;
    int MessageBoxWithCheck(const std::wstring& message, const std::wstring& caption, long style,
                            bool& doNotShowAgain) override;
};

} // namespace vd
