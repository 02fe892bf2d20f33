// The product message box with its saved show-or-answer value.
#include <algorithm>

#include "app/WindowPlacement.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "widgets/ui/MessageBoxEx.h"

// Answers from the saved value when that says so, and otherwise shows the box and turns its answer
// into the next saved value. The caller keeps uiSavedValue between calls, as it carries the "do
// not show again" choice. Without a text and a number nothing is shown and the answer is 0.
int VeldaneXApp::VDxMessageBoxEx(const wchar_t* text, unsigned uiMessageID, unsigned& uiSavedValue,
                                 unsigned uiMessageType, unsigned uiIconType, const wchar_t* ptcszPartToReplace,
                                 const wchar_t* ptszValueToInsert, int bAbortBtn,
                                 const std::vector<stMessageBoxBtnData>* pvBtnData, const wchar_t* uiAuxCheckStringId,
                                 bool* pbAuxChecked)
{
    // The number only tells that a message was asked for; the saved value says whether the box shows.
    if (!text && uiMessageID == 0)
        return 0;
    unsigned storedAnswer = 0;
    if (!ShouldShowMessageBox(uiSavedValue, storedAnswer))
        return static_cast<int>(storedAnswer);
    wxString message = text ? text : L"";
    if (ptcszPartToReplace && *ptcszPartToReplace)
        message.Replace(ptcszPartToReplace, ptszValueToInsert ? ptszValueToInsert : L"");
    CMessageBoxEx box(message.wc_str(), static_cast<int>(uiMessageType), static_cast<int>(uiIconType), bAbortBtn,
                      pvBtnData, uiAuxCheckStringId, VeldaneXFrame::Existing());
    // A negative result becomes 0, as the cast below would turn it into a huge unsigned value.
    const int answer = std::max(box.ShowModal(), 0);
    uiSavedValue = SavedMessageBoxValue(static_cast<unsigned>(answer), box.m_bDoNotShowAgainValue);
    // Written only after the box was shown; a stored answer leaves the caller's flag alone.
    if (pbAuxChecked)
        *pbAuxChecked = box.m_bAuxCheck;
    return answer;
}
