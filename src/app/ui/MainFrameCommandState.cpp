// VeldaneXFrame: the enabled and checked state of every command without a specific update handler, from the
// command-state rules over the active session.
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "app/ui/MainFramePrint.h"

#include <wx/aui/auibook.h>

#include "commands/CommandState.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "text/TextModes.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The controller answers of the active session that the rules ask on demand.
class SessionQueries : public vd::CommandStateQueries {
public:
    // The text and table controllers are looked up once, here, and either stays null when the
    // session has none; the table controller also needs session details to be reached through.
    // Each answer below tests the pointer it uses first, so a missing session or controller reads
    // as "not enabled" instead of being dereferenced.
    SessionQueries(VeldaneXFrame* frame, vdMDIChildFrame* s)
        : m_frame(frame), m_s(s), m_tm(s ? s->GetTextModes() : nullptr),
          m_table(s && s->GetSessionDetails() ? s->GetSessionDetails()->GetTableMode() : nullptr)
    {
    }

    bool GoNextEnabled() override { return m_s && m_s->GetGoNextEnabled(); }
    bool GoPrevEnabled() override { return m_s && m_s->GetGoPrevEnabled(); }
    // Folder sessions share the session's own next-difference answer, so this always agrees with
    // GoNextEnabled.
    bool FolderNextEnabled() override { return m_s && m_s->GetGoNextEnabled(); }
    bool GoNextCharEnabled() override { return m_s && m_s->DiffChars().GetGoNextCharEnabled(); }
    bool GoPrevCharEnabled() override { return m_s && m_s->DiffChars().GetGoPrevCharEnabled(); }
    bool GoToolUsable() override
    {
        // Both locals exist only to satisfy the call and are dropped on return; the answer is the
        // returned value alone.
        int image = -1;
        int state = -1;
        return m_s && m_s->GetPlayGoImageAndToolTip(image, &state, nullptr);
    }
    int ShowMode() override { return m_s ? m_s->GetShowMode() : 0; }
    bool EditUndoEnabled() override { return m_s && m_s->IsEditUndoEnabled(); }
    bool MergedSaveEnabled(bool bTable) override
    {
        // The conditional binds more loosely than &&, so each branch is a null test followed by
        // its call. A table question with no table controller is therefore false and never falls
        // back on the text controller. The next three answers are built the same way.
        return bTable ? m_table && m_table->OnUpdateMSave() != 0 : m_tm && m_tm->Saving().OnUpdateMSave() != 0;
    }
    bool ResultSaveEnabled(bool bTable) override
    {
        return bTable ? m_table && m_table->OnUpdateSavers() != 0 : m_tm && m_tm->Saving().OnUpdateSavers() != 0;
    }
    bool CanDeleteLine(bool bTable) override
    {
        return bTable ? m_table && m_table->CanDeleteLine() : m_tm && m_tm->Editing().CanDeleteLine() != 0;
    }
    bool UndoEnabled(bool bTable) override
    {
        return bTable ? m_table && m_table->TestUndoEnable() : m_tm && m_tm->MergeUndo().TestUndoEnable() != 0;
    }
    vd::CommandAnswer TableMerge(MergeKind kind, int selector) override
    {
        if (!m_table)
            return vd::CommandAnswer::Enable(false);
        // The six kinds combine a direction with a place, and they are split apart here.
        // kRightToLeftAfter, for example, gives leftToRight false and place kMergeAfter, while
        // kLeftToRight gives true and kMergePlain. A kind added to the enumeration would fall
        // silently into right to left and plain unless it is named in these tests.
        const bool leftToRight = kind == kLeftToRight || kind == kLeftToRightBefore || kind == kLeftToRightAfter;
        const CTableMode::MergePlace place =
            kind == kLeftToRightBefore || kind == kRightToLeftBefore ? CTableMode::kMergeBefore
            : kind == kLeftToRightAfter || kind == kRightToLeftAfter ? CTableMode::kMergeAfter
                                                                     : CTableMode::kMergePlain;
        return vd::CommandAnswer::Enable(m_table->UpdateMergeSelector(leftToRight, place, selector));
    }
    vd::CommandAnswer TextMerge(MergeKind kind) override
    {
        if (!m_s)
            return vd::CommandAnswer::Enable(false);
        // The flag is the direction, true for left to right, and the number is the place: 0 plain,
        // 1 before, 2 after. kRightToLeftBefore thus asks IsMergeEnabled(false, 1).
        switch (kind) {
        case kLeftToRight: return vd::CommandAnswer::Enable(m_s->IsMergeEnabled(true, 0));
        case kRightToLeft: return vd::CommandAnswer::Enable(m_s->IsMergeEnabled(false, 0));
        case kLeftToRightBefore: return vd::CommandAnswer::Enable(m_s->IsMergeEnabled(true, 1));
        case kLeftToRightAfter: return vd::CommandAnswer::Enable(m_s->IsMergeEnabled(true, 2));
        case kRightToLeftBefore: return vd::CommandAnswer::Enable(m_s->IsMergeEnabled(false, 1));
        case kRightToLeftAfter: return vd::CommandAnswer::Enable(m_s->IsMergeEnabled(false, 2));
        }
        // Reached only by a value outside the six cases, which is answered as disabled.
        return vd::CommandAnswer::Enable(false);
    }
    bool ShowFilterEnabled(int filter, bool& checked) override
    {
        // Cleared first because && skips the call when there is no session, and the caller's
        // variable would then keep whatever it held before.
        checked = false;
        return m_s && m_s->IsShowFilterEnabled(filter, checked);
    }
    vd::CommandAnswer ShowFilterTool(int which) override
    {
        if (!m_s)
            return vd::CommandAnswer::Enable(false);
        const bool table = korta_util::IsTableMode(m_s->GetCompareMode());
        bool checked = false;
        // Differences and matching: a table asks which, rows or columns, so its tools are never pressed.
        if (which == 0 || which == 1) {
            if (table)
                return vd::CommandAnswer::EnableCheck(true, false, true);
            // Tool 0 asks for filter 1 and tool 1 for filter 2. The check is combined with the
            // enabled state, so a filter that is not available is never shown pressed.
            const bool on = m_s->IsShowFilterEnabled(which == 0 ? 1 : 2, checked);
            return vd::CommandAnswer::EnableCheck(on, on && checked, true);
        }
        // The table's row and column filters: diff row, match row, diff column, match column.
        static constexpr int kTableFilters[] = {1, 4, 2, 8};
        // This range test keeps the index below within the four entries, and it also disables
        // these tools for every session that is not a table.
        if (which < 2 || which > 5 || !table)
            return vd::CommandAnswer::Enable(false);
        // Tool 3 takes index 1 and so asks for filter 4; the values do not rise with the tool
        // number, so their order must be kept. The checked result is ignored here, as only
        // enabling is answered.
        return vd::CommandAnswer::Enable(m_s->IsShowFilterEnabled(kTableFilters[which - 2], checked));
    }
    bool FolderFilter(int bit, bool& checked) override
    {
        checked = false;
        return m_frame && m_frame->FolderCommands().GetFMSFilteringState(bit, checked);
    }
    bool MarkFilesEnabled() override
    {
        return m_s && m_s->View<vdFolderView>().IsMarkFilesEnabled(m_s->View<vdFolderView>().m_nCurrentFrame);
    }
    bool HideMarkedEnabled() override { return m_s && m_s->View<vdFolderView>().IsHideMarkedEnabled(); }
    bool ShowHiddenEnabled() override { return m_s && m_s->View<vdFolderView>().IsShowHiddenEnabled(); }
    // From here to PanePrint the answers test the frame and not the session, so the frame's folder
    // and print components are asked even when no session is active.
    bool FolderMerge(int status, int destFrame) override { return m_frame && m_frame->FolderCommands().UpdateMergeCmd(status, destFrame); }
    bool FolderDelete() override { return m_frame && m_frame->FolderCommands().UpdateDeleteCmd(); }
    bool CanChangeIgnore() override { return m_frame && m_frame->FolderCommands().CanChangeIgnore(); }
    bool PrintPreview() override { return m_frame && m_frame->Print().OnUpdateFilePrintPreview(); }
    bool PrintResult() override { return m_frame && m_frame->Print().OnUpdatePrintResult(); }
    bool PanePrint(int which) override
    {
        if (!m_frame)
            return false;
        // Values 1 to 3 are passed on unchanged. Below, 4 becomes 1 and anything else becomes 2,
        // so 5 asks for pane file 2, and so would an unexpected 0.
        if (which >= 1 && which <= 3)
            return m_frame->Print().OnUpdatePreview(which);
        return m_frame->Print().OnUpdatePrintPaneFile(which == 4 ? 1 : 2);
    }

private:
    // All four pointers are borrowed and nothing here deletes them. The object is meant to live
    // for a single update event, since a session closed later would leave them dangling.
    VeldaneXFrame* m_frame;
    vdMDIChildFrame* m_s;
    CTextModes* m_tm;
    CTableMode* m_table;
};

} // namespace

