// Copies the record's folder options into the controller's settings, those of the compare mode's own kind
// (the sync method, the three-way recursion) where a mode keeps its own.
#include "session/FolderCompareOptions.h"

#include "folders/DirModes.h"
#include "folders/FilePairText.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"

void TakeFolderOptions(const vdSessionDetails& d, CDirModes& dm)
{
    const int mode = d.GetCompareMode();
    stFolderSettings& s = dm.Session().Settings();
    s.m_bFMS_DisplayRootDir = d.GetUseShortRoot(-1);
    s.m_bUseCRC = d.GetUseCRC(-1);
    s.m_iCRCMethodOnly = d.GetCRCMethodOnly(-1);
    s.m_bCRCConfirmed = d.GetCRCConfirmed(-1);
    s.m_iFMSCompareMode = mode == VD_MODE_FOLDER_SYNC ? d.GetSMSCompareMethod() : d.GetFMSCompareMethod();
    s.m_sDirCompIgnoreFilter = d.GetDirCompIgnoreFilter(-1);
    s.m_sDirCompMatchFilter = d.GetDirCompMatchFilter(-1);
    s.m_bTextModeCompareResultInDirMode = d.GetTextModeCompareResultInDirMode(-1);
    s.m_nFilterDirHide = d.GetFilterDirHide(-1);
    s.m_bFMS_IgnoreTimestampDifferences = d.GetIgnoreTimestampDifferences(-1);
    s.m_bFMS_IgnoreIdentical = d.GetIgnoreIdentical(-1);
    (mode == VD_MODE_FOLDER_3WAY ? s.m_bRecursyD3M : s.m_bRecursy) = d.GetRecursy(-1);
    vd::UsePlainTextCompare(dm.Session(), d.m_stTMSIgnoreOptions);
}
