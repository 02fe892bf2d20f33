// The product message box with its saved show-or-answer value.
#include "app/WindowPlacement.h"
#include "app/ui/VeldaneXApp.h"
#include "widgets/ui/MessageBoxEx.h"

int VeldaneXApp::VDxMessageBoxEx(const wchar_t* text, unsigned uiMessageID, unsigned& uiSavedValue,
                                 unsigned uiMessageType, unsigned uiIconType, const wchar_t* ptcszPartToReplace,
                                 const wchar_t* ptszValueToInsert, int bAbortBtn,
                                 const std::vector<stMessageBoxBtnData>* pvBtnData, const wchar_t* uiAuxCheckStringId,
                                 bool* pbAuxChecked)
{
    (void)uiMessageID; // the saved value, not the number, says whether the box shows
    unsigned storedAnswer = 0;
    if (!ShouldShowMessageBox(uiSavedValue, storedAnswer))
        return static_cast<int>(storedAnswer);
    wxString message = text ? text : L"";
    if (ptcszPartToReplace && *ptcszPartToReplace)
        message.Replace(ptcszPartToReplace, ptszValueToInsert ? ptszValueToInsert : L"");
    CMessageBoxEx box(message.wc_str(), static_cast<int>(uiMessageType), static_cast<int>(uiIconType), bAbortBtn,
                      pvBtnData, uiAuxCheckStringId, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    const int answer = box.ShowModal();
    uiSavedValue = SavedMessageBoxValue(static_cast<unsigned>(answer), box.m_bDoNotShowAgainValue);
    if (pbAuxChecked)
        *pbAuxChecked = box.m_bAuxCheck;
    return answer;
}
