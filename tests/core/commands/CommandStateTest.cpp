// Command state rules walked over the whole command table: no session, a closing session, session creation,
// unknown ids and the folder and sync cases whose answers are easy to get wrong.
#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>

#include "commands/CommandState.h"
#include "commands/CommandTable.h"
#include "foundation/compare/CompareMode.h"

namespace {

using vd::CommandAnswer;
using vd::CommandStateInputs;

// Answers every controller query with yes, so that what a rule decides itself shows.
class AllYes : public vd::CommandStateQueries {
public:
    // A plain yes here means that a disabled answer in a test comes from the rule and its inputs,
    // not from the controller.
    bool GoNextEnabled() override { return true; }
    bool GoPrevEnabled() override { return true; }
    bool GoNextCharEnabled() override { return true; }
    bool GoPrevCharEnabled() override { return true; }
    bool GoToolUsable() override { return true; }
    bool FolderNextEnabled() override { return true; }
    // The return value is the enabled state and the reference carries the check. Both are yes
    // here, so a test that cares which filter is checked must override this method.
    bool ShowFilterEnabled(int, bool& checked) override
    {
        checked = true;
        return true;
    }
    bool EditUndoEnabled() override { return true; }
    bool MergedSaveEnabled(bool) override { return true; }
    bool ResultSaveEnabled(bool) override { return true; }
    bool CanDeleteLine(bool) override { return true; }
    bool UndoEnabled(bool) override { return true; }
    CommandAnswer Bookmark(bool, int) override { return CommandAnswer::Enable(true); }
    CommandAnswer TextMerge(MergeKind) override { return CommandAnswer::Enable(true); }
    CommandAnswer TableMerge(MergeKind, int) override { return CommandAnswer::Enable(true); }
    bool FolderMerge(int, int) override { return true; }
    bool FolderDelete() override { return true; }
    bool CanChangeIgnore() override { return true; }
    bool PrintPreview() override { return true; }
    bool PrintResult() override { return true; }
    bool PanePrint(int) override { return true; }
    bool ActiveWindowHasBrowser() override { return true; }
    // This answer is taken from a field, so a test can change it on its own object without
    // deriving a class.
    int FolderCompareMethod() override { return method; }
    // The check is reported even while the filter is disabled, because the two answers are
    // independent of each other.
    bool FolderFilter(int, bool& checked) override
    {
        checked = true;
        return folderFilterEnabled;
    }
    bool MarkFilesEnabled() override { return true; }
    bool HideMarkedEnabled() override { return true; }
    bool ShowHiddenEnabled() override { return true; }
    CommandAnswer ShowFilterTool(int) override { return CommandAnswer::EnableCheck(true, true); }

