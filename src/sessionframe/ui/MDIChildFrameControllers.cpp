// vdMDIChildFrame: the folder and binary controllers the session record asks its frame for, and the binary side
// that serves the binary controller.
#include "binary/BinModes.h"
#include "folders/DirModes.h"
#include "sessionframe/ui/BinarySessionSide.h"
#include "sessionframe/ui/MDIChildFrame.h"

vdOwnedController<CDirModes> vdMDIChildFrame::CreateDirModes(int b3Way, int bSync)
{
    return vdOwnController(new CDirModes(this, b3Way, bSync));
}

vdOwnedController<CBinModes> vdMDIChildFrame::CreateBinModes(int iKind)
{
    return vdOwnController(new CBinModes(this, BinarySide(), iKind));
}

vdBinarySessionSide* vdMDIChildFrame::BinarySide()
{
    if (!m_pBinarySide)
        m_pBinarySide = std::make_unique<vdBinarySessionSide>(*this);
    return m_pBinarySide.get();
}

void vdMDIChildFrame::ShowBinaryLayout()
{
    vdBinarySessionSide* side = BinarySide();
    HideOtherLayouts(side->Sizer());
    side->CreateBinaryCompareFrm();
    HideOtherLayouts(side->Sizer());
    side->InitialUpdate();
    Layout();
}

bool vdMDIChildFrame::IsCompareRunning() const
{
    return vdCompareSession::IsCompareRunning() || (m_pBinarySide && m_pBinarySide->IsRunning());
}

void vdMDIChildFrame::StopCompare()
{
    vdCompareSession::StopCompare();
    if (m_pBinarySide && m_pBinarySide->IsRunning())
        m_pBinarySide->StopBinaryCompare();
}
