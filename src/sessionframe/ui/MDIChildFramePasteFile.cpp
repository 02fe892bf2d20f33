// vdMDIChildFrame: clipboard text pasted into a text pane that has no file becomes the pane's file, a snippet
// kept in a temporary file of its own, and is compared as soon as the session has its inputs.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/ui/Clipboard.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"

namespace {

// Enough tries for every name a busy temporary folder could hold at once.
constexpr int kSnippetNameTries = 1000;

// Writes the text to a new file "Edit.txt", or the first free of "Edit1.txt", "Edit2.txt"..., in the temporary
// folder. A file is created only where nothing is, not even a link, and readable by its owner alone, so no other
// user's file or link is written through. Empty when no file could be made or not all was written.
wxString WriteSnippet(const std::string& text)
{
    const wxString folder = wxFileName::GetTempDir() + wxFILE_SEP_PATH;
    // A name taken is no error to show: the next one is tried.
    const wxLogNull quiet;
    for (int n = 0; n < kSnippetNameTries; ++n) {
        const wxString name = folder + (n == 0 ? wxString("Edit.txt") : wxString::Format("Edit%d.txt", n));
        wxFile file;
        if (file.Create(name, false, wxS_IRUSR | wxS_IWUSR)) {
            const bool written = file.Write(text.data(), text.size()) == text.size() && file.Close();
            if (!written)
                wxRemoveFile(name);
            return written ? name : wxString();
        }
        // Not taken, yet not creatable: the folder cannot be written to.
        if (!wxFileName::Exists(name, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            return wxString();
    }
    return wxString();
}

} // namespace

int vdMDIChildFrame::PasteIntoFile(int iActiveFrame, int iActiveView)
{
    vdSessionDetails* d = GetSessionDetails();
    CTextModes* tm = GetTextModes();
    const int mode = GetCompareMode();
    if (!d || !tm || (mode != VD_MODE_TEXT && mode != VD_MODE_TEXT_3WAY && mode != VD_MODE_GIT))
        return 0;
    if (iActiveFrame <= 0 || iActiveView <= 0) {
        iActiveFrame = tm->m_nActiveView;
        iActiveView = tm->m_nViewMode;
    }
    // Only a pane the session shows and that holds no file takes the snippet.
    const bool empty = (iActiveFrame == 1 && !d->IsFileNameSet(1)) ||
                       (iActiveFrame == 2 && !d->IsFileNameSet(2) &&
                        (iActiveView == 1 || (iActiveView == 2 && mode == VD_MODE_TEXT_3WAY))) ||
                       (iActiveFrame == 3 && !d->IsFileNameSet(3) && mode == VD_MODE_TEXT_3WAY);
    if (!empty)
        return 0;
    std::string text;
    if (!korta_util::PasteFunction(text) || text.empty())
        return 0;
    const wxString name = WriteSnippet(text);
    if (name.empty())
        return 0;
    const auto slot = static_cast<std::size_t>(vd::ZeroBasedOf(iActiveFrame));
    // The snippet's file is the session's own: closing the pane removes it.
    d->m_bSnippetsTempFile[slot] = true;
    d->m_sSnipppetsFileName[slot] = name.ToStdWstring();
    std::wstring path = name.ToStdWstring();
    bool& onPaste = TextState().m_bOnPaste;
    onPaste = true;
    const unsigned loaded = tm->LoadFileText(static_cast<unsigned char>(iActiveFrame), &path, true, false, false, true,
                                             true, false, false, false);
    onPaste = false;
    UpdateTabCaption(false);
    if (!loaded) {
        d->m_bSnippetsTempFile[slot] = false;
        d->m_sSnipppetsFileName[slot].clear();
        wxRemoveFile(name);
    }
    return 1;
}