// Fills the inputs in stages: the frame, then the active session, then its details. An early
// return leaves the later fields untouched, so the caller must pass a freshly made struct;
// in.session and in.record tell the rules how far the filling got.
void VeldaneXFrame::FillCommandStateInputs(vd::CommandStateInputs& in) const
{
    // The sessions' notebook, not the side panes' one.
    in.pageCount = GetNotebook() ? static_cast<int>(GetNotebook()->GetPageCount()) : 0;
    // The panes are asked for by translated title, so the text used as the key changes with the
    // interface language.
    in.outputWindowShown = m_dockedPanes->IsVDDockWndVisible(_("Output Window"));
    in.workspaceShown = m_dockedPanes->IsVDDockWndVisible(_("Places & Sessions"));
    in.filePreviewShown = m_dockedPanes->IsVDDockWndVisible(_("File Preview"));
    if (const vd::AppServices* app = vd::GetAppServices()) {
        in.showAdditionalFrame = app->m_textView.m_bShowAdditionalFrame;
        in.showSplitButtons = app->m_textView.m_bShowSplitButtons;
        in.backupCopy = app->m_bBackupCopy != 0;
        in.saveResInUnicode = app->m_bSaveResInUnicode != 0;
        in.showProgressCtrl = app->ShowProgressCtrl() != 0;
    }
    in.promptOnMerge = vdConfig::Instance()->PromptOnMerge();
    // The same call answers the CanChangeIgnore query, so this input is always its opposite.
    in.anyFolderThreads = !m_folderCommands->CanChangeIgnore();
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (!s)
        return;
    in.session = true;
    in.closing = s->m_bSessionClosed != 0;
    in.busy = s->IsInProgress();
    in.ready = s->TextState().m_bEnToolbarOnComp != 0;
    in.comparisonCompleted = s->m_bComparisonCompleted;
    // A binary run can be stopped until its worker ends or the stop has been asked for.
    in.compareRunning = s->IsCompareRunning();
    // GetView gives a pointer that may be null, so the binary inputs are filled only for a session
    // that has this view.
    if (vdBinaryView* bytes = s->GetView<vdBinaryView>()) {
        in.binaryRunning = bytes->IsRunning() && !bytes->RunState().m_bComparisonCompleted;
        in.binaryActiveView = bytes->GetActiveView();
    }
    in.folderThreads = s->m_nFMSThreadsCounter;
    in.goButtonState = s->m_iGoButtonState;
    in.startButton = s->View<vdFolderView>().StartOffered();
    in.cancelButton = s->View<vdFolderView>().m_bCancelBtnEnable;
    in.syncCheckBox = s->View<vdFolderView>().m_bSyncChkBoxEnable;
    // Presence and enabled state are kept apart because a label can exist and still be disabled;
    // the next input tests the pointer before asking it.
    in.progressLabel = s->View<vdFolderView>().m_pProgresStatic != nullptr;
    in.progressLabelEnabled =
        s->View<vdFolderView>().m_pProgresStatic && s->View<vdFolderView>().m_pProgresStatic->IsEnabled();
    in.editing = s->TextState().m_bEditing;
    // A first value from the text state, replaced further down for table and binary sessions.
    in.goToNext = s->TextState().m_bGoToNext != 0;
    in.pane[0] = s->TextView().m_bPane1 != 0;
    in.pane[1] = s->TextView().m_bPane2 != 0;
    in.pane[2] = s->TextView().m_bPane3 != 0;
    in.verticalMode = s->GetVerticalMode();
    const vdSessionDetails* d = s->GetSessionDetails();
    if (!d)
        return;
    in.record = true;
    // Set before the tests below, which read the mode back from in.
    in.mode = d->GetCompareMode();
    // In a read-only merge the protected pane takes no edits while it is the active one.
    in.activePaneReadOnly = d->m_btReadOnlyMerge != 0 && s->GetActiveFrame() == d->m_btReadOnlyMerge;
    // The number of the protected pane, or 0 without a read-only merge. With 2 here,
    // activePaneReadOnly is true only while frame 2 is active; with 0 it is false even if the
    // active frame is 0 too.
    in.readOnlyMerge = d->m_btReadOnlyMerge;
    // Slots count from 1 while the arrays count from 0, so slot 3 fills index 2. The last two
    // lines are separate questions: one name comes from the details, the other from the session.
    for (int slot = 1; slot <= 3; ++slot) {
        in.inputSet[vd::ZeroBasedOf(slot)] = d->IsFileNameSet(slot);
        in.namePresent[vd::ZeroBasedOf(slot)] = !d->GetFileName(slot).empty();
        in.textPath[vd::ZeroBasedOf(slot)] = !s->GetFileName(slot).empty();
    }
    in.objectCount = d->GetCompareObjectCount();
    in.same = d->m_bSame;
    in.compareNothing = d->m_bCompareNothing;
    in.showLineNumTXT = d->m_bShowLineNumTXT != 0;
    in.showLineNumBIN = d->m_bShowLineNumBIN;
    in.showTabs = d->m_bShowTabs != 0;
    in.showLT = d->m_bShowLT != 0;
    in.wrapLongLines = d->m_bWrapLongLines;
    in.relationLines = d->m_bRelationLinesMode;
    in.mergeLineMode = d->m_bMergeLineMode;
    in.decimalOffset = d->m_bDecimalOffset;
    in.highlightingMode = d->m_iHighlightingMode;
    in.ignoreBlankLines = d->m_stTMSIgnoreOptions.m_bIgnoreBlankLines != 0;
    in.ignoreWhiteSpace = d->m_stTMSIgnoreOptions.m_bIgnoreWSpace != 0;
    in.ignoreCase = d->m_stTMSIgnoreOptions.m_bIgnoreCase != 0;
    in.ignoreLineTerms = d->m_stTMSIgnoreOptions.m_bIgnoreLineTermDiffs != 0;
    in.tableIgnoreCase = d->m_stTableIgnoreOptions.m_bIgnoreCase;
    in.columnRangeSwitch = d->m_CompareIgnoreData.nSwitchTextCompareIgnore;
    in.onReplaceNewerFile = d->m_bOnReplaceNewerFile;
    in.refreshAfterMerge = d->m_bRefreshAfterMerge;
    in.folderRecursive = korta_util::IsDSModes(in.mode) && d->GetRecursy(-1) != 0;
    in.tableController = d->GetTableMode() != nullptr;
    if (const CTableMode* table = d->GetTableMode())
        in.tableActiveView = table->m_nActiveView;
    // A table session keeps its walk and its compare state in its controller, a binary one in its navigator.
    if ((korta_util::IsTableMode(in.mode) && d->GetTableMode()) || korta_util::IsBSModes(in.mode))
        in.goToNext = s->GetGoNextEnabled();
    // Must stay after the general value taken from the details above, which it replaces for a
    // table session that has its controller.
    if (korta_util::IsTableMode(in.mode) && d->GetTableMode())
        in.compareNothing = s->View<vdTableView>().IsTableCompareNothing();
    in.folderController = d->GetDSModes(-1) != nullptr;
    if (CTextModes* tm = s->GetTextModes()) {
        in.textController = true;
        in.textViewMode = tm->m_nViewMode;
        in.textActiveView = tm->m_nActiveView;
        in.same12 = tm->m_bSame12;
        in.same23 = tm->m_bSame23;
        // Despite its name this is only 0 or 1: five edits that can be undone still give 1.
        in.editUndoCount = tm->Editing().EditUndo().Empty() ? 0 : 1;
    }
}

// Takes a new snapshot for each update event, lets the rules decide from it, and applies their
// answer. Facts that are not in the snapshot are asked through the queries object only when a rule
// needs them.
void VeldaneXFrame::OnUpdateDefaultCommand(wxUpdateUIEvent& event)
{
    vd::CommandStateInputs in;
    FillCommandStateInputs(in);
    SessionQueries queries(this, GetActiveSessionFrame());
    const vd::CommandAnswer answer = vd::DecideCommandState(event.GetId(), in, queries);
    switch (answer.kind) {
    // Skip lets wxWidgets go on looking for another handler, which may still change the enabled
    // state set here.
    case vd::CommandAnswer::kPassOn:
        event.Enable(true);
        event.Skip();
        return;
    // Neither Enable nor Check is called, so the control keeps its present state, and without Skip
    // the search for handlers ends here.
    case vd::CommandAnswer::kUntouched: return;
    case vd::CommandAnswer::kSet: break;
    }
    event.Enable(answer.enable);
    // A negative check means the command has no checked state. Calling Check anyway would mark the
    // event as carrying one, and wxWidgets would try to apply it to an item that may not be
    // checkable.
    if (answer.check >= 0)
        event.Check(answer.check != 0);
}
