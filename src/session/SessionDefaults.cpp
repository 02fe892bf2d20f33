// vdCompareSession::CommonInit1: a new session's defaults, taken from the configuration store into its record.
#include "session/CompareSession.h"
#include "session/OpenSessionDefaults.h"
#include "session/TextIgnoreDefaults.h"

#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/text/HexCodec.h"
#include "foundation/compare/StoredValueForms.h"
#include "model/IgnoreRuleString.h"

namespace {

// Each setting holds rules of one kind, so the kind is set on every rule after reading, whatever
// the stored text says.
void ReadRules(vIgnoreRules& rules, const wxString& stored, int type)
{
    korta_util::GetIgnoreRulesFromString(rules, stored, type, false);
    for (stTxtIgnoreRule& rule : rules)
        rule.iType = type;
}

// The old from/to-line pair becomes a between-rule that is kept in the between-rules setting, so that
// clearing the pair loses nothing.
void MigrateLegacyBetweenRule(vdConfig& config, vIgnoreRules& between)
{
    // Both lines are read before either setting is cleared. Since they are cleared even when only
    // one is filled, the next session finds nothing to move and the rule isn't added twice.
    const wxString from = config.IgnoreFromLine();
    const wxString to = config.IgnoreToLine();
    if (!from.empty())
        config.SetIgnoreFromLine(wxString());
    if (!to.empty())
        config.SetIgnoreToLine(wxString());
    // A between-rule needs both ends; with only one filled, no rule is made.
    if (from.empty() || to.empty())
        return;
    stTxtIgnoreRule rule;
    rule.iType = VD_IGNORE_RULE_BETWEEN;
    rule.wsFrom = from.ToStdWstring();
    rule.wsTo = to.ToStdWstring();
    rule.wsGUID = korta::GenerateUUID();
    // The lengths count wide characters of the texts as they are here: a from-line "BEGIN" gives
    // 5. They must be set again if the texts change.
    rule.iLengthFrom = static_cast<int>(rule.wsFrom.size());
    rule.iLengthTo = static_cast<int>(rule.wsTo.size());
    between.push_back(rule);
    korta_util::SetsIgnoreRuleAsUTF8(between);
    // The setting takes the whole list as one string, so the rules that were already in it are
    // written back together with the new one.
    wxString stored;
    korta_util::GetIgnoreRulesAsString(between, stored);
    config.SetIgnoreBetween(stored);
}

} // namespace

// Only reads the configuration, which it takes as const; moving the old line pair, which writes to
// it, is left to CommonInit1.
void ReadTextIgnoreDefaults(const vdConfig& c, stTMSIgnoreOptions& o)
{
    o.m_bIgnoreBlankLines = c.IgnoreBlankLinesInText() ? 1 : 0;
    o.m_bIgnoreWSpace = c.IgnoreWhiteSpacesInText() ? 1 : 0;
    o.m_bIgnoreCase = c.IgnoreCaseInTextCompare() ? 1 : 0;
    o.m_bIgnoreLineTermDiffs = c.IgnoreLineTerminatorInTextCompare() ? 1 : 0;
    ReadRules(o.m_vsIgnoreBeginsWith, c.IgnoreLinesBeginWith(), VD_IGNORE_RULE_BEGINS_WITH);
    ReadRules(o.m_vsIgnoreContains, c.IgnoreLinesContainingString(), VD_IGNORE_RULE_CONTAINS);
    ReadRules(o.m_vsIgnoreEndsWith, c.IgnoreLinesEndWith(), VD_IGNORE_RULE_ENDS_WITH);
    ReadRules(o.m_vsIgnoreBetween, c.IgnoreBetween(), VD_IGNORE_RULE_BETWEEN);
    o.m_nIgnoreFromBegin = c.IgnoreFirstNoOfLines();
    o.m_nIgnoreTillEnd = c.IgnoreLastNoOfLines();
}

