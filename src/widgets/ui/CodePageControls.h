// Two small themed controls that show the encoding of one input of a compare session by its name: a drop-down
// holding only that name, and a read-only field whose clicks can be sent on to another window. Both are empty and
// disabled while the pane has no input.
#pragma once

#include "foundation/services/CPData.h"
#include "themes/ui/KortaChoice.h"
#include "themes/ui/KortaTextCtrl.h"

// Whether pane `frameNum` of the session `sessionId` has its input; a number other than 1 to 3 always has one,
// a session that is not found has none.
bool PaneHasInput(int sessionId, int frameNum);

// Shows an encoding's name as the only entry of a drop-down (a choice or a combo box), selected and as its tool
// tip, while the pane has its input; empty and disabled while it has none.
template <class DropDown>
void ShowOnlyCodePageName(DropDown& box, const wxString& name, bool paneHasInput)
{
    // A load and the compare's end show the name again: one the box shows already is left as it stands, for a
    // list filled anew costs the toolkit its measures again.
    const bool shown = paneHasInput ? box.GetCount() == 1 && box.GetString(0) == name && box.GetSelection() == 0
                                    : box.GetCount() == 0;
    if (shown && box.IsThisEnabled() == paneHasInput && box.GetToolTipText() == (paneHasInput ? name : wxString()))
        return;
    box.Clear();
    box.Enable(paneHasInput);
    if (!paneHasInput) {
        box.SetToolTip(wxString());
        return;
    }
    box.Append(name);
    box.SetToolTip(name);
    box.SetSelection(0);
}

class CVDChoice : public kortaThemes::kortaChoice {
public:
    CVDChoice();
    CVDChoice(int iSessionId, int nFrameNum, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0);
    CVDChoice(int iSessionId, int nFrameNum, int theme_index, wxWindow* parent, wxWindowID id,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, int n = 0,
              const wxString choices[] = nullptr, long style = 0);
    CVDChoice(int iSessionId, int nFrameNum, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
              const wxArrayString& choices, long style = 0);
    CVDChoice(int iSessionId, int nFrameNum, int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos,
              const wxSize& size, const wxArrayString& choices, long style = 0);

    // Keeps the encoding and, when the program knows it, shows its name (or nothing, disabled, for a pane
    // without input). An encoding it does not know leaves what is shown.
    void SetCodePage(const korta_util::CVD_CPData& cpData);
    const korta_util::CVD_CPData& GetCodePage() const { return m_cpData; }

private:
    void Init(int iSessionId, int nFrameNum);

    // A control made without a session belongs to none and shows nothing as an input.
    int m_nFrameNum = 0;
    int m_iSessionId = 0;
    korta_util::CVD_CPData m_cpData{true};
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CVDChoice);
};

class CVDCPEdit : public kortaThemes::kortaTextCtrl {
public:
    CVDCPEdit();
    // Always read-only. The frame number comes before the session id.
    CVDCPEdit(int nFrameNum, int iSessionId, wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    CVDCPEdit(int nFrameNum, int iSessionId, int theme_index, wxWindow* parent, wxWindowID id,
              const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

    // The window told of each click (vdxCP_CTRL_CLICK_MESSAGE), which then is not the field's; null for none.
    void SetABWindow(wxWindow* pWnd) { m_pABWindow = pWnd; }
    // As CVDChoice::SetCodePage, in the field's text.
    void SetCodePage(const korta_util::CVD_CPData& cpData);
    const korta_util::CVD_CPData& GetCodePage() const { return m_cpData; }

private:
    void Init(int nFrameNum, int iSessionId);
    void OnLeftClick(wxMouseEvent& event);

    int m_nFrameNum = 0;
    int m_iSessionId = 0;
    korta_util::CVD_CPData m_cpData{true};
    wxWindow* m_pABWindow = nullptr;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CVDCPEdit);
};
