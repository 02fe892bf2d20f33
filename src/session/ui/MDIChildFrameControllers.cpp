// vdMDIChildFrame: the folder and binary controllers the session record asks its frame for.
#include "binary/BinModes.h"
#include "folders/DirModes.h"
#include "session/ui/MDIChildFrame.h"

vdOwnedController<CDirModes> vdMDIChildFrame::CreateDirModes(int b3Way, int bSync)
{
    return vdOwnController(new CDirModes(this, b3Way, bSync));
}

vdOwnedController<CBinModes> vdMDIChildFrame::CreateBinModes(int iKind)
{
    return vdOwnController(new CBinModes(this, iKind));
}
