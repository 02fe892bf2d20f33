// The application's hand-over to the maker's sibling products, or their notices when they are not installed.
#include "app/AppLanguages.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

// The main frame when the sibling can take the work; null when there is no frame, or when the sibling is not
// installed, in which case its notice has been shown.
VeldaneXFrame* FrameForSibling(VeldaneXFrame* frame, bool available, void (MainFrameToolCommands::*showNotice)())
{
    if (frame && !available)
        (frame->ToolCommands().*showNotice)();
    return available ? frame : nullptr;
}

} // namespace

wxString VeldaneXApp::GetLocaleResourcePath() { return ::GetLocaleResourcePath(m_locale, m_languages); }

void VeldaneXApp::OpenPFX(int iFindFiles)
{
    VeldaneXFrame* frame =
        FrameForSibling(GetMainWindow(), m_siblings.PellaryAvailable(), &MainFrameToolCommands::ShowIPM_PF);
    if (!frame)
        return;
    // The file of the session's active pane, when that pane has one.
    wxString path;
    if (vdMDIChildFrame* session = frame->GetActiveSessionFrame(); session && session->GetSessionDetails()) {
        const int pane = session->TextView().GetActiveView();
        if (pane >= 1 && pane <= 3 && session->GetSessionDetails()->IsFileNameSet(pane))
            path = session->GetSessionDetails()->GetFileName(pane);
    }
    wxArrayString files;
    files.Add(path);
    CVDx_KortaIntegration::VD_SendFilesToKortaApp(&files, 2, iFindFiles, m_siblings);
}

void VeldaneXApp::OpenMGX(int iMGXOpenMode)
{
    if (!FrameForSibling(GetMainWindow(), m_siblings.MossgardAvailable(), &MainFrameToolCommands::ShowIPM_MG))
        return;
    // The product picks what to act on itself; the program's own secure deletion of a selection waits for the
    // folder sessions.
    const wxArrayString none;
    CVDx_KortaIntegration::VD_SendFilesToKortaApp(&none, 1, iMGXOpenMode, m_siblings);
}
