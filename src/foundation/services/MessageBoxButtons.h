// The answers and button sets of the program's own message box, and the record that relabels or hides its buttons.
#pragma once

#include <string>

#include "foundation/display/RectVdx.h"

// Result codes of the message box, one per button; a button set's number is the sum of its buttons'
// codes, the to-all pair counting 32.
enum MessageBoxResult {
    kMsgResultYes = 2,
    kMsgResultOK = 4,
    kMsgResultNo = 8,
    kMsgResultYesToAll = 12,
    kMsgResultNoToAll = 13,
    kMsgResultAbort = 14, // also the title bar's close button
    kMsgResultCancel = 16,
};

// The toolkit's window id (wxID_YES, wxID_NO, wxID_OK, wxID_CANCEL) of a box answer; Cancel for any other.
int WindowIdOfAnswer(int answer);
// The other way: Yes and No keep their codes, any other window id counts as Cancel.
int AnswerOfWindowId(int windowId);

// The button sets; any other number shows OK (and Abort when asked for).
enum MessageBoxType {
    kMsgTypeOK = 4,
    kMsgTypeYesNo = 10,
    kMsgTypeOKCancel = 20,
    kMsgTypeYesNoCancel = 26,
    kMsgTypeYesNoToAll = 58,
};

// Window ids of the message box's controls, which button descriptors name.
enum MessageBoxControlId {
    kMsgIdAuxCheck = 10000,
    kMsgIdDialog = 10215,
    kMsgIdMessage = 10216,
    kMsgIdIcon = 10217,
    kMsgIdOK = 10218,
    kMsgIdAbort = 10219,
    kMsgIdYesToAll = 10220,
    kMsgIdNoToAll = 10221,
    kMsgIdAllCancel = 10222,
    kMsgIdAllNo = 10223,
    kMsgIdAllYes = 10224,
    kMsgIdYncYes = 10225,
    kMsgIdYncNo = 10226,
    kMsgIdYncCancel = 10227,
    kMsgIdYesNoYes = 10228,
    kMsgIdYesNoNo = 10229,
    kMsgIdDoNotShowAgain = 10230,
};

// What a caller changes about one control of the box: hide it, relabel it, make it the default.
// The layout hints are carried with the record; the box lays itself out by its sizers.
struct stMessageBoxBtnData {
    stMessageBoxBtnData() = default;
    stMessageBoxBtnData(unsigned uiBtnId, bool bShow, const wchar_t* pwcszBtnTextId = nullptr, int iLeftAligned = -1,
                        int iDefBushButton = 0)
    {
        bShow_ = bShow;
        uiBtnId_ = uiBtnId;
        if (pwcszBtnTextId)
            pwcszBtnTextId_ = pwcszBtnTextId;
        if (iLeftAligned >= 0)
            iLeftAligned_ = iLeftAligned;
        bDefPushButton_ = iDefBushButton > 0;
    }
    void ResetData() { *this = stMessageBoxBtnData(); }
    void CopySrcData(const stMessageBoxBtnData& source) { *this = source; }
    void SetLeftAligned(bool left) { iLeftAligned_ = left ? 1 : 0; }

    bool bShow_ = false;
    unsigned uiBtnId_ = 0; // 0 makes the entry inert
    std::wstring pwcszBtnTextId_;
    unsigned uiNewTextWidth_ = 0;
    unsigned uiOldTextWidth_ = 0;
    unsigned uiOldLeftPos_ = 0;
    unsigned uiOldRightPos_ = 0;
    int iLeftAligned_ = -1;
    bool bDefPushButton_ = false;
    tagRECTVDX rctBtn_{};
};
