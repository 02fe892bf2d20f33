// The stored answers of questions the user can stop being asked.
#include "config/SavedAnswers.h"

#include "config/Config.h"
#include "foundation/services/CopyQuestion.h"
#include "foundation/services/MessageBoxButtons.h"

namespace vd {

int PromptOnMergeValue(int iValue)
{
    constexpr int kShowBit = 1;
    if (iValue & kShowBit)
        return iValue;
    // The answer sits above the show bit; anything but No becomes Yes, and the left shift leaves
    // the show bit clear, so the question stays off.
    return (iValue >> 1) == kMsgResultNo ? kMsgResultNo << 1 : kMsgResultYes << 1;
}

void UpdatePromptOnMerge(int iValue)
{
    if (vdConfig* config = vdConfig::Instance())
        config->SetPromptOnMerge(PromptOnMergeValue(iValue));
}

bool ConfirmCopyWithSettings(bool bOverwrites, bool* refusedUnasked)
{
    unsigned saved = static_cast<unsigned>(vdConfig::Instance()->PromptOnMerge());
    const bool copy = ConfirmCopy(bOverwrites, saved, refusedUnasked);
    // Reached after a refusal as well as a consent, so a No given with the question switched off
    // is stored too.
    UpdatePromptOnMerge(static_cast<int>(saved));
    return copy;
}

} // namespace vd
