// The saved-answer questions of a text session.
#include "text/SavedAnswerPrompt.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "config/Config.h"
#include "config/SavedAnswers.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "text/TextSessionFrame.h"

// Asks a question unless a kept answer already settles it. ConfirmMerge loads the stored setting,
// AskWithSavedAnswer decodes or replaces it, and MessageBoxEx shows the box and reports the tick.
int vdTextSessionFrame::MessageBoxEx(const std::wstring& text, long style, bool& bDoNotShowAgain)
{
    return vd::GetPrompt().MessageBoxWithCheck(text, wxGetTranslation("Veldane").ToStdWstring(), style,
                                               bDoNotShowAgain);
}

namespace vd {

int AskWithSavedAnswer(vdTextSessionFrame& frame, const std::wstring& text, long style, int& stored)
{
    constexpr int kShowBit = 1;
    // With bit 0 clear the rest is the answer: a ticked No is stored as 8 << 1 = 16 and read back
    // as 8.
    if (!(stored & kShowBit))
        return stored >> 1;
    bool keep = false;
    // Closing the box without Yes counts as No.
    const int answer = frame.MessageBoxEx(text, style, keep) == wxID_YES ? kMsgResultYes : kMsgResultNo;
    if (keep)
        stored = answer << 1;
    return answer;
}

bool ConfirmMerge(vdTextSessionFrame& frame)
{
    vdConfig* config = vdConfig::Instance();
    int stored = config->PromptOnMerge();
    const int answer = AskWithSavedAnswer(
        frame, wxGetTranslation("Are you sure you want to merge the differences ?").ToStdWstring(),
        wxYES_NO | wxICON_QUESTION, stored);
    // Written back even when unchanged.
    UpdatePromptOnMerge(stored);
    return answer == kMsgResultYes;
}

} // namespace vd
