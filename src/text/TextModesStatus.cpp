// CTextModes: what the status bar shows of a text session's outcome.
#include "text/TextModes.h"

unsigned char CTextModes::GetStatusBarSet() const
{
    // A pair whose file failed to open tells only that: it has nothing compared as well.
    unsigned char set = 0;
    if (m_bCannotOpen12)
        set |= 1;
    else if (m_bCompareNothing12)
        set |= 16;
    else if (m_bSame12)
        set |= 4;
    if (Is3Way()) {
        if (m_bCannotOpen23)
            set |= 2;
        else if (m_bCompareNothing23)
            set |= 32;
        else if (m_bSame23)
            set |= 8;
    }
    return set;
}

void CTextModes::ForgetShownOutcome(unsigned char unloadedInputs)
{
    m_bSame12 = m_bSame23 = false;
    m_bCannotOpen12 = (unloadedInputs & 3) != 0;
    m_bCannotOpen23 = (unloadedInputs & 6) != 0;
    m_bCompareNothing12 = m_bCompareNothing23 = true;
    m_sStatusStatistics.clear();
    if (m_pParentSession)
        m_pParentSession->TextState().m_sStatistics.clear();
}