    // With 2 a folder session offers the ignore options; a test that sets 0 expects them disabled
    // and unchecked.
    int method = 2;
    // Off by default, unlike the yes answers above: the walk without a session expects the folder
    // filters to come back disabled.
    bool folderFilterEnabled = false;
};

// Turns an id string into the number the rules take, for example ID_FILE_OPEN_FIRST into 30001.
// The number is parsed from the row's decimal text and not read from cmdID, which stays 0 until
// InitCommandStrings has run, so these tests need no set-up call.
int IdOf(const wchar_t* idString)
{
    // The walk ends at a null label. A null id string is skipped first, since wcscmp must not be
    // given a null pointer.
    for (const Commands* row = GetCommandIdLookupTable(); row->strMenu; ++row)
        if (row->strIDString && std::wcscmp(row->strIDString, idString) == 0)
            return static_cast<int>(std::wcstol(row->strIDNum, nullptr, 10));
    // Records a failure without ending the test, so the unknown name shows up in the output. The
    // -1 returned is an id that the rules pass on.
    ADD_FAILURE() << "no command " << wxString(idString);
    return -1;
}

// Builds the richest idle session for a mode: inputs, names and controllers are all present. Tests
// start from it and then change the few fields they are about, so a changed answer can be traced
// to those fields. What is not set here keeps the default of CommandStateInputs.
CommandStateInputs OpenSession(int mode)
{
    CommandStateInputs in;
    in.session = in.record = in.ready = true;
    in.mode = mode;
    in.pageCount = 1;
    // All three sides are set whatever the mode is. A test about two files must clear inputSet[2]
    // and lower objectCount itself, as the one for text sessions does.
    in.inputSet[0] = in.inputSet[1] = in.inputSet[2] = true;
    in.namePresent[0] = in.namePresent[1] = in.namePresent[2] = true;
    in.textController = in.tableController = in.folderController = true;
    in.objectCount = 3;
    return in;
}

TEST(CommandState, EveryRuleNamesACommandOfTheTable)
{
    // The names are gathered into a set first, and then each rule is looked up in it. Rows without
    // an id string are left out, because a std::wstring cannot be built from a null pointer.
    std::set<std::wstring> table;
    for (const Commands* row = GetCommandIdLookupTable(); row->strMenu; ++row)
        if (row->strIDString)
            table.insert(row->strIDString);
    for (const std::wstring& id : vd::CommandStateRuleIds())
        EXPECT_TRUE(table.count(id)) << wxString(id) << " is no command of the table";
}

// Walks the table rows that have a rule and compares each answer with two exact lists. The lists
// work both ways: a command that is enabled but not listed fails, and so does one that is listed
// but disabled. A new rule that answers without a session has to be added here.
TEST(CommandState, WithoutASessionOnlyTheAlwaysEnabledCommandsAndThePanesAnswerEnabled)
{
    const std::set<std::wstring> enabled = {
        L"ID_EDIT_PREFERENCES",       L"ID_FILE_PRINT_SETUP_CONFIG", L"ID_FILE_EXIT",
        L"ID_EDIT_CUT",               L"ID_EDIT_COPY",               L"ID_EDIT_PASTE",
        L"ID_EDIT_SELECTALL",         L"ID_NEW_SESSION",             L"ID_FILE_FIND_DUPLICATES",
        L"ID_FILE_FIND_DUPLICATES_TB", L"ID_VIEW_OUTPUT_WINDOW",     L"ID_VIEW_WORKSPACE_MANAGER",
        L"ID_WINDOW_NEXT_SESSION_TAB", L"ID_WINDOW_PREVIOUS_SESSION_TAB"};
    // The recursion tool is written unchecked, so that it does not stay pressed after its session.
    const std::set<std::wstring> checks = {L"ID_VIEW_OUTPUT_WINDOW", L"ID_VIEW_WORKSPACE_MANAGER",
                                           L"ID_NOGRP_RECURSIVE_FOLDER_COMPARE"};
    CommandStateInputs none;
    none.pageCount = 1; // a start page, no session
    AllYes q;
    q.folderFilterEnabled = false;
    for (const Commands* row = GetCommandIdLookupTable(); row->strMenu; ++row) {
        // Rows without a rule are passed on instead of being answered, so they have no enabled
        // state to compare.
        if (!row->strIDString || !vd::HasCommandStateRule(row->strIDString))
            continue;
        const std::wstring id = row->strIDString;
        const CommandAnswer a = vd::DecideCommandState(IdOf(row->strIDString), none, q);
        // rfind with position 0 tests for a prefix. A name that contains MARKED does not take this
        // branch: it goes through the general checks below and must be disabled without a session,
        // although the queries would say yes.
        if (id.rfind(L"ID_OPTIONS_HIDE_", 0) == 0 && id.find(L"MARKED") == std::wstring::npos) {
            // The folder filters ask the folder state, session or not; it answers disabled here.
            EXPECT_FALSE(a.enable) << wxString(id);
            continue;
        }
        // The answer must be a real one: a passed-on or untouched answer would leave the control
        // as the last session had it.
        EXPECT_EQ(a.kind, CommandAnswer::kSet) << wxString(id);
        EXPECT_EQ(a.enable, enabled.count(id) == 1) << wxString(id);
        // A check of -1 means that the answer does not write the checked state. Writing unchecked
        // counts as writing, so a command in the checks list passes with 0 as well as with 1.
        EXPECT_EQ(a.check != -1, checks.count(id) == 1) << wxString(id);
    }
    // The same command was enabled above with one page; without pages there is no tab to go to.
    none.pageCount = 0;
    EXPECT_FALSE(vd::DecideCommandState(IdOf(L"ID_WINDOW_NEXT_SESSION_TAB"), none, q).enable);
}

// Passing on is compared as a whole answer, so a disabled answer in its place would fail. Three
// sources are covered: a session still being created, a number that is no command's, and a table
// command without a rule.
TEST(CommandState, SessionCreationNegativeAndUnknownIdsArePassedOn)
{
    AllYes q;
    // The session is otherwise complete, so the creation flag alone is what makes Save As pass on.
    CommandStateInputs creating = OpenSession(VD_MODE_TEXT);
    creating.sessionCreation = true;
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_FILE_SAVE_AS"), creating, q), CommandAnswer::PassOn());
    const CommandStateInputs text = OpenSession(VD_MODE_TEXT);
    EXPECT_EQ(vd::DecideCommandState(-1, text, q), CommandAnswer::PassOn());
    EXPECT_EQ(vd::DecideCommandState(123456, text, q), CommandAnswer::PassOn());
    // A command of the table without a rule of its own (its state comes from elsewhere).
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_FONT_PLUS"), text, q), CommandAnswer::PassOn());
}

// The session still has its inputs and controllers and the queries still say yes, so the closing
// flag alone has to turn these commands off, in text, folder, table and binary modes alike.
TEST(CommandState, AClosingSessionDisablesEveryRuleThatAsksForAnOpenOne)
{
    AllYes q;
    for (int mode : {VD_MODE_TEXT, VD_MODE_FOLDER, VD_MODE_TABLE, VD_MODE_BINARY_FAST}) {
        CommandStateInputs in = OpenSession(mode);
        in.closing = true;
        for (const wchar_t* id : {L"ID_FILE_SAVE_AS", L"ID_EDIT_FIND", L"ID_MERGE_FIRST_TO_THIRD",
                                  L"ID_MERGE_THIRD_TO_FIRST", L"ID_MERGE_FIRST_TO_SECOND", L"ID_VIEW_SYNCHRONIZE",
                                  L"ID_NOGRP_STOP_COMPARE", L"ID_MERGE_UNDO_ALL_CHANGES"})
            EXPECT_FALSE(vd::DecideCommandState(IdOf(id), in, q).enable) << wxString(id) << " mode " << mode;
        // For an ignore option, disabling is not enough: the answer must also write the check as
        // false.
        const CommandAnswer blank = vd::DecideCommandState(IdOf(L"ID_OPTIONS_FILE_IGNORE_BLANK_LINES"), in, q);
        EXPECT_EQ(blank, CommandAnswer::EnableCheck(false, false)) << mode;
    }
}

// Own folder threads switch off both options, while threads of another session switch off only the
// case option. In the third row ownThreads is 0 and anyThreads is true, so blank lines stay
// enabled and ignore case does not.
TEST(CommandState, FolderSessionsGateTheTextIgnoreOptions)
{
    struct Case {
        const char* name;
        int method;
        int ownThreads;
        // Also true when the threads are this session's own, as in the last row, where ownThreads
        // is 1.
        bool anyThreads;
        bool blankEnabled, caseEnabled;
    };
    const Case cases[] = {
        {"smart method, idle", 2, 0, false, true, true},
        {"size and date method", 0, 0, false, false, false},
        {"another session runs folder threads", 2, 0, true, true, false},
        {"this session runs folder threads", 2, 1, true, false, false},
    };
    for (const Case& c : cases) {
        AllYes q;
        q.method = c.method;
        CommandStateInputs in = OpenSession(VD_MODE_FOLDER);
        in.folderThreads = c.ownThreads;
        in.anyFolderThreads = c.anyThreads;
        // Both options are switched on, so an enabled command must show as checked. A disabled one
        // must show as unchecked although its option is on, which is why the expected check
        // repeats the enabled value.
        in.ignoreBlankLines = in.ignoreCase = true;
        EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_OPTIONS_FILE_IGNORE_BLANK_LINES"), in, q),
                  CommandAnswer::EnableCheck(c.blankEnabled, c.blankEnabled))
            << c.name;
        EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_OPTIONS_FILE_IGNORE_CASE"), in, q),
                  CommandAnswer::EnableCheck(c.caseEnabled, c.caseEnabled))
            << c.name;
    }
}

