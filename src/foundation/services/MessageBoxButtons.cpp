// The program's message box answers in the toolkit's terms.
#include "foundation/services/MessageBoxButtons.h"

#include <wx/defs.h>

int WindowIdOfAnswer(int answer)
{
    switch (answer) {
    case kMsgResultYes: return wxID_YES;
    case kMsgResultNo: return wxID_NO;
    case kMsgResultOK: return wxID_OK;
    default: return wxID_CANCEL;
    }
}

int AnswerOfWindowId(int windowId)
{
    switch (windowId) {
    case wxID_YES: return kMsgResultYes;
    case wxID_NO: return kMsgResultNo;
    default: return kMsgResultCancel;
    }
}
