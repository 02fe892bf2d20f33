// The command-state rules, one per command id string, and their lookup by numeric id.
#include "commands/CommandState.h"

#include <cwchar>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_map>

#include "commands/CommandTable.h"
#include "foundation/compare/CompareMode.h"

namespace vd {
namespace {

using Q = CommandStateQueries;
using Rule = std::function<CommandAnswer(const CommandStateInputs&, Q&)>;
using A = CommandAnswer;

// The mode sets the rules are written in.
struct Modes {
    // The mode counts only while there are both a session and a record. Otherwise m is 0, whatever
    // in.mode holds, so a rule that goes through Modes does not act on a mode left in the inputs.
    explicit Modes(const CommandStateInputs& in) : m(in.session && in.record ? in.mode : 0) {}
    bool Text() const { return m == VD_MODE_TEXT || m == VD_MODE_TEXT_3WAY || m == VD_MODE_GIT; }
    // Differs from Text by leaving out Git sessions. The rules that merge text between panes, set
    // bookmarks or delete a line use this set, while printing, word wrap and highlighting use Text
    // and so include Git.
    bool PlainText() const { return m == VD_MODE_TEXT || m == VD_MODE_TEXT_3WAY; }
    bool Git() const { return m == VD_MODE_GIT; }
    bool Binary() const { return m == VD_MODE_BINARY_FAST || m == VD_MODE_BINARY_SMART; }
    // Three folder sets overlap: Folder leaves out the sync mode, AnyFolder adds it, and
    // TwoSideFolder keeps sync but drops the three-way mode. The choice decides what a sync
    // session offers: the second-to-third merge uses Folder and is off there, while
    // first-to-second uses AnyFolder and can be on.
    bool Folder() const { return m == VD_MODE_FOLDER || m == VD_MODE_FOLDER_3WAY; }
    bool AnyFolder() const { return Folder() || m == VD_MODE_FOLDER_SYNC; }
    bool TwoSideFolder() const { return m == VD_MODE_FOLDER || m == VD_MODE_FOLDER_SYNC; }
    bool ThreeWay() const { return m == VD_MODE_FOLDER_3WAY || m == VD_MODE_TEXT_3WAY; }
    bool Table() const { return m == VD_MODE_TABLE; }
    bool TextOrTable() const { return Text() || Table(); }
    bool Viewer() const { return Text() || Binary() || Table(); }
    int m;
};

// A closing session still has in.session set. Rules that test in.session alone keep answering
// during the close, and rules that go through Open switch off at once.
bool Open(const CommandStateInputs& in) { return in.session && !in.closing; }
bool AnyInput(const CommandStateInputs& in) { return in.inputSet[0] || in.inputSet[1] || in.inputSet[2]; }
bool ActiveInputSet(const CommandStateInputs& in, int view)
{
    // Views count from 1 and inputSet from 0, so view 2 reads inputSet[1]. The range test comes
    // first because a view of 0 or 4 would index outside the three inputs.
    return view >= 1 && view <= 3 && in.inputSet[view - 1];
}

A Always(const CommandStateInputs&, Q&) { return A::Enable(true); }

// Takes no queries and so does not fit the Rule signature; the registrations wrap it in a lambda.
A NeedsSession(const CommandStateInputs& in) { return A::Enable(in.session); }

// The four text ignore options share one rule; bAsksChange: the option depends on CanChangeIgnore.
A IgnoreOption(const CommandStateInputs& in, Q& q, bool flag, bool bAsksChange)
{
    const Modes s(in);
    if (!in.session)
        return A::Enable(false);
    // A closing session, or one without a record, also gets its tick cleared, whereas having no
    // session gives a plain disable.
    if (in.closing || !in.record)
        return A::EnableCheck(false, false);
    if (s.AnyFolder()) {
        // The options that ask CanChangeIgnore wait until anyFolderThreads is false; the
        // blank-line option, which passes false for bAsksChange, looks at the folderThreads count
        // instead.
        const bool threadsIdle = bAsksChange ? !in.anyFolderThreads : in.folderThreads <= 0;
        // In folder sessions the option has an effect on the answer only under compare method 2,
        // the one ID_NOGRP_SMART_FOLDER_COMPARE ticks. CanChangeIgnore is asked last, once the
        // method and the threads have passed.
        if (q.FolderCompareMethod() != 2 || !threadsIdle || (bAsksChange && !q.CanChangeIgnore()))
            return A::EnableCheck(false, false);
    }
    if (s.Binary())
        return A::EnableCheck(false, false);
    // Enabling follows ready but the tick follows the flag alone. With ready false and the flag
    // true, the option shows ticked and disabled.
    return A::EnableCheck(in.ready, flag);
}

// The per-pane print and preview rule of the first and second panes (which: 1 preview first, 2 preview
// second, 4 print first, 6 print second).
A PanePrintRule(const CommandStateInputs& in, Q& q, int which)
{
    if (!in.session)
        return A::Enable(false);
    const Modes s(in);
    // False for folder sessions, which are not in Viewer, and for a viewer whose compare has not
    // completed.
    const bool e = s.Viewer() && in.comparisonCompleted;
    const int m = s.m;
    if (e && (m == 3 || m == 5 || m == 6 || m == 8 || m == 9)) {
        // Both first-pane commands (1 and 4) ask for code 4, the second-pane preview asks for 5,
        // and the default case is left for the second-pane print, which asks for 6.
        switch (which) {
        case 1:
        case 4: return A::Enable(q.PanePrint(4));
        case 2: return A::Enable(q.PanePrint(5));
        default: return A::Enable(q.PanePrint(6));
        }
    }
    // In this branch the first-pane preview does not wait for the compare, while the first-pane
    // print also needs e. Both second-pane commands ask PanePrint(2) without looking at e.
    if (m == VD_MODE_TEXT_3WAY) {
        if (which == 1)
            return A::Enable(q.PanePrint(1));
        if (which == 4)
            return A::Enable(q.PanePrint(1) && e);
        return A::Enable(q.PanePrint(2));
    }
    // The remaining modes have no query of their own: a viewer may print once its compare has
    // completed, and a folder session may not, since e is false for it.
    return A::Enable(e);
}

// Shared by the three view commands, which pass 0, 1 and 2 as showMode. Text and table sessions
// compare that number with ShowMode, so one of the three at most is ticked; folder sessions let
// ShowFilterEnabled decide both the state and the tick.
A ShowModeRule(const CommandStateInputs& in, Q& q, int showMode)
{
    const Modes s(in);
    if (!in.session)
        return A::Enable(false);
    if (!Open(in) || s.Binary() || !in.record)
        return A::Enable(false);
    if (s.TextOrTable()) {
        // The second name is required, together with the first or the third. Names in panes one
        // and three alone are not enough.
        const bool names = (in.namePresent[0] || in.namePresent[2]) && in.namePresent[1];
        const bool enable = names && in.ready;
        // The tick depends on enable as well, so a disabled command shows no tick and ShowMode is
        // not asked for it.
        return A::EnableCheck(enable, enable && q.ShowMode() == showMode, true);
    }
    if (s.AnyFolder()) {
        bool checked = false;
        // ShowFilterEnabled also writes checked, so it is called in a statement of its own. As two
        // arguments of one call, the order of writing and reading checked would not be fixed.
        const bool on = q.ShowFilterEnabled(showMode, checked);
        return A::EnableCheck(on, on && checked, true);
    }
    return A::Enable(false);
}

// One command serves three kinds of session. Text and table sessions use kind, folder sessions use
// folderStatus and folderDest, and binary and Git sessions end in the final disable.
A TextMergeRule(const CommandStateInputs& in, Q& q, Q::MergeKind kind, int folderStatus, int folderDest)
{
    const Modes s(in);
    if (!Open(in) || !in.record)
        return A::Enable(false);
    if (s.PlainText())
        return in.textController && !in.editing ? q.TextMerge(kind) : A::Enable(false);
    // Folder sessions need the first two inputs before FolderMerge is asked; no controller is
    // tested here, unlike in the text and table branches.
    if (s.AnyFolder())
        return A::Enable(in.inputSet[0] && in.inputSet[1] && q.FolderMerge(folderStatus, folderDest));
    // The general merge commands pass -1 as the selector. The column, cell and row commands pass
    // 2, 4 or 1 through TableSelectorRule.
    if (s.Table())
        return in.tableController && !in.editing ? q.TableMerge(kind, -1) : A::Enable(false);
    return A::Enable(false);
}

// The before and after merges differ from TextMergeRule in two ways: folder sessions get a
// disable, and a missing controller or an edit in progress yields Untouched instead of a disable.
A SideMergeRule(const CommandStateInputs& in, Q& q, Q::MergeKind kind)
{
    const Modes s(in);
    if (!Open(in) || !in.record)
        return A::Enable(false);
    if (s.PlainText())
        return in.textController && !in.editing ? q.TextMerge(kind) : A::Untouched();
    if (s.Table())
        return in.tableController && !in.editing ? q.TableMerge(kind, -1) : A::Untouched();
    return A::Enable(false);
}

// There is no separate test for the record, because Modes already takes the mode as 0 without one.
A TableSelectorRule(const CommandStateInputs& in, Q& q, Q::MergeKind kind, int selector)
{
    const Modes s(in);
    if (!Open(in) || !s.Table())
        return A::Enable(false);
    return in.tableController && !in.editing ? q.TableMerge(kind, selector) : A::Untouched();
}

// The panes a and b count from 1 and are not range-checked, so a caller must pass 1 to 3: the pair
// 1 and 3 reads inputSet[0] and inputSet[2]. Folder sync sessions are refused, since Folder leaves
// that mode out.
A FolderPairRule(const CommandStateInputs& in, int a, int b, bool needsController)
{
    const Modes s(in);
    return A::Enable(Open(in) && s.Folder() && (!needsController || in.folderController) && in.inputSet[a - 1] &&
                     in.inputSet[b - 1]);
}

A FolderCompareMethodRule(const CommandStateInputs& in, Q& q, int method)
{
    const Modes s(in);
    if (!in.session || !s.AnyFolder())
        return A::Enable(false);
    // With checksums in use on a remote session, the three method commands are disabled and
    // unticked alike, whichever method is set. RemoteSession is asked only when checksums are in
    // use.
    if ((q.UsesChecksums()) && q.RemoteSession())
        return A::EnableCheck(false, false, true);
    // The three ids pass 0, 1 and 2 as method, so the tick behaves like a radio choice: with
    // method 1 set, only ID_NOGRP_FULL_FOLDER_COMPARE is ticked.
    return A::EnableCheck(true, q.FolderCompareMethod() == method, true);
}

const std::map<std::wstring, Rule>& Rules()
{
    // Built on the first call and not changed afterwards. RulesById keeps pointers to the rules in
    // this map, so it has to stay in place for the life of the program. A second assignment to the
    // same id during the build would silently replace the first.
    static const std::map<std::wstring, Rule> rules = [] {
        std::map<std::wstring, Rule> r;
        // Always enabled.
        for (const wchar_t* id : {L"ID_EDIT_PREFERENCES", L"ID_FILE_PRINT_SETUP_CONFIG", L"ID_FILE_EXIT", L"ID_EDIT_CUT", L"ID_EDIT_COPY",
                                  L"ID_EDIT_PASTE", L"ID_EDIT_SELECTALL", L"ID_NEW_SESSION",
                                  L"ID_FILE_FIND_DUPLICATES", L"ID_FILE_FIND_DUPLICATES_TB"})
            r[id] = Always;

        // Navigation.
        r[L"ID_EDIT_PREVIOUS_DIFFERENCE"] = [](auto& in, Q& q) { return A::Enable(in.session && q.GoPrevEnabled()); };
        // Makes the previous and the next rule from one body. The direction is copied into the
        // returned lambda, because the parameter is gone by the time the rule runs.
        const auto charRule = [](bool next) {
            return [next](const CommandStateInputs& in, Q& q) {
                const Modes s(in);
                if (!Open(in))
                    return A::Enable(false);
                // The mode and its own controller must match: a table session with only a text
                // controller falls through to the disable. The query is made after these tests.
                if ((s.Text() && in.textController) || (s.Table() && in.tableController))
                    return A::Enable(next ? q.GoNextCharEnabled() : q.GoPrevCharEnabled());
                return A::Enable(false);
            };
        };
        r[L"ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS"] = charRule(false);
        r[L"ID_EDIT_NEXT_DIFFERENCE_CHARACTERS"] = charRule(true);
        // Unlike the previous-difference rule, which asks one query for any session, this one
        // picks its source by the kind of session.
        r[L"ID_EDIT_NEXT_DIFFERENCE"] = [](auto& in, Q& q) {
            const Modes s(in);
            if (!in.session)
                return A::Enable(false);
            if (s.AnyFolder())
                return A::Enable(in.folderController && q.FolderNextEnabled());
            // Binary sessions have no show-mode condition; a next difference and a compare that
            // found something to compare are enough.
            if (s.Binary())
                return A::Enable(in.goToNext && !in.compareNothing);
            // In text and table sessions the command also needs show mode 0, the one ID_VIEW_ALL
            // ticks. With mode 1 or 2 set it is off, even when goToNext is true.
            if (s.TextOrTable() && Open(in))
                return A::Enable(q.ShowMode() == 0 && in.goToNext && !in.compareNothing);
            return A::Enable(false);
        };

        // File, save and print.
        for (const wchar_t* id : {L"ID_FILE_OPEN_FIRST", L"ID_FILE_OPEN_SECOND", L"ID_FILE_FAVORITES"})
            r[id] = [](auto& in, Q&) { return A::Enable(in.session && !Modes(in).Git()); };
        // Adds to the rule of the first two open commands that objectCount must not be 2. Other
        // counts pass the test.
        r[L"ID_FILE_OPEN_THIRD"] = [](auto& in, Q&) {
            return A::Enable(in.session && in.objectCount != 2 && !Modes(in).Git());
        };
        r[L"ID_FILE_SAVE_AS"] = [](auto& in, Q&) {
            const Modes s(in);
            // A running compare reads the file a Save As would copy or write.
            if (!Open(in) || !in.record || s.AnyFolder() || in.busy || in.compareRunning)
                return A::Enable(false);
            // The command follows the pane being worked in, not the session as a whole: with view
            // 2 active, an input in pane one alone does not enable it. The binary branch adds its
            // own limit of 2, because ActiveInputSet would accept view 3 as well.
            if (s.Text())
                return A::Enable(in.textController && ActiveInputSet(in, in.textActiveView));
            // A binary session's follows its active pane, a table session's its active side; a server's file
            // is saved as another of a server's.
            if (s.Binary())
                return A::Enable(in.binaryActiveView <= 2 && ActiveInputSet(in, in.binaryActiveView));
            if (s.Table())
                return A::Enable(in.tableController && ActiveInputSet(in, in.tableActiveView));
            return A::Enable(false);
        };
        // Goes by the path flags of the session's own kind, not by inputSet, and asks for neither
        // ready nor an idle session. One path is enough.
        r[L"ID_FILE_CLOSE_ALL_FILES"] = [](auto& in, Q&) {
            if (!in.session)
                return A::Enable(false);
            switch (Modes(in).m) {
            case VD_MODE_TEXT:
            case VD_MODE_GIT: return A::Enable(in.textPath[0] || in.textPath[1]);
            // The third path counts in the three-way modes. In a two-way session a flag left in
            // textPath[2] has no effect.
            case VD_MODE_TEXT_3WAY: return A::Enable(in.textPath[0] || in.textPath[1] || in.textPath[2]);
            case VD_MODE_BINARY_FAST:
            case VD_MODE_BINARY_SMART: return A::Enable(in.binaryPath[0] || in.binaryPath[1]);
            case VD_MODE_FOLDER:
            case VD_MODE_FOLDER_SYNC: return A::Enable(in.folderPath[0] || in.folderPath[1]);
            case VD_MODE_FOLDER_3WAY: return A::Enable(in.folderPath[0] || in.folderPath[1] || in.folderPath[2]);
            case VD_MODE_TABLE: return A::Enable(in.tablePath[0] || in.tablePath[1]);
            default: return A::Enable(false);
            }
        };
        // The menu command and its toolbar twin are registered from one loop, so their states
        // cannot drift apart. Other pairs ending in _TB are handled the same way, with the
        // exception of the view filters.
        for (const wchar_t* id : {L"ID_FILE_SAVE_CHANGES", L"ID_FILE_SAVE_CHANGES_TB"})
            r[id] = [](auto& in, Q& q) {
                const Modes s(in);
                if (!Open(in))
                    return A::Enable(false);
                // The argument tells the query which kind is meant, false for text and true for
                // table. ResultSaveEnabled, UndoEnabled, CanDeleteLine and Bookmark follow the
                // same convention.
                if (s.Text())
                    return A::Enable(in.textController && in.ready && q.MergedSaveEnabled(false));
                if (s.Table())
                    return A::Enable(in.tableController && in.ready && q.MergedSaveEnabled(true));
                return A::Enable(false);
            };
        for (const wchar_t* id : {L"ID_FILE_SAVE_RESULT", L"ID_FILE_SAVE_HTML_RESULT"})
            r[id] = [](auto& in, Q& q) {
                const Modes s(in);
                if (!Open(in) || !in.record)
                    return A::Enable(false);
                const bool* set = in.inputSet;
                // A two-sided folder session needs both of its inputs, in sync mode too.
                if (s.TwoSideFolder())
                    return A::Enable(!in.busy && set[0] && set[1] && in.ready);
                // True when any two of the three inputs are set: first and third pass through the
                // first group, second and third through the last. One input alone fails both.
                if (s.m == VD_MODE_FOLDER_3WAY)
                    return A::Enable(!in.busy && in.ready && ((set[0] && (set[1] || set[2])) || (set[1] && set[2])));
                if (s.Text())
                    return A::Enable(in.textController && q.ResultSaveEnabled(false) && in.ready);
                if (s.Table())
                    return A::Enable(in.tableController && q.ResultSaveEnabled(true) && in.ready);
                // A binary session reports its summary and page once its compare of both files has ended.
                if (s.Binary())
                    return A::Enable(!in.busy && in.ready && in.inputSet[0] && in.inputSet[1] &&
                                     in.comparisonCompleted && !in.binaryRunning);
                return A::Enable(false);
            };
        for (const wchar_t* id : {L"ID_FILE_PRINT_PREVIEW", L"ID_FILE_PRINT_PREVIEW_TB"})
            r[id] = [](auto& in, Q& q) { return A::Enable(in.session && q.PrintPreview()); };
        for (const wchar_t* id : {L"ID_FILE_PRINT_RESULT", L"ID_FILE_PRINT_RESULT_TB"})
            r[id] = [](auto& in, Q& q) { return A::Enable(in.session && q.PrintResult()); };
        // The numbers select the command inside PanePrintRule: 1 and 2 preview, 4 and 6 print. An
        // unknown number would be taken as a second-pane print, so a new caller needs a case of
        // its own there.
        r[L"ID_FILE_PREVIEW_FIRST"] = [](auto& in, Q& q) { return PanePrintRule(in, q, 1); };
        r[L"ID_FILE_PREVIEW_SECOND"] = [](auto& in, Q& q) { return PanePrintRule(in, q, 2); };
        r[L"ID_FILE_PRINT_FIRST"] = [](auto& in, Q& q) { return PanePrintRule(in, q, 4); };
        r[L"ID_FILE_PRINT_SECOND"] = [](auto& in, Q& q) { return PanePrintRule(in, q, 6); };
        // The third pane has its own rule, limited to three-way text and Git. It does not wait for
        // the compare to complete, whereas printing the third pane does.
        r[L"ID_FILE_PREVIEW_THIRD"] = [](auto& in, Q& q) {
            const int m = Modes(in).m;
            return A::Enable(in.session && (m == VD_MODE_TEXT_3WAY || m == VD_MODE_GIT) && q.PanePrint(3));
        };
        r[L"ID_FILE_PRINT_THIRD"] = [](auto& in, Q& q) {
            const Modes s(in);
            if (!in.session || !s.Text() || !in.comparisonCompleted)
                return A::Enable(false);
            return A::Enable(s.m == VD_MODE_TEXT ? true : q.PanePrint(3));
        };

        // Edit.
        r[L"ID_EDIT_FIND"] = [](auto& in, Q&) {
            return A::Enable(Open(in) && in.record && !Modes(in).AnyFolder() && AnyInput(in) && in.ready);
        };
        r[L"ID_EDIT_GO_TO_LINE_COLUMN"] = [](auto& in, Q&) {
            const Modes s(in);
            // The third input counts in three-way text only. A Git session with nothing but a
            // third input stays disabled.
            const bool inputs = in.inputSet[0] || in.inputSet[1] || (s.m == VD_MODE_TEXT_3WAY && in.inputSet[2]);
            return A::Enable(Open(in) && in.record && s.TextOrTable() && !in.busy && inputs);
        };
        r[L"ID_EDIT_COPY_FRAME_TO_CLIPBOARD"] = [](auto& in, Q&) {
            return A::Enable(Open(in) && in.record && Modes(in).TextOrTable() && AnyInput(in) && in.ready);
        };
        r[L"ID_EDIT_DELETE_LINE_SELECTED"] = [](auto& in, Q& q) {
            const Modes s(in);
            if (!Open(in))
                return A::Enable(false);
            const bool table = s.Table() && in.tableController;
            // Either a plain text session with a text controller or a table session with a table
            // controller passes. The table flag is kept because CanDeleteLine needs to know which
            // of the two it is asked about.
            if (!(s.PlainText() && in.textController) && !table)
                return A::Enable(false);
            // Deleting needs a writable active pane, an idle session and show mode 0. The plain
            // flags come first, so a read-only or busy session is refused without any query.
            return A::Enable(!in.activePaneReadOnly && !in.busy && q.ShowMode() == 0 && q.CanDeleteLine(table) &&
                             in.ready);
        };
        r[L"ID_EDIT_BOOKMARKS"] = [](auto& in, Q&) {
            const Modes s(in);
            return A::Enable(Open(in) && (s.PlainText() || s.Table()) && in.ready);
        };
        // The number passed is 0 for adding and 1 for deleting a bookmark. When the session kind
        // fits but its controller is missing, the answer is Untouched and not a disable.
        const auto bookmarkRule = [](int which) {
            return [which](const CommandStateInputs& in, Q& q) {
                const Modes s(in);
                if (!Open(in))
                    return A::Enable(false);
                if (s.PlainText())
                    return in.textController ? q.Bookmark(false, which) : A::Untouched();
                if (s.Table())
                    return in.tableController ? q.Bookmark(true, which) : A::Untouched();
                return A::Enable(false);
            };
        };
        r[L"ID_EDIT_ADD_BOOKMARK"] = bookmarkRule(0);
        r[L"ID_EDIT_DELETE_BOOKMARK"] = bookmarkRule(1);
        for (const wchar_t* id : {L"ID_MERGE_UNDO", L"ID_MERGE_UNDO_TB"})
            r[id] = [](auto& in, Q& q) { return A::Enable(in.session && q.EditUndoEnabled()); };
        for (const wchar_t* id : {L"ID_MERGE_UNDO_ALL_CHANGES", L"ID_MERGE_UNDO_ALL_CHANGES_TB"})
            r[id] = [](auto& in, Q& q) {
                const Modes s(in);
                if (!Open(in) || !in.record)
                    return A::Enable(false);
                const bool table = s.Table();
                // Uses Text and not PlainText, so a Git session with a text controller can undo
                // its changes.
                if (!(s.Text() && in.textController) && !(table && in.tableController))
                    return A::Enable(false);
                // Either source of undo is enough: with UndoEnabled false and editUndoCount at 3
                // the command is still on. The sum of conditions also needs show mode 0 and an
                // input in one of the first two panes.
                return A::Enable(q.ShowMode() == 0 && (in.inputSet[0] || in.inputSet[1]) &&
                                 (q.UndoEnabled(table) || in.editUndoCount > 0) && in.ready);
            };
        r[L"ID_EDIT_EDIT_IN_HARVIK"] = [](auto& in, Q&) { return NeedsSession(in); };
        r[L"ID_EDIT_DELETE_FILE_FOLDER_SELECTED"] = [](auto& in, Q& q) {
            const Modes s(in);
            // Tested ahead of the session kinds, so folder sessions need ready as well. The
            // closing state is tested per kind below, in the text, table and binary branches.
            if (!in.session || !in.ready || !in.record)
                return A::Enable(false);
            // A running compare reads the panes' files: none goes from under it.
            if ((s.TextOrTable() || s.Binary()) && (in.busy || in.compareRunning))
                return A::Enable(false);
            if (s.TextOrTable())
                return A::Enable(Open(in) && AnyInput(in));
            // The active pane must be writable, and one of the first two inputs must be set. The
            // third input is not looked at, unlike in the text and table branch.
            if (s.Binary())
                return A::Enable(Open(in) && !in.activePaneReadOnly && (in.inputSet[0] || in.inputSet[1]));
            if (s.AnyFolder())
                return A::Enable(q.FolderDelete());
            return A::Enable(false);
        };

        // View and window.
        r[L"ID_VIEW_ALL"] = [](auto& in, Q& q) { return ShowModeRule(in, q, 0); };
        r[L"ID_VIEW_DIFFERENCES"] = [](auto& in, Q& q) { return ShowModeRule(in, q, 1); };
        r[L"ID_VIEW_MATCHING"] = [](auto& in, Q& q) { return ShowModeRule(in, q, 2); };
        // The toolbar versions do not share ShowModeRule with their menu commands. They pass on
        // the whole answer of ShowFilterTool, with 0 for differences and 1 for matches.
        r[L"ID_VIEW_DIFFERENCES_TB"] = [](auto& in, Q& q) {
            return in.session ? q.ShowFilterTool(0) : A::Enable(false);
        };
        r[L"ID_VIEW_MATCHING_TB"] = [](auto& in, Q& q) { return in.session ? q.ShowFilterTool(1) : A::Enable(false); };
        // The counter goes on from the two toolbar filters, so the four ids below get 2, 3, 4 and
        // 5 in list order. The init capture copies the value while the loop runs; reordering the
        // list would change which filter an id asks about.
        int filterTool = 2;
        for (const wchar_t* id : {L"ID_SHOW_DIFF_ROW", L"ID_SHOW_MATCH_ROW", L"ID_SHOW_DIFF_COLUMN",
                                  L"ID_SHOW_MATCH_COLUMN"})
            r[id] = [which = filterTool++](auto& in, Q& q) {
                // Takes just the enable part of the tool's answer and builds a new one from it, so
                // a tick in that answer is not carried over.
                return in.session ? A::Enable(q.ShowFilterTool(which).enable) : A::Enable(false);
            };
        r[L"ID_VIEW_CENTER_ON_DIFFERENCES"] = [](auto& in, Q&) {
            const Modes s(in);
            // A table session centres its grids on the row it works from, once both sides are compared.
            if (Open(in) && s.Table() && in.tableController)
                return A::Enable(!in.busy && in.ready && in.inputSet[0] && in.inputSet[1] && !in.same);
            // From here on the rule is for text. A table session without a controller also ends
            // here, because Text is false for it.
            if (!Open(in) || !s.Text() || !in.textController || in.busy || !in.ready)
                return A::Enable(false);
            // The view on panes one and two uses its own equality flag, and any other view is
            // treated as the second pair, which exists in three-way text. If the visible pair is
            // the same there is no difference to centre on, so the command is off.
            if (in.textViewMode == VD_VIEW_PAIR12)
                return A::Enable(in.inputSet[0] && in.inputSet[1] && !in.same12);
            return A::Enable(s.m == VD_MODE_TEXT_3WAY && in.inputSet[1] && in.inputSet[2] && !in.same23);
        };
        // The output and workspace windows are independent of a session, so both commands are
        // enabled even when none is open.
        r[L"ID_VIEW_OUTPUT_WINDOW"] = [](auto& in, Q&) { return A::EnableCheck(true, in.outputWindowShown, true); };
        r[L"ID_VIEW_WORKSPACE_MANAGER"] = [](auto& in, Q&) { return A::EnableCheck(true, in.workspaceShown, true); };
        r[L"ID_VIEW_LINE_NUMBERS"] = [](auto& in, Q&) {
            const Modes s(in);
            if (!in.session || !in.record)
                return A::Enable(false);
            // Line numbers have two settings: text and table sessions share showLineNumTXT, while
            // binary sessions use showLineNumBIN. Toggling one therefore does not change the tick
            // in the other kind.
            if (s.TextOrTable())
                return A::EnableCheck(true, in.showLineNumTXT, true);
            if (s.Binary())
                return A::EnableCheck(true, in.showLineNumBIN, true);
            return A::Enable(false);
        };
        r[L"ID_VIEW_ACTIVE_LINE_WINDOW"] = [](auto& in, Q&) {
            if (!Open(in) || !Modes(in).TextOrTable() || !in.ready)
                return A::Enable(false);
            return A::EnableCheck(true, in.showAdditionalFrame, true);
        };
        r[L"ID_VIEW_SPACES_TABS"] = [](auto& in, Q&) {
            if (!Open(in) || !in.record || !Modes(in).TextOrTable())
                return A::Enable(false);
            // While the session is not ready the tick is cleared too, even if showTabs is set. It
            // returns once ready is true.
            return A::EnableCheck(in.ready, in.ready && in.showTabs);
        };
        r[L"ID_VIEW_LINE_TERMINATORS"] = [](auto& in, Q&) {
            if (!Open(in) || !in.record || !Modes(in).Text())
                return A::Enable(false);
            return A::EnableCheck(in.ready, in.ready && in.showLT);
        };
        r[L"ID_VIEW_PREVIEW_FILE"] = [](auto& in, Q&) {
            if (!in.session)
                return A::Enable(false);
            const bool folder = Modes(in).AnyFolder();
            // Outside folder sessions the command is disabled and unticked, even if
            // filePreviewShown is still set.
            return A::EnableCheck(folder, folder && in.filePreviewShown);
        };
        for (const wchar_t* id : {L"ID_VIEW_TOGGLE_WORD_WRAP", L"ID_VIEW_TOGGLE_WORD_WRAP_TB"})
            r[id] = [](auto& in, Q&) {
                return in.session && in.record && Modes(in).Text() ? A::EnableCheck(true, in.wrapLongLines, true)
                                                                   : A::Enable(false);
            };
        for (const wchar_t* id : {L"ID_VIEW_RELATIONAL_LINES_MODE", L"ID_VIEW_RELATIONAL_LINES_MODE_TB"})
            r[id] = [](auto& in, Q&) {
                return in.session && in.record && Modes(in).Text() ? A::EnableCheck(true, in.relationLines, true)
                                                                   : A::Enable(false);
            };
        // The second pane must be set, with the first or the third beside it. Panes one and three
        // alone do not enable the command.
        r[L"ID_VIEW_SYNCHRONIZE"] = [](auto& in, Q&) {
            return A::Enable(Open(in) && Modes(in).TextOrTable() && (in.inputSet[0] || in.inputSet[2]) &&
                             in.inputSet[1] && in.ready);
        };
        // Tests a single bit, not the whole number: a state of 6 enables both commands and a state
        // of 2 does not. The sync buttons in DecideControl accept either bit.
        for (const wchar_t* id : {L"ID_VIEW_REFRESH", L"ID_VIEW_GO"})
            r[id] = [](auto& in, Q&) { return A::Enable(in.session && (in.goButtonState & 4) != 0); };
        r[L"ID_VIEW_TOGGLE_BROWSER_VIEW"] = [](auto& in, Q& q) {
            if (!in.session || !Modes(in).Text())
                return A::Enable(false);
            // The controller is tested first, so without one the tick is off and the window is not
            // asked. The command itself stays enabled in a text session.
            return A::EnableCheck(true, in.textController && q.ActiveWindowHasBrowser(), true);
        };
        r[L"ID_WINDOW_VERTICAL_LAYOUT"] = [](auto& in, Q&) {
            return Open(in) && in.ready ? A::EnableCheck(true, in.verticalMode, true) : A::Enable(false);
        };
        // Ticks on the opposite of verticalMode, so of the two layout commands one is ticked when
        // both are enabled. Folder sessions are offered the vertical layout alone.
        r[L"ID_WINDOW_HORIZONTAL_LAYOUT"] = [](auto& in, Q&) {
            return Open(in) && in.ready && !Modes(in).AnyFolder() ? A::EnableCheck(true, !in.verticalMode, true)
                                                                   : A::Enable(false);
        };
        r[L"ID_WINDOW_FLIP_FRAMES"] = [](auto& in, Q&) {
            const Modes s(in);
            if (!in.session)
                return A::Enable(false);
            // Binary sessions are decided by binaryComboText alone, before the tests for closing,
            // inputs and ready that apply to the other kinds.
            if (s.Binary())
                return A::Enable(in.binaryComboText);
            return A::Enable(Open(in) && !s.Git() && AnyInput(in) && in.ready);
        };
        // One page is enough to enable both commands. Contrast ID_SESSION_CLOSE_ALL_EXCEPT_THIS,
        // which needs more than one.
        for (const wchar_t* id : {L"ID_WINDOW_NEXT_SESSION_TAB", L"ID_WINDOW_PREVIOUS_SESSION_TAB"})
            r[id] = [](auto& in, Q&) { return A::Enable(in.pageCount >= 1); };
        r[L"ID_WINDOW_MAXIMIZE_FIRST_PANE"] = [](auto& in, Q&) {
            return in.session ? A::EnableCheck(true, in.pane[0], true) : A::Enable(false);
        };
        r[L"ID_WINDOW_MAXIMIZE_SECOND_PANE"] = [](auto& in, Q&) {
            return in.session ? A::EnableCheck(true, in.pane[1], true) : A::Enable(false);
        };
        // The third pane needs a three-way text or folder mode. The first two commands need just a
        // session.
        r[L"ID_WINDOW_MAXIMIZE_THIRD_PANE"] = [](auto& in, Q&) {
            return in.session && Modes(in).ThreeWay() ? A::EnableCheck(true, in.pane[2], true) : A::Enable(false);
        };
        int hlm = 0;
        for (const wchar_t* id : {L"KORTA_CHAR_HLM", L"KORTA_WORD_HLM", L"KORTA_LINE_HLM"})
            r[id] = [level = hlm++](auto& in, Q&) {
                return in.session && in.record && Modes(in).Text()
                           ? A::EnableCheck(true, in.highlightingMode == level, true)
                           : A::Enable(false);
            };

        // Session and compare modes.
        for (const wchar_t* id : {L"ID_SESSION_SAVE_ACTIVE_SESSION", L"ID_SESSION_GROUP_AND_SAVE_ALL",
                                  L"ID_SESSION_PROPERTIES", L"ID_SESSION_CLOSE_ACTIVE_SESSION",
                                  L"ID_SESSION_CLOSE_ALL_SESSIONS", L"ID_SESSION_RENAME_SESSION"})
            r[id] = [](auto& in, Q&) { return A::Enable(in.session && !in.busy); };
        r[L"ID_SESSION_CLOSE_ALL_EXCEPT_THIS"] = [](auto& in, Q&) {
            return A::Enable(in.session && !in.busy && in.pageCount > 1);
        };
        const auto modeRule = [](std::initializer_list<int> modes) {
            // The modes are copied into a vector because the array behind an initializer_list ends
            // with the call that made it, while the rule lives on in the static map. Capturing the
            // list itself would leave the rule reading dead storage.
            return [modes = std::vector<int>(modes)](const CommandStateInputs& in, Q&) {
                if (!in.session)
                    return A::Enable(false);
                const Modes s(in);
                bool on = false;
                for (int m : modes)
                    on = on || s.m == m;
                // The tick says that the session's mode is in the list, while enabling depends
                // only on not being a Git session. The mode commands are thus also enabled for
                // modes they do not tick, so one can change to them.
                return A::EnableCheck(!s.Git(), on);
            };
        };
        r[L"ID_MODE_TEXT_MODE"] = modeRule({VD_MODE_TEXT});
        r[L"ID_MODE_TEXT_MODE_THREE_WAY"] = modeRule({VD_MODE_TEXT_3WAY});
        r[L"ID_MODE_BINARY_FAST"] = modeRule({VD_MODE_BINARY_FAST});
        r[L"ID_MODE_BINARY_SMART"] = modeRule({VD_MODE_BINARY_SMART});
        // The folder and the sync command are given the same two modes, so both are ticked in a
        // plain folder session as well as in a sync session.
        r[L"ID_MODE_FOLDER"] = modeRule({VD_MODE_FOLDER, VD_MODE_FOLDER_SYNC});
        r[L"KORTA_SYNC_FOLDERS_MODE"] = modeRule({VD_MODE_FOLDER, VD_MODE_FOLDER_SYNC});
        r[L"ID_MODE_FOLDER_THREE_WAY"] = modeRule({VD_MODE_FOLDER_3WAY});
        r[L"ID_MODE_TABLE"] = modeRule({VD_MODE_TABLE});

        // Options.
        r[L"ID_OPTIONS_TABLE_IGNORE_CASE"] = [](auto& in, Q&) {
            return Open(in) && in.record && Modes(in).Table() ? A::EnableCheck(in.ready, in.tableIgnoreCase)
                                                              : A::Enable(false);
        };
        for (const wchar_t* id : {L"ID_OPTIONS_SET_FILTER", L"ID_NOGRP_PARENT_DIRECTORY", L"ID_NOGRP_RESET_COLUMN_WIDTH"})
            r[id] = [](auto& in, Q&) { return A::Enable(in.session && Modes(in).AnyFolder()); };
        // Both range commands read one number as bits: with columnRangeSwitch at 1 the compare
        // command is ticked, with 2 the ignore command, with 3 both.
        const auto rangeRule = [](int bit) {
            return [bit](const CommandStateInputs& in, Q&) {
                if (!Open(in) || !in.record)
                    return A::Enable(false);
                A a = A::Enable(!Modes(in).Git());
                // Sets the tick only when the bit is on. Otherwise check keeps the value Enable
                // gave it, which is not the same path as an EnableCheck with false.
                if (in.columnRangeSwitch & bit)
                    a.check = 1;
                return a;
            };
        };
        r[L"ID_OPTIONS_COMPARE_COLUMN_RANGES"] = rangeRule(1);
        r[L"ID_OPTIONS_IGNORE_COLUMN_RANGES"] = rangeRule(2);
        r[L"ID_OPTIONS_SPECIFY_EXTENSIONS"] = [](auto& in, Q&) { return NeedsSession(in); };
        // The one ignore option that passes false, so in folder sessions CanChangeIgnore is not
        // asked for it.
        r[L"ID_OPTIONS_FILE_IGNORE_BLANK_LINES"] = [](auto& in, Q& q) {
            return IgnoreOption(in, q, in.ignoreBlankLines, false);
        };
        r[L"ID_OPTIONS_FILE_IGNORE_WHITESPACE"] = [](auto& in, Q& q) {
            return IgnoreOption(in, q, in.ignoreWhiteSpace, true);
        };
        r[L"ID_OPTIONS_FILE_IGNORE_CASE"] = [](auto& in, Q& q) { return IgnoreOption(in, q, in.ignoreCase, true); };
        r[L"ID_OPTIONS_IGNORE_LINE_TERMINATORS"] = [](auto& in, Q& q) {
            return IgnoreOption(in, q, in.ignoreLineTerms, true);
        };
        r[L"ID_OPTIONS_DECIMAL_OFFSET"] = [](auto& in, Q&) {
            return in.session && in.record && Modes(in).Binary() ? A::EnableCheck(true, in.decimalOffset)
                                                                 : A::Enable(false);
        };
        int hideBit = 0;
        // Runs parallel to the id list below: the first id gets 1, the third 8 and the last 256.
        // The value 4 is not used, so the bits cannot be computed by shifting with the index. A
        // new id needs an entry here at the same position.
        static const int kHideBits[] = {1, 2, 8, 16, 32, 64, 128, 256};
        for (const wchar_t* id : {L"ID_OPTIONS_HIDE_SAME_FILE", L"ID_OPTIONS_HIDE_DIFF_FILES",
                                  L"ID_OPTIONS_HIDE_COMM_FILES", L"ID_OPTIONS_HIDE_UNIQ_FILES",
                                  L"ID_OPTIONS_HIDE_SAME_FOLDERS", L"ID_OPTIONS_HIDE_DIFF_FOLDERS",
                                  L"ID_OPTIONS_HIDE_COMM_FOLDERS", L"ID_OPTIONS_HIDE_UNIQ_FOLDERS"})
            r[id] = [bit = kHideBits[hideBit++]](auto&, Q& q) {
                bool checked = false;
                // No session test stands in front: the state rests on FolderFilter alone. The call
                // comes first because it also fills in checked, which the answer reads next.
                const bool enabled = q.FolderFilter(bit, checked);
                return A::EnableCheck(enabled, checked);
            };
        r[L"ID_OPTIONS_IGNORE_TIMESTAMP_DIFFERENCE"] = [](auto& in, Q& q) {
            return in.session && Modes(in).AnyFolder() ? A::EnableCheck(true, q.IgnoreTimestampDifferences())
                                                       : A::Enable(false);
        };
        // Takes a pointer to a member so that one body serves several flags. The flag is read from
        // the inputs handed over at each call, not when the rule is built.
        const auto folderOptionRule = [](bool CommandStateInputs::*flag) {
            return [flag](const CommandStateInputs& in, Q&) {
                if (!in.session || !Modes(in).Folder())
                    return A::Enable(false);
                A a = A::Enable(true);
                if (in.*flag)
                    a.check = 1;
                return a;
            };
        };
        r[L"ID_NOGRP_RECURSIVE_FOLDER_COMPARE"] = [](auto& in, Q&) {
            // No session test is needed here, since Modes takes the mode as 0 without one. The
            // tick is cleared whenever the command is disabled.
            const bool folder = Modes(in).AnyFolder() && in.folderController;
            return A::EnableCheck(folder, folder && in.folderRecursive, true);
        };
        r[L"ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE"] = folderOptionRule(&CommandStateInputs::onReplaceNewerFile);
        r[L"ID_MERGE_REFRESH_AFTER_MERGE"] = folderOptionRule(&CommandStateInputs::refreshAfterMerge);
        r[L"ID_MERGE_PROMPT_ON_MERGE"] = [](auto& in, Q&) {
            if (!in.session)
                return A::Enable(false);
            const Modes s(in);
            // Only the lowest bit of promptOnMerge counts, so 3 ticks the command and 2 does not.
            // The tick is independent of enabling: in a binary session it can be ticked and
            // disabled.
            return A::EnableCheck(!s.Git() && !s.Binary() && Open(in) && in.ready, (in.promptOnMerge & 1) != 0);
        };
        // The controller is tested before the query, as in the marked and hidden commands that
        // follow, so without a folder controller nothing is asked.
        r[L"ID_OPTIONS_MARK"] = [](auto& in, Q& q) {
            return A::Enable(in.session && in.folderController && q.MarkFilesEnabled());
        };
        for (const wchar_t* id : {L"ID_OPTIONS_RESET_MARKED", L"ID_OPTIONS_HIDE_MARKED"})
            r[id] = [](auto& in, Q& q) { return A::Enable(in.session && in.folderController && q.HideMarkedEnabled()); };
        r[L"ID_OPTIONS_SHOW_HIDDEN"] = [](auto& in, Q& q) {
            return A::Enable(in.session && in.folderController && q.ShowHiddenEnabled());
        };
        const auto appToggleRule = [](bool CommandStateInputs::*flag) {
            return [flag](const CommandStateInputs& in, Q&) {
                return Open(in) && Modes(in).TextOrTable() && in.ready ? A::EnableCheck(true, in.*flag)
                                                                       : A::Enable(false);
            };
        };
        r[L"ID_NOGRP_SHOW_MERGE_BUTTONS_ON_SPLITTER"] = appToggleRule(&CommandStateInputs::showSplitButtons);
        r[L"ID_NOGRP_CREATE_AND_BACKUP_FILES"] = appToggleRule(&CommandStateInputs::backupCopy);
        r[L"ID_NOGRP_SCALED_SCROLLABLE"] = [](auto& in, Q&) {
            return A::Enable(Open(in) && Modes(in).TextOrTable() && in.ready);
        };
        // These numbers are the values FolderCompareMethod is compared with. IgnoreOption depends
        // on 2 as well, so renumbering has to be done in both places.
        r[L"ID_NOGRP_BASIC_SIZE_AND_DATE"] = [](auto& in, Q& q) { return FolderCompareMethodRule(in, q, 0); };
        r[L"ID_NOGRP_FULL_FOLDER_COMPARE"] = [](auto& in, Q& q) { return FolderCompareMethodRule(in, q, 1); };
        r[L"ID_NOGRP_SMART_FOLDER_COMPARE"] = [](auto& in, Q& q) { return FolderCompareMethodRule(in, q, 2); };
        r[L"ID_NOGRP_STOP_COMPARE"] = [](auto& in, Q&) {
            if (!Open(in))
                return A::Enable(false);
            // A binary session is judged by its own running flag, and stops being cancellable once
            // its compare has completed. For the other kinds a busy session or one folder thread
            // is enough.
            if (Modes(in).Binary())
                return A::Enable(in.binaryRunning && !in.comparisonCompleted);
            return A::Enable(in.busy || in.folderThreads > 0);
        };
        r[L"ID_NOGRP_SAVE_RESULT_IN_UNICODE"] = [](auto& in, Q&) {
            return Open(in) && in.ready ? A::EnableCheck(true, in.saveResInUnicode) : A::Enable(false);
        };
        r[L"ID_NOGRP_SHOW_PROGRESS"] = [](auto& in, Q&) {
            return Open(in) && in.ready && !in.busy ? A::EnableCheck(true, in.showProgressCtrl) : A::Enable(false);
        };
        // Disabled in any state. Having a rule still matters: an id without one would be answered
        // with PassOn instead.
        r[L"ID_FOLDER_SYNC_SCHEDULER"] = [](auto&, Q&) { return A::Enable(false); };

        // Merges of text, folder and table sessions.
        r[L"ID_MERGE_LINE_MODE_MERGE"] = [](auto& in, Q&) {
            if (!in.session)
                return A::Enable(false);
            const bool plain = in.record && Modes(in).PlainText();
            // Enabling needs an idle session, the tick does not. During a busy spell with ready
            // still true, the command can be ticked and disabled.
            return A::EnableCheck(plain && Open(in) && !in.busy && in.ready, plain && in.mergeLineMode && in.ready,
                                  true);
        };
        for (const wchar_t* id : {L"ID_MERGE_FIRST_TO_SECOND", L"ID_MERGE_FIRST_TO_SECOND_TB"})
            r[id] = [](auto& in, Q& q) { return TextMergeRule(in, q, Q::kLeftToRight, 0, 2); };
        for (const wchar_t* id : {L"ID_MERGE_SECOND_TO_FIRST", L"ID_MERGE_SECOND_TO_FIRST_TB"})
            r[id] = [](auto& in, Q& q) { return TextMergeRule(in, q, Q::kRightToLeft, 1, 1); };
        // The panes a and b count from 1 and select the inputs. In the pairs registered here and
        // below, status follows the source pane counted from 0 and dest the target counted from 1:
        // second to third passes 1 and 3.
        const auto folderThreeRule = [](int a, int b, int status, int dest) {
            return [=](const CommandStateInputs& in, Q& q) {
                return A::Enable(Open(in) && Modes(in).Folder() && in.inputSet[a - 1] && in.inputSet[b - 1] &&
                                 q.FolderMerge(status, dest));
            };
        };
        r[L"ID_MERGE_SECOND_TO_THIRD"] = folderThreeRule(2, 3, 1, 3);
        r[L"ID_MERGE_THIRD_TO_SECOND"] = folderThreeRule(2, 3, 2, 2);
        // Excludes the text kinds and leaves the rest to FolderMerge, given a record and inputs in
        // the first and third panes. The second pane may be empty.
        const auto notTextRule = [](int status, int dest) {
            return [=](const CommandStateInputs& in, Q& q) {
                return A::Enable(Open(in) && in.record && !Modes(in).Text() && in.inputSet[0] && in.inputSet[2] &&
                                 q.FolderMerge(status, dest));
            };
        };
        r[L"ID_MERGE_FIRST_TO_THIRD"] = notTextRule(0, 3);
        r[L"ID_MERGE_THIRD_TO_FIRST"] = notTextRule(2, 1);
        r[L"ID_MERGE_FIRST_TO_SECOND_BEFORE"] = [](auto& in, Q& q) { return SideMergeRule(in, q, Q::kLeftToRightBefore); };
        r[L"ID_MERGE_FIRST_TO_SECOND_AFTER"] = [](auto& in, Q& q) { return SideMergeRule(in, q, Q::kLeftToRightAfter); };
        r[L"ID_MERGE_SECOND_FIRST_TO_BEFORE"] = [](auto& in, Q& q) { return SideMergeRule(in, q, Q::kRightToLeftBefore); };
        r[L"ID_MERGE_SECOND_FIRST_TO_AFTER"] = [](auto& in, Q& q) { return SideMergeRule(in, q, Q::kRightToLeftAfter); };
        for (const wchar_t* id : {L"ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME", L"ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME"})
            r[id] = [leftToRight = std::wcscmp(id, L"ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME") == 0](auto& in, Q&) {
                const Modes s(in);
                if (!Open(in) || !in.record)
                    return A::Enable(false);
                // Taking a whole side never writes the pane a read-only merge protects.
                const auto writable = [&](int viewMode) {
                    // MergeTargetPane names the pane that this direction would write in the given
                    // view. The command is refused if that is the pane held in readOnlyMerge.
                    return in.readOnlyMerge != MergeTargetPane(viewMode, leftToRight);
                };
                // The visible pair decides which inputs are needed: panes one and two, or two and
                // three. Any other view mode disables the command, even with three inputs set.
                if (s.PlainText() && in.textController)
                    return A::Enable(writable(in.textViewMode) &&
                                     ((in.textViewMode == VD_VIEW_PAIR12 && in.inputSet[0] && in.inputSet[1]) ||
                                      (in.textViewMode == VD_VIEW_PAIR23 && in.inputSet[1] && in.inputSet[2])));
                // A table session has one pair, so the first pair's view is passed whatever
                // textViewMode says.
                if (s.Table() && in.tableController)
                    return A::Enable(writable(VD_VIEW_PAIR12) && in.inputSet[0] && in.inputSet[1]);
                return A::Enable(false);
            };
        r[L"ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND"] = [](auto& in, Q&) { return FolderPairRule(in, 1, 2, true); };
        r[L"ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD"] = [](auto& in, Q&) { return FolderPairRule(in, 1, 3, true); };
        // The reverse direction passes the same pair, as the inputs needed do not depend on
        // direction. What changes is the last argument: no folder controller is required, unlike
        // for the two commands that start from the first pane.
        r[L"ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST"] = [](auto& in, Q&) { return FolderPairRule(in, 1, 2, false); };
        for (const wchar_t* id : {L"ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD", L"ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND"})
            r[id] = [](auto& in, Q&) { return FolderPairRule(in, 2, 3, false); };
        r[L"ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST"] = [](auto& in, Q&) { return FolderPairRule(in, 1, 3, false); };

        // Column, cell and row merges of tables (two ids carry a trailing blank in the command table).
        struct TableRow {
            const wchar_t* id;
            Q::MergeKind kind;
            int selector;
        };
        // The selector separates the three families: 2 for columns, 4 for cells and 1 for rows.
        // The trailing blanks must stay, because RulesById finds a rule by exact text and a
        // trimmed id would no longer match its row. The rule captures t by copy, since this list
        // is gone after the loop.
        for (const TableRow& t : {TableRow{L"ID_COLUMN_MERGE_LEFT_TO_RIGHT", Q::kLeftToRight, 2},
                                  TableRow{L"ID_TB_COLUMN_MERGE_LEFT_TO_RIGHT", Q::kLeftToRight, 2},
                                  TableRow{L"ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER ", Q::kLeftToRightAfter, 2},
                                  TableRow{L"ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE", Q::kLeftToRightBefore, 2},
                                  TableRow{L"ID_COLUMN_MERGE_RIGHT_TO_LEFT", Q::kRightToLeft, 2},
                                  TableRow{L"ID_TB_COLUMN_MERGE_RIGHT_TO_LEFT", Q::kRightToLeft, 2},
                                  TableRow{L"ID_COLUMN_MERGE_RIGHT_TO_LEFT_AFTER ", Q::kRightToLeftAfter, 2},
                                  TableRow{L"ID_COLUMN_MERGE_RIGHT_TO_LEFT_BEFORE", Q::kRightToLeftBefore, 2},
                                  TableRow{L"ID_CELL_MERGE_LEFT_TO_RIGHT", Q::kLeftToRight, 4},
                                  TableRow{L"ID_CELL_MERGE_RIGHT_TO_LEFT", Q::kRightToLeft, 4},
                                  TableRow{L"ID_TB_ROW_MERGE_LEFT_TO_RIGHT", Q::kLeftToRight, 1},
                                  TableRow{L"ID_TB_ROW_MERGE_RIGHT_TO_LEFT", Q::kRightToLeft, 1}})
            r[t.id] = [t](auto& in, Q& q) { return TableSelectorRule(in, q, t.kind, t.selector); };
        return r;
    }();
    return rules;
}

// The session-bar controls, the address-bar tools and the status bar have fixed ids and no command rows.
enum ControlId : int {
    kStatusBarImage = 29989,
    kStatusBar = 29990,
    kCancelSync = 29992,
    kStartSync = 29993,
    kSyncGauge = 29994,
    kProgressLabel = 29995,
    kCustomizeRules = 29996,
    kRulesCombo = 29997,
    kSyncCheckBox = 29999,
    kBarNextDiff = 11303,
    kBarGo = 11304,
    kBarPrevDiff = 11305,
    kBarPrevChar = 11306,
    kBarNextChar = 11307,
};

// Returns true when the id is one of the fixed controls and out has been set. On false, out is
// left as it was and the caller goes on to the command table.
bool DecideControl(int id, const CommandStateInputs& in, Q& q, CommandAnswer& out)
{
    const Modes s(in);
    const bool sync = s.m == VD_MODE_FOLDER_SYNC;
    switch (id) {
    case kStatusBarImage: out = A::Enable(true); return true;
    case kStatusBar: out = A::Enable(true); return true;
    case kBarNextDiff: out = A::Enable(in.session && q.GoNextEnabled()); return true;
    case kBarGo: out = A::Enable(in.session && q.GoToolUsable()); return true;
    case kBarPrevDiff: out = A::Enable(in.session && q.GoPrevEnabled()); return true;
    case kCancelSync:
    case kStartSync:
        // Start and cancel differ only in their own button flag. Both also need the sync mode,
        // sides that are not the same, one of the bits 2 and 4, and a show mode other than 2. A
        // goButtonState of 1 fails, 2 or 6 passes.
        out = A::Enable(sync && (id == kCancelSync ? in.cancelButton : in.startButton) && !in.same &&
                        (in.goButtonState & (2 | 4)) != 0 && q.ShowMode() != 2);
        return true;
    case kSyncGauge:
    case kCustomizeRules:
    case kRulesCombo: out = A::Enable(sync && in.syncCheckBox); return true;
    case kProgressLabel:
        // If the label exists and already has the wanted state, the answer is Untouched, so it is
        // not set again to the same value. Otherwise it is enabled in sync mode and disabled
        // elsewhere.
        out = in.progressLabel && in.progressLabelEnabled == sync ? A::Untouched() : A::Enable(sync);
        return true;
    case kSyncCheckBox:
        // The check box is offered in both the plain two-sided and the sync mode, as it stands for
        // the change between them; the tick shows which one is in force.
        out = s.TwoSideFolder() ? A::EnableCheck(in.syncCheckBox, sync) : A::Enable(false);
        return true;
    default: break;
    }
    if (id == kBarPrevChar || id == kBarNextChar) {
        // The bar buttons borrow the rules of the matching commands, so button and menu agree.
        // at() throws if an id is missing, so these two must stay registered in Rules.
        out = Rules().at(id == kBarPrevChar ? L"ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS"
                                            : L"ID_EDIT_NEXT_DIFFERENCE_CHARACTERS")(in, q);
        return true;
    }
    return false;
}

// Numeric id to rule, through the command table's id strings; built once.
const std::unordered_map<int, const Rule*>& RulesById()
{
    static const std::unordered_map<int, const Rule*> byId = [] {
        std::unordered_map<int, const Rule*> m;
        const auto& rules = Rules();
        // The table ends at the row with a null strMenu, so that field must be set in each real
        // row. A row that lacks just its id string or number is skipped and does not end the walk.
        for (const Commands* row = GetCommandIdLookupTable(); row->strMenu; ++row) {
            if (!row->strIDString || !row->strIDNum)
                continue;
            const auto it = rules.find(row->strIDString);
            // A table row without a rule is left out, and its number later gets PassOn. If two
            // rows with rules share a number, the later one wins.
            if (it != rules.end())
                m[static_cast<int>(std::wcstol(row->strIDNum, nullptr, 10))] = &it->second;
        }
        return m;
    }();
    return byId;
}

} // namespace

// Knows the command ids by their strings. The fixed controls have no string here and are listed by
// CommandStateControlIds.
bool HasCommandStateRule(const std::wstring& idString) { return Rules().count(idString) != 0; }

std::vector<std::wstring> CommandStateRuleIds()
{
    std::vector<std::wstring> ids;
    // The map is ordered by key, so the ids come out sorted by text and not in the order of
    // registration.
    for (const auto& [id, rule] : Rules())
        ids.push_back(id);
    return ids;
}

std::vector<int> CommandStateControlIds()
{
    // Has to be kept in step with DecideControl by hand: an id handled there but missing here
    // would not be reported.
    return {kStatusBarImage, kStatusBar, kCancelSync, kStartSync, kSyncGauge, kProgressLabel,
            kCustomizeRules, kRulesCombo, kSyncCheckBox, kBarNextDiff, kBarGo, kBarPrevDiff, kBarPrevChar,
            kBarNextChar};
}

CommandAnswer DecideCommandState(int id, const CommandStateInputs& in, CommandStateQueries& q)
{
    // While a session is being created nothing is decided, not even for the commands registered as
    // Always. This must come before the rules, which would otherwise read a half-built session's
    // inputs.
    if (in.session && in.sessionCreation)
        return A::PassOn();
    if (id < 0)
        return A::PassOn();
    CommandAnswer out;
    // The fixed controls are tried first, so a table row carrying one of their numbers would not
    // be reached.
    if (DecideControl(id, in, q, out))
        return out;
    const auto& byId = RulesById();
    const auto it = byId.find(id);
    // An id that is neither a control nor a command with a rule is passed on, which differs from a
    // disable.
    if (it == byId.end())
        return A::PassOn();
    return (*it->second)(in, q);
}

} // namespace vd