TEST(CommandState, ModeChecksOptionsAndSyncControls)
{
    AllYes q;
    // The folder and the sync mode count as one here: in either of them both mode commands are
    // checked.
    for (int mode : {VD_MODE_FOLDER, VD_MODE_FOLDER_SYNC}) {
        const CommandStateInputs in = OpenSession(mode);
        EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_MODE_FOLDER"), in, q).check, 1) << mode;
        EXPECT_EQ(vd::DecideCommandState(IdOf(L"KORTA_SYNC_FOLDERS_MODE"), in, q).check, 1) << mode;
    }
    const CommandStateInputs git = OpenSession(VD_MODE_GIT);
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_MODE_TEXT_MODE"), git, q), CommandAnswer::EnableCheck(false, false));

    // An option that is off leaves the checked state as it was.
    CommandStateInputs folder = OpenSession(VD_MODE_FOLDER);
    // Enable writes no check, so its check value is -1. Only after the option is switched on does
    // the answer carry a check of 1.
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE"), folder, q),
              CommandAnswer::Enable(true));
    folder.onReplaceNewerFile = true;
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE"), folder, q).check, 1);

    // The row and column show filters answer an enabled state only.
    const CommandStateInputs table = OpenSession(VD_MODE_TABLE);
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_SHOW_DIFF_ROW"), table, q), CommandAnswer::Enable(true));

    // The progress label whose state already matches is left alone.
    CommandStateInputs sync = OpenSession(VD_MODE_FOLDER_SYNC);
    sync.progressLabel = true;
    sync.progressLabelEnabled = true;
    // The numbers 29995 and 29999 lie below the table's range, so they are given directly and not
    // through IdOf.
    EXPECT_EQ(vd::DecideCommandState(29995, sync, q), CommandAnswer::Untouched());
    // With the label disabled, the wanted state and the present one differ, and the answer becomes
    // an enable. The label is thus written only on a change.
    sync.progressLabelEnabled = false;
    EXPECT_EQ(vd::DecideCommandState(29995, sync, q), CommandAnswer::Enable(true));
    sync.syncCheckBox = true;
    EXPECT_EQ(vd::DecideCommandState(29999, sync, q), CommandAnswer::EnableCheck(true, true));
    // Outside a sync session the check box is written disabled and unchecked, not passed on.
    EXPECT_EQ(vd::DecideCommandState(29999, folder, q), CommandAnswer::EnableCheck(false, false));
}

