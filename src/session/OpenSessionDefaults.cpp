// Changed defaults reaching open sessions: each mode takes its own settings, every mode the shared ones.
#include "session/OpenSessionDefaults.h"

#include "config/Config.h"
#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "model/IgnoreRulesBetween.h"
#include "session/SessionDetails.h"
#include "session/TextIgnoreDefaults.h"
#include "table/TableIgnoreOptions.h"

namespace {

// Copies current settings into the record of an open session in two steps: a branch chosen by
// compare mode, then the parsing, click and block-size settings shared by every mode. Text, Git
// and table sessions also pass through TakeDisplayDefaults. The record is changed in place, while
// the returned struct tells the caller which changes its windows still have to follow.
constexpr int kNoWordParsing = 1;
constexpr int kNoPdfParsing = 4;

} // namespace

int NonTextParsingDefault(const vdConfig& c)
{
    // The switches are stored as "disabled" bits, so 0 means both kinds are parsed; with both
    // disabled the state is 1 | 4 = 5.
    return (c.DisableWORDParsing() ? kNoWordParsing : 0) | (c.DisablePDFParsing() ? kNoPdfParsing : 0);
}

void TakeDisplayDefaults(const vdConfig& c, vdSessionDetails& d)
{
    // The two flags have opposite senses: a scrolling map in the settings means an unscaled one in
    // the session.
    d.m_bShowScaledMap = !c.ScrollMap();
    d.m_bUseByteToByteForHighlighting = c.UseCharToCharLineComparison();
    d.m_iHighlightingMode = c.HighlightingMode();
    d.m_iConvertMergedLineEndings = c.ConvertMergedLineEndings();
    d.m_bShowEmptyLines = c.MarkEmptyLines();
    d.m_bShowTabs = c.ShowTabs() ? 1 : 0;
    d.m_nTabLength = c.TabStopValue();
    d.m_bShowLT = c.ShowLineTerminators() ? 1 : 0;
}

OpenSessionDefaultsTaken TakeOpenSessionDefaults(const vdConfig& c, vdSessionDetails& d, int mode)
{
    OpenSessionDefaultsTaken taken;
    using namespace korta_util;
    if (IsTSModes(mode, 0) || IsGitMode(mode)) {
        TakeDisplayDefaults(c, d);
        // The options are read into a separate struct first, so that the copy can compare them
        // with the session's own and report a difference.
        stTMSIgnoreOptions ignore;
        ReadTextIgnoreDefaults(c, ignore);
        taken.ignoreOptionsChanged = korta_util::CopyIgnoreOptions(d.m_stTMSIgnoreOptions, ignore);
        taken.followsColumnRuler = true;
        taken.showColumnRuler = c.DisplayColumnRuler();
    } else if (IsTableMode(mode)) {
        TakeDisplayDefaults(c, d);
        // Starts from the session's own options, unlike the text branch: only the four fields set
        // below come from the settings, so the others cannot register as a change.
        stTableIgnoreOptions ignore = d.m_stTableIgnoreOptions;
        ignore.m_bIgnoreCase = c.IgnoreCaseInTableCompare();
        ignore.m_sIgnoreCellsContaining = c.IgnoreCellsContaining();
        ignore.m_sIgnoreColumns = c.IgnoreColumns();
        ignore.m_sIgnoreRows = c.IgnoreRows();
        taken.ignoreOptionsChanged = korta_util::CopyTableIgnoreOptions(d.m_stTableIgnoreOptions, ignore) != 0;
    } else if (IsBSModes(mode)) {
        d.m_bDecimalOffset = c.DecimalOffset();
    } else if (mode == VD_MODE_FOLDER || mode == VD_MODE_FOLDER_3WAY) {
        // The condition names just the two folder modes, so a sync session does not get its
        // compare method, recursion or filter from here.
        d.SetFMSCompareMethod(c.FolderComparisonMethod());
        d.SetTextModeCompareResultInDirMode(c.TextModeInResult() ? 1 : 0, -1);
        d.SetRecursy(c.FolderCompareRecursiveMode() ? 1 : 0, -1);
        d.SetDirCompIgnoreFilter(c.IgnoreFoldersFileTypes().ToStdWstring(), -1);
        d.SetIgnoreTimestampDifferences(c.IgnoreTimestampDifferences() ? 1 : 0, -1);
        d.SetUseShortRoot(c.DisplayRootDirectories(), -1);
        // The rows shown were judged under the old options; without this the next compare keeps their verdicts.
        if (CDirModes* dm = d.GetDirModes())
            dm->RequestReCompare();
    }
    // Stands apart from the chain above; these four settings exist for sync sessions alone.
    if (mode == VD_MODE_FOLDER_SYNC) {
        d.m_bSyncShowLogInOutWnd = c.SyncShowLogInOutWnd() ? 1 : 0;
        d.m_bSyncCopyPermissions = c.SyncCopyPermissions() ? 1 : 0;
        d.m_bSyncCopyDates = c.SyncCopyDates() ? 1 : 0;
        d.m_uiSyncReSyncPrompt = static_cast<unsigned>(c.SyncReSyncPrompt());
    }
    const int parsing = NonTextParsingDefault(c);
    // Has to be compared before the next line overwrites the old state, or a change would never be
    // reported. Going from 0 to 4 sets the flag; 4 to 4 does not.
    taken.parsingChanged = parsing != d.m_iNonTXTParsingState;
    d.m_iNonTXTParsingState = parsing;
    d.m_bTMSDblclkWord = c.TMSDblclkWord() ? 1 : 0;
    d.m_bTMSTripleLine = c.TMSTripleLine() ? 1 : 0;
    d.m_iDiffBlockSizeInFile = c.DiffBlockSizeInFile();
    return taken;
}