// Expects the session's details to exist and does nothing without them, leaving even the session's
// own flags unchanged. It can run again on a used session, so it also resets state that has no
// setting in the configuration.
void vdCompareSession::CommonInit1()
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    vdConfig& c = *vdConfig::Instance();
    // A session set up again forgets the files it was offered before.
    for (unsigned char file : {1, 2, 3, 0})
        ResetFileToLoad(1, 1, file);
    d.m_iSortDirection = -1;
    d.m_iSortIndex = 0;
    // From here the session counts as idle and open, whatever an earlier use left in these flags.
    in_progress = false;
    m_bSessionClosed = 0;
    m_bLoadOnly = false;
    m_bForbidStatusUpdate = false;

    d.m_bOnReplaceNewerFile = c.PromptOnMerge() != 0;
    d.m_bRefreshAfterMerge = c.ShowPreviewFile();
    d.SetSyncColWidth(c.SyncColumnWidth() ? 1 : 0, -1);
    m_bDisplayColumnRuler = c.DisplayColumnRuler();
    d.m_bDecimalOffset = c.DecimalOffset();
    d.m_bRelationLinesMode = c.RelationLinesMode();
    d.m_bWrapLongLines = c.WrapLongLines();
    d.m_bMergeLineMode = c.LineModeMerge();
    d.m_bShowLineNumTXT = c.ShowLineNumbers() ? 1 : 0;
    TakeDisplayDefaults(c, d);
    d.m_iDiffBlockSizeInFile = c.DiffBlockSizeInFile();
    d.m_bTMSDblclkWord = c.TMSDblclkWord() ? 1 : 0;
    d.m_bTMSTripleLine = c.TMSTripleLine() ? 1 : 0;
    // Without it the document and PDF switches reached a session only when changed defaults were applied to it.
    d.m_iNonTXTParsingState = NonTextParsingDefault(c);

    // A reference, so the calls below fill the session's own options and not a copy.
    stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    ReadTextIgnoreDefaults(c, o);
    // Must come after ReadTextIgnoreDefaults, which loads the stored between-rules into this list.
    // The migration adds to the list and stores all of it; run earlier, it would overwrite the
    // setting with a list that lacks the stored rules.
    MigrateLegacyBetweenRule(c, o.m_vsIgnoreBetween);

    d.SetUseCRC(c.UseCRC(), -1);
    d.SetFMSCompareMethod(c.FolderComparisonMethod());
    d.SetSMSCompareMethod(c.SyncComparisonMethod());
    d.SetTextModeCompareResultInDirMode(c.TextModeInResult() ? 1 : 0, -1);
    d.SetRecursy(c.FolderCompareRecursiveMode() ? 1 : 0, -1);
    d.SetUseShortRoot(c.DisplayRootDirectories(), -1);
    d.SetIgnoreTimestampDifferences(c.IgnoreTimestampDifferences() ? 1 : 0, -1);
    d.SetDirCompIgnoreFilter(c.IgnoreFoldersFileTypes().ToStdWstring(), -1);
    d.m_bSyncShowLogInOutWnd = c.SyncShowLogInOutWnd() ? 1 : 0;
    d.m_bSyncCopyPermissions = c.SyncCopyPermissions() ? 1 : 0;
    d.m_bSyncCopyDates = c.SyncCopyDates() ? 1 : 0;
    d.m_uiSyncChildrenPrompt = static_cast<unsigned>(c.SyncChildrenPrompt());
    d.m_uiSyncParentsPrompt = static_cast<unsigned>(c.SyncParentsPrompt());
    d.m_uiSyncReSyncPrompt = static_cast<unsigned>(c.SyncReSyncPrompt());
    d.m_sCurrentRules = c.CurrentRules().ToStdWstring();
    // The table options are set one by one here, apart from the text ones, so ignoring case in
    // text compares doesn't turn it on for tables.
    d.m_stTableIgnoreOptions.m_bIgnoreCase = c.IgnoreCaseInTableCompare();
    d.m_stTableIgnoreOptions.m_sIgnoreColumns = c.IgnoreColumns();
    d.m_stTableIgnoreOptions.m_sIgnoreRows = c.IgnoreRows();
    d.m_stTableIgnoreOptions.m_sIgnoreCellsContaining = c.IgnoreCellsContaining();
    d.SetTableShowMode(c.TableShowMode(), true, false);
    d.m_bShowLineNumBIN = true;

    // The ignore switch and the two ranges belong to a single compare and aren't read from the
    // configuration. They are cleared so that a session set up again doesn't compare only the
    // lines chosen before.
    d.m_CompareIgnoreData.nSwitchTextCompareIgnore = 0;
    d.m_sCompareRange.clear();
    d.m_sIgnoreRange.clear();
    // A new folder session shows the rows the show commands chose last (a stored one puts back its own).
    const vd::AppServices* app = vd::GetAppServices();
    // The filter comes from the running application's services, not from the configuration; where
    // there are none, it is 0.
    d.SetFilterDirHide(app ? app->m_giFilterDirHide : 0, -1);
}