// A folder session's View filters are all enabled, but only the one in force is checked.
TEST(CommandState, AFolderSessionChecksOnlyTheShowFilterInForce)
{
    class DifferencesShown : public AllYes {
    public:
        // Enables all filters but checks number 1 alone. The expectations below tie that number to
        // ID_VIEW_DIFFERENCES, so the rules for the other two must hand over different numbers.
        bool ShowFilterEnabled(int filter, bool& checked) override
        {
            checked = filter == 1;
            return true;
        }
    } q;
    const CommandStateInputs in = OpenSession(VD_MODE_FOLDER);
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_VIEW_ALL"), in, q), CommandAnswer::EnableCheck(true, false, true));
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_VIEW_DIFFERENCES"), in, q),
              CommandAnswer::EnableCheck(true, true, true));
    EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_VIEW_MATCHING"), in, q),
              CommandAnswer::EnableCheck(true, false, true));
}

// The tool needs a folder mode and a folder controller. Where one of them is lacking, the answer
// is disabled and unchecked even though the recursive input is true, as the last two rows show.
TEST(CommandState, TheRecursionToolIsOnInFolderSessionsAndPressedWhileTheyRecurse)
{
    AllYes q;
    struct Case {
        int mode;
        bool controller, recursive;
        CommandAnswer answer;
    };
    const Case cases[] = {
        {VD_MODE_FOLDER, true, true, CommandAnswer::EnableCheck(true, true, true)},
        {VD_MODE_FOLDER, true, false, CommandAnswer::EnableCheck(true, false, true)},
        {VD_MODE_FOLDER_3WAY, true, true, CommandAnswer::EnableCheck(true, true, true)},
        {VD_MODE_FOLDER_SYNC, true, true, CommandAnswer::EnableCheck(true, true, true)},
        {VD_MODE_FOLDER, false, true, CommandAnswer::EnableCheck(false, false, true)},
        {VD_MODE_TEXT, true, true, CommandAnswer::EnableCheck(false, false, true)},
    };
    for (const Case& c : cases) {
        CommandStateInputs in = OpenSession(c.mode);
        // Must follow OpenSession, which sets the controller to present for any mode.
        in.folderController = c.controller;
        in.folderRecursive = c.recursive;
        EXPECT_EQ(vd::DecideCommandState(IdOf(L"ID_NOGRP_RECURSIVE_FOLDER_COMPARE"), in, q), c.answer)
            << c.mode << " " << c.controller << " " << c.recursive;
    }
}

