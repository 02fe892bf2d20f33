// vdSessionDetails: the input description of one slot taken out and put back, so that two panes can exchange
// their inputs.
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"

vdSessionDetails::stSlotInput vdSessionDetails::GetSlotInput(int slot) const
{
    stSlotInput in;
    if (slot < 1 || slot > 3)
        return in;
    const std::size_t i = static_cast<std::size_t>(vd::ZeroBasedOf(slot));
    in.bFileNameSet = m_bFileNameSet[i];
    in.sInitDir = m_sInitDir[i];
    in.sInitDirF = m_sInitDirF[i];
    in.bDir = m_bDir[i];
    in.iArcType = m_iArcType[i];
    in.sArcPath = m_sArcPath[i];
    in.sUnArcPath = m_sUnArcPath[i];
    in.wNonTXT = m_wNonTXT[i];
    in.sNonTXTPath = m_sNonTXTPath[i];
    in.bPagePath = m_bPagePath[i];
    in.sPagePath = m_sPagePath[i];
    in.bAliasPath = m_bAliasPath[i];
    in.sAliasPath = m_sAliasPath[i];
    in.bFTPFile = m_bFTPFile[i];
    in.stFTPData = m_stFTPData[i];
    return in;
}

void vdSessionDetails::SetSlotInput(int slot, const stSlotInput& in)
{
    if (slot < 1 || slot > 3)
        return;
    const std::size_t i = static_cast<std::size_t>(vd::ZeroBasedOf(slot));
    m_bFileNameSet[i] = in.bFileNameSet;
    m_sInitDir[i] = in.sInitDir;
    m_sInitDirF[i] = in.sInitDirF;
    m_bDir[i] = in.bDir;
    m_iArcType[i] = in.iArcType;
    m_sArcPath[i] = in.sArcPath;
    m_sUnArcPath[i] = in.sUnArcPath;
    m_wNonTXT[i] = in.wNonTXT;
    m_sNonTXTPath[i] = in.sNonTXTPath;
    m_bPagePath[i] = in.bPagePath;
    m_sPagePath[i] = in.sPagePath;
    m_bAliasPath[i] = in.bAliasPath;
    m_sAliasPath[i] = in.sAliasPath;
    m_bFTPFile[i] = in.bFTPFile;
    m_stFTPData[i] = in.stFTPData;
}
