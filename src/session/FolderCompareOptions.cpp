// Copies the record's folder options into the controller's settings, those of the compare mode's own kind
// (the sync method, the three-way recursion) where a mode keeps its own.
#include "session/FolderCompareOptions.h"

#include <tuple>

#include "folders/DirModes.h"
#include "folders/FilePairText.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"

namespace {

// What a compare takes from the record; the controller keeps the others (the views' column and status-bar
// options) as its views set them.
constexpr auto kTakenFromRecord = std::make_tuple(
    &stFolderSettings::m_bFMS_DisplayRootDir, &stFolderSettings::m_bUseCRC, &stFolderSettings::m_iCRCMethodOnly,
    &stFolderSettings::m_bCRCConfirmed, &stFolderSettings::m_sDirCompIgnoreFilter,
    &stFolderSettings::m_sDirCompMatchFilter, &stFolderSettings::m_bTextModeCompareResultInDirMode,
    &stFolderSettings::m_nFilterDirHide, &stFolderSettings::m_bFMS_IgnoreTimestampDifferences,
    &stFolderSettings::m_bFMS_IgnoreIdentical);

} // namespace

void TakeFolderOptions(const vdSessionDetails& d, CDirModes& dm)
{
    const int mode = d.GetCompareMode();
    const stFolderSettings& from = d.GetFolderSettings();
    stFolderSettings& s = dm.Session().Settings();
    std::apply([&](auto... member) { ((s.*member = from.*member), ...); }, kTakenFromRecord);
    s.m_iFMSCompareMode = mode == VD_MODE_FOLDER_SYNC ? d.GetSMSCompareMethod() : from.m_iFMSCompareMode;
    const auto recursion =
        mode == VD_MODE_FOLDER_3WAY ? &stFolderSettings::m_bRecursyD3M : &stFolderSettings::m_bRecursy;
    s.*recursion = from.*recursion;
    vd::UsePlainTextCompare(dm.Session(), d.m_stTMSIgnoreOptions);
}