TEST(CommandState, TextThreeWayAndGitSessionsFollowTheirInputs)
{
    AllYes q;
    CommandStateInputs two = OpenSession(VD_MODE_TEXT);
    two.objectCount = 2;
    // Taking the third input away turns off the commands for the third side; the three-way session
    // below keeps it and has them enabled.
    two.inputSet[2] = false;
    EXPECT_FALSE(vd::DecideCommandState(IdOf(L"ID_FILE_OPEN_THIRD"), two, q).enable);
    EXPECT_FALSE(vd::DecideCommandState(IdOf(L"ID_WINDOW_MAXIMIZE_THIRD_PANE"), two, q).enable);
    const CommandStateInputs three = OpenSession(VD_MODE_TEXT_3WAY);
    EXPECT_TRUE(vd::DecideCommandState(IdOf(L"ID_FILE_OPEN_THIRD"), three, q).enable);
    EXPECT_TRUE(vd::DecideCommandState(IdOf(L"ID_WINDOW_MAXIMIZE_THIRD_PANE"), three, q).enable);
    const CommandStateInputs git = OpenSession(VD_MODE_GIT);
    // These stay off in a git session although its inputs and controllers are all present, so the
    // mode decides. Word wrap is still allowed there.
    for (const wchar_t* id : {L"ID_FILE_OPEN_FIRST", L"ID_WINDOW_FLIP_FRAMES", L"ID_MERGE_LINE_MODE_MERGE",
                              L"ID_EDIT_BOOKMARKS", L"ID_MERGE_FIRST_TO_SECOND"})
        EXPECT_FALSE(vd::DecideCommandState(IdOf(id), git, q).enable) << wxString(id);
    EXPECT_TRUE(vd::DecideCommandState(IdOf(L"ID_VIEW_TOGGLE_WORD_WRAP"), git, q).enable);
    // Busy sessions keep their session commands off; a stop is offered instead.
    CommandStateInputs busy = two;
    busy.busy = true;
    EXPECT_FALSE(vd::DecideCommandState(IdOf(L"ID_SESSION_PROPERTIES"), busy, q).enable);
    EXPECT_TRUE(vd::DecideCommandState(IdOf(L"ID_NOGRP_STOP_COMPARE"), busy, q).enable);
    EXPECT_FALSE(vd::DecideCommandState(IdOf(L"ID_NOGRP_STOP_COMPARE"), two, q).enable);
}

// A binary pair's reports are offered once its compare has ended, and not while it runs or lacks a file.
TEST(CommandState, ABinarySessionOffersItsReportsOnceItsCompareEnded)
{
    AllYes q;
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the rows capture nothing.
        // Each one changes at most one input of a compared session, so a row shows the effect of
        // that input alone.
        void (*change)(CommandStateInputs&);
        bool enabled;
    };
    const Case cases[] = {
        {"compared", [](CommandStateInputs&) {}, true},
        {"not compared yet", [](CommandStateInputs& in) { in.comparisonCompleted = false; }, false},
        {"still running", [](CommandStateInputs& in) { in.binaryRunning = true; }, false},
        {"busy", [](CommandStateInputs& in) { in.busy = true; }, false},
        {"the second file missing", [](CommandStateInputs& in) { in.inputSet[1] = false; }, false},
    };
    for (const int mode : {VD_MODE_BINARY_FAST, VD_MODE_BINARY_SMART})
        for (const Case& c : cases) {
            CommandStateInputs in = OpenSession(mode);
            // Set before the row's change runs, so that the "not compared yet" row can take it
            // back. In the other order that row would test a completed compare.
            in.comparisonCompleted = true;
            c.change(in);
            for (const wchar_t* id : {L"ID_FILE_SAVE_RESULT", L"ID_FILE_SAVE_HTML_RESULT"})
                EXPECT_EQ(vd::DecideCommandState(IdOf(id), in, q), CommandAnswer::Enable(c.enabled))
                    << mode << " " << c.name << " " << wxString(id);
        }
}

} // namespace
