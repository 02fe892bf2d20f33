// The enabled and checked state of every command that no specific update handler answers: one rule per command,
// decided from a snapshot of the active session and the queries its controllers answer.
#pragma once

#include "foundation/compare/ViewMode.h"

#include <string>
#include <vector>

namespace vd {

// What a rule answers for one update request.
struct CommandAnswer {
    enum Kind {
        kSet,       // write enabled (and checked when check is 0 or 1)
        kPassOn,    // enabled, and the request goes on to further handlers
        kUntouched, // nothing written; the item keeps its state
    };
    Kind kind = kSet;
    bool enable = false;
    int check = -1;       // -1: the checked field is not written
    bool toggled = false; // the toolbar's pressed image follows the check

    static CommandAnswer Enable(bool e) { return {kSet, e, -1, false}; }
    static CommandAnswer EnableCheck(bool e, bool c, bool toggled = false) { return {kSet, e, c ? 1 : 0, toggled}; }
    static CommandAnswer PassOn() { return {kPassOn, true, -1, false}; }
    static CommandAnswer Untouched() { return {kUntouched, false, -1, false}; }
    bool operator==(const CommandAnswer& o) const
    {
        return kind == o.kind && enable == o.enable && check == o.check && toggled == o.toggled;
    }
};

// The state a rule reads: the main frame, the active session frame and its record, and the settings. The
// frame fills it for each request; a field of a mode that has no session reads as its zero value.
struct CommandStateInputs {
    bool sessionCreation = false; // the main frame is creating a session
    int pageCount = 0;            // notebook pages
    bool session = false;         // a session frame is active
    bool record = false;          // it has its session record
    int mode = 0;                 // compare mode (0 without a record)
    bool closing = false;         // m_bSessionClosed
    bool busy = false;            // in_progress
    bool ready = false;           // m_bEnToolbarOnComp
    bool comparisonCompleted = false, binaryRunning = false;
    bool compareRunning = false; // any compare of the session runs, its views' own (a binary one) too
    int folderThreads = 0;           // this session's running folder threads
    bool anyFolderThreads = false;   // any session runs folder threads
    int goButtonState = 0;
    bool startButton = false, cancelButton = false, syncCheckBox = false;
    bool progressLabel = false, progressLabelEnabled = false;
    bool editing = false, activePaneReadOnly = false, goToNext = false;
    int readOnlyMerge = 0; // the pane (1-3) a read-only merge protects, 0 for none
    bool pane[3] = {false, false, false}; // a pane is maximised
    int currentFrame = 0;
    int editUndoCount = 0; // edit steps to undo (any number above 0 counts alike)
    // The record.
    bool inputSet[3] = {false, false, false};
    bool namePresent[3] = {false, false, false};
    int objectCount = 0;
    bool same = false, compareNothing = false;
    bool showLineNumTXT = false, showLineNumBIN = false, showTabs = false, showLT = false;
    bool wrapLongLines = false, relationLines = false, mergeLineMode = false, decimalOffset = false;
    int highlightingMode = 0;
    bool ignoreBlankLines = false, ignoreWhiteSpace = false, ignoreCase = false, ignoreLineTerms = false;
    bool tableIgnoreCase = false;
    int columnRangeSwitch = 0; // bit 1 compare ranges, bit 2 ignore ranges
    bool onReplaceNewerFile = false, refreshAfterMerge = false;
    bool folderRecursive = false; // the folder compare of the record's mode takes sub-folders
    // The controllers.
    bool textController = false, tableController = false, folderController = false;
    int textViewMode = VD_VIEW_PAIR12, textActiveView = 1, tableActiveView = 1, binaryActiveView = 1;
    bool same12 = true, same23 = true;
    // Text paths of the panes, binary and folder and table paths (non-empty).
    bool textPath[3] = {false, false, false}, binaryPath[2] = {false, false};
    bool folderPath[3] = {false, false, false}, tablePath[2] = {false, false};
    bool binaryComboText = false; // a binary pane's address-bar file box holds text
    // The application and the settings.
    bool showAdditionalFrame = false, showSplitButtons = false, backupCopy = false, saveResInUnicode = false;
    bool showProgressCtrl = false;
    int promptOnMerge = 0;
    bool outputWindowShown = false, workspaceShown = false, filePreviewShown = false;
    bool verticalMode = false;
};

// The answers the session frame and its controllers give on asking; every query reads the live state.
class CommandStateQueries {
public:
    virtual ~CommandStateQueries() = default;
    virtual bool GoNextEnabled() { return false; }
    virtual bool GoPrevEnabled() { return false; }
    virtual bool GoNextCharEnabled() { return false; }
    virtual bool GoPrevCharEnabled() { return false; }
    virtual bool GoToolUsable() { return false; }
    // The folder controller's next-difference navigation is on and a row is selected.
    virtual bool FolderNextEnabled() { return false; }
    virtual int ShowMode() { return 0; }
    // Show filter 0 all, 1 differences, 2 matches of a folder session: enabled, and checked when in force.
    virtual bool ShowFilterEnabled(int /*filter*/, bool& checked)
    {
        checked = false;
        return false;
    }
    virtual bool EditUndoEnabled() { return false; }
    // Text (bTable false) or table controller.
    virtual bool MergedSaveEnabled(bool /*bTable*/) { return false; }
    virtual bool ResultSaveEnabled(bool /*bTable*/) { return false; }
    virtual bool CanDeleteLine(bool /*bTable*/) { return false; }
    virtual bool UndoEnabled(bool /*bTable*/) { return false; }
    // Bookmark add (0) or delete (1), merges by kind: the controller answers the request itself.
    virtual CommandAnswer Bookmark(bool /*bTable*/, int /*which*/) { return CommandAnswer::Untouched(); }
    enum MergeKind { kLeftToRight, kRightToLeft, kLeftToRightBefore, kLeftToRightAfter, kRightToLeftBefore,
                     kRightToLeftAfter };
    virtual CommandAnswer TextMerge(MergeKind) { return CommandAnswer::Enable(false); }
    // selector: -1 the selection, 1 rows, 2 columns, 4 cells.
    virtual CommandAnswer TableMerge(MergeKind, int /*selector*/) { return CommandAnswer::Enable(false); }
    virtual bool FolderMerge(int /*status*/, int /*destFrame*/) { return false; }
    virtual bool FolderDelete() { return false; }
    virtual bool CanChangeIgnore() { return false; }
    virtual bool PrintPreview() { return false; }
    virtual bool PrintResult() { return false; }
    // Per pane: 1 preview first, 2 preview second, 3 preview third, 4 print left, 5 preview right, 6 print right.
    virtual bool PanePrint(int /*which*/) { return false; }
    virtual bool ActiveWindowHasBrowser() { return false; }
    virtual int FolderCompareMethod() { return 0; }
    virtual bool UsesChecksums() { return false; }
    virtual bool RemoteSession() { return false; }
    virtual bool IgnoreTimestampDifferences() { return false; }
    // Hide filter bit: enabled and checked.
    virtual bool FolderFilter(int /*bit*/, bool& checked)
    {
        checked = false;
        return false;
    }
    virtual bool MarkFilesEnabled() { return false; }
    virtual bool HideMarkedEnabled() { return false; }
    virtual bool ShowHiddenEnabled() { return false; }
    // The show filters of the toolbar (0 differences, 1 matching) and of the table rows and columns
    // (2 diff row, 3 match row, 4 diff column, 5 match column).
    virtual CommandAnswer ShowFilterTool(int /*which*/) { return CommandAnswer::Enable(false); }
};

// The rule of a command, keyed by its id string; false when the command has no rule (the request is then
// passed on).
bool HasCommandStateRule(const std::wstring& idString);
// Every id string that has a rule, and the numeric ids of the session-bar controls that have one.
std::vector<std::wstring> CommandStateRuleIds();
std::vector<int> CommandStateControlIds();
// The answer for the command id (its id string found through the command table), or for a control id.
CommandAnswer DecideCommandState(int id, const CommandStateInputs& in, CommandStateQueries& q);

} // namespace vd
