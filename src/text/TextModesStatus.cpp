// CTextModes: what the status bar shows of a text session's outcome.
#include "text/TextModes.h"

unsigned char CTextModes::GetStatusBarSet() const
{
    unsigned char set = 0;
    if (m_bCannotOpen12)
        set |= 1;
    if (m_bCompareNothing12)
        set |= 16;
    else if (m_bSame12)
        set |= 4;
    if (Is3Way()) {
        if (m_bCannotOpen23)
            set |= 2;
        if (m_bCompareNothing23)
            set |= 32;
        else if (m_bSame23)
            set |= 8;
    }
    return set;
}

void CTextModes::ForgetShownOutcome(bool bCannotOpen)
{
    m_bSame12 = m_bSame23 = false;
    m_bCannotOpen12 = m_bCannotOpen23 = bCannotOpen;
    m_bCompareNothing12 = m_bCompareNothing23 = !bCannotOpen;
    m_sStatusStatistics.clear();
    if (m_pParentSession)
        m_pParentSession->TextState().m_sStatistics.clear();
}
