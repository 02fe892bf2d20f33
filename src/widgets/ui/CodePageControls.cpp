/*
 * Shows the encoding of one compare input by name, in a drop-down or in a read-only field. Both
 * take the same path: SetCodePage copies the encoding into the control, NameKnown fetches its name
 * from the program's services, and PaneHasInput asks the session whether the pane has anything to
 * show. The session and frame numbers given to the constructors tie a control to its pane. The
 * field can also hand its left clicks to another window.
 */
#include "widgets/ui/CodePageControls.h"

#include <wx/app.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessages.h"
#include "widgets/ui/PathComboSession.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVDChoice, kortaThemes::kortaChoice);
wxIMPLEMENT_DYNAMIC_CLASS(CVDCPEdit, kortaThemes::kortaTextCtrl);

namespace {

// Fills in the encoding's names from the program's list; false when there is no program or it lists no such code
// page, and nothing shown should change.
bool NameKnown(korta_util::CVD_CPData& cpData)
{
    vd::AppServices* services = vd::GetAppServices();
    return wxTheApp && services && services->GetCodePageName(cpData);
}

} // namespace

bool PaneHasInput(int sessionId, int frameNum)
{
    vdxPathComboSession* session = wxTheApp ? FindPathComboSession(sessionId) : nullptr;
    if (!session)
        return false;
    // The session must exist even for other frame numbers: with one found, frame 0 gives true at
    // once, while frame 3 depends on whether that pane's file is set.
    return frameNum < 1 || frameNum > 3 || session->IsPaneFileSet(frameNum);
}

// Needed for creation through the toolkit's class information. It skips Init, so both numbers stay
// 0 and no theme is applied here.
CVDChoice::CVDChoice() = default;

CVDChoice::CVDChoice(int iSessionId, int nFrameNum, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                     const wxSize& size, int n, const wxString choices[], long style)
    : kortaChoice(parent, id, pos, size, n, choices, style)
{
    Init(iSessionId, nFrameNum);
}

CVDChoice::CVDChoice(int iSessionId, int nFrameNum, int theme_index, wxWindow* parent, wxWindowID id,
                     const wxPoint& pos, const wxSize& size, int n, const wxString choices[], long style)
    : kortaChoice(theme_index, parent, id, pos, size, n, choices, style)
{
    Init(iSessionId, nFrameNum);
}

CVDChoice::CVDChoice(int iSessionId, int nFrameNum, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                     const wxSize& size, const wxArrayString& choices, long style)
    : kortaChoice(parent, id, pos, size, choices, style)
{
    Init(iSessionId, nFrameNum);
}

CVDChoice::CVDChoice(int iSessionId, int nFrameNum, int theme_index, wxWindow* parent, wxWindowID id,
                     const wxPoint& pos, const wxSize& size, const wxArrayString& choices, long style)
    : kortaChoice(theme_index, parent, id, pos, size, choices, style)
{
    Init(iSessionId, nFrameNum);
}

void CVDChoice::Init(int iSessionId, int nFrameNum)
{
    m_iSessionId = iSessionId;
    m_nFrameNum = nFrameNum;
    ApplyTheme();
}

void CVDChoice::SetCodePage(const korta_util::CVD_CPData& cpData)
{
    // Copied before the name is looked up, so GetCodePage returns the new encoding even when its
    // name is unknown and the display stays as it was.
    m_cpData.CopySrcData(cpData);
    if (NameKnown(m_cpData))
        ShowOnlyCodePageName(*this, wxString(m_cpData.wsCodePageName_), PaneHasInput(m_iSessionId, m_nFrameNum));
    Refresh(true);
}

CVDCPEdit::CVDCPEdit() = default;

CVDCPEdit::CVDCPEdit(int nFrameNum, int iSessionId, wxWindow* parent, wxWindowID id, const wxString& value,
                     const wxPoint& pos, const wxSize& size, long style)
    : kortaTextCtrl(parent, id, value, pos, size, style | wxTE_READONLY)
{
    // Frame number first here, session id first in CVDChoice. Both are plain ints, so the compiler
    // does not notice a swap.
    Init(nFrameNum, iSessionId);
}

CVDCPEdit::CVDCPEdit(int nFrameNum, int iSessionId, int theme_index, wxWindow* parent, wxWindowID id,
                     const wxString& value, const wxPoint& pos, const wxSize& size, long style)
    : kortaTextCtrl(theme_index, parent, id, value, pos, size, style | wxTE_READONLY)
{
    Init(nFrameNum, iSessionId);
}

void CVDCPEdit::Init(int nFrameNum, int iSessionId)
{
    m_nFrameNum = nFrameNum;
    m_iSessionId = iSessionId;
    Bind(wxEVT_LEFT_DOWN, &CVDCPEdit::OnLeftClick, this);
    ApplyTheme();
}

void CVDCPEdit::SetCodePage(const korta_util::CVD_CPData& cpData)
{
    m_cpData.CopySrcData(cpData);
    if (NameKnown(m_cpData)) {
        // ChangeValue, unlike SetValue, sends no text event. Emptying the field first means a pane
        // without input is left blank.
        ChangeValue(wxString());
        const bool input = PaneHasInput(m_iSessionId, m_nFrameNum);
        Enable(input);
        if (input) {
            const wxString name(m_cpData.wsCodePageName_);
            ChangeValue(name);
            SetToolTip(name);
        } else {
            SetToolTip(wxString());
        }
    }
    Refresh(true);
}

// A click that was posted to the other window ends here, without Skip. With no window set, or when
// posting fails, the field handles it as usual.
void CVDCPEdit::OnLeftClick(wxMouseEvent& event)
{
    // The window that offers the encodings takes the click; the field itself has nothing to edit.
    if (m_pABWindow && korta_util::PostMessage(m_pABWindow, vdxCP_CTRL_CLICK_MESSAGE, 0, 0))
        return;
    event.Skip();
}
