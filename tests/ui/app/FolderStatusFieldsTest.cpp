// The status bar of a folder session follows what the user does at once: a copy or a delete of a row tells the
// picked row's new state, the rows shown and the verdict without another click, and a compare with no outcome
// (stopped, or nothing to compare) says so where a folder session tells its outcome, the status bar.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <array>
#include <functional>
#include <memory>

#include "DeletePromptAnswers.h"
#include "FolderSessionPageFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageBoxButtons.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/SessionGoTool.h"
#include "support/HeldFolder.h"
#include "support/RecordingPrompt.h"
#include "textview/TextSelection.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class FolderStatusFields : public FolderSessionPage {
protected:
    FolderStatusFields() { vdConfig::Instance()->SetPromptOnMerge(1); }
    using Fields = std::array<std::string, 5>;
    Fields Shown() const
    {
        Fields shown;
        for (int i = 0; i < 5; ++i)
            shown[static_cast<std::size_t>(i)] = frame_->GetStatusBar()->GetStatusText(i).utf8_string();
        return shown;
    }
    // A click on the row, as the user picks it: the status bar tells the row's state then.
    void Click(CVDTreeCtrlEx* tree, const wxTreeItemId& item)
    {
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(item, rect));
        wxUIActionSimulator mouse;
        mouse.MouseMove(tree->GetMainWindow()->ClientToScreen(wxPoint(rect.x + 20, rect.y + rect.height / 2)));
        Pump();
        mouse.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return tree->IsSelected(item); }));
        Pump();
    }
};

// After each step the bar shows at once what a click on the row picked now would show, the rows the filter shows
// and the verdict; a row gone leaves no state of it behind. Only the differing rows are shown, so that the
// count changes with each step.
TEST_F(FolderStatusFields, ACopyOrADeleteTellsThePickedRowAndTheCountsAtOnce)
{
    const std::string a = Tree("a", {{"changed.txt", "left bytes"}, {"only-left.txt", "L"}, {"same.txt", "s"}});
    const std::string b = Tree("b", {{"changed.txt", "right"}, {"same.txt", "s"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    frame_->Raise();
    Command(ID_VIEW_DIFFERENCES);
    Pump();
    ASSERT_EQ(Shown()[3], "Number of lines = 3");
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    const struct {
        const char* name;
        const char* row;
        std::function<void()> step;
        const char* count;
        const char* verdict;
    } steps[] = {
        {"a copy to the other side", "changed.txt",
         [&] {
             RecordingPrompt yes(wxID_YES);
             ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
         },
         "Number of lines = 2", "Different"},
        {"a delete", "only-left.txt",
         [&] {
             DeletePromptAnswers answers({{0, kDeletePromptYes}});
             ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
             ASSERT_EQ(answers.shown, 1);
             ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); }));
         },
         "Number of lines = 1", "Matching"},
    };
    // The second click lands where the first did, sooner than the desktop's double-click time: with that time
    // at none the display takes each for a click of its own, not a double click that would open the row. The
    // setting is the whole program's: the tests after this one get it back.
    GtkSettings* settings = gtk_settings_get_default();
    gint doubleClickTime = 0;
    g_object_get(settings, "gtk-double-click-time", &doubleClickTime, nullptr);
    const std::unique_ptr<GtkSettings, std::function<void(GtkSettings*)>> restore(settings, [=](GtkSettings* s) {
        g_object_set(s, "gtk-double-click-time", doubleClickTime, nullptr);
    });
    g_object_set(settings, "gtk-double-click-time", 0, nullptr);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Click(tree, Row(tree, s.row));
        const std::string clicked = Shown()[0];
        ASSERT_FALSE(clicked.empty()) << "the click tells the row's state";
        s.step();
        Pump();
        const Fields after = Shown();
        const wxTreeItemId picked = tree->GetSelection();
        const std::wstring state =
            picked.IsOk() ? vd::folderrow::StatusLine(f->View<vdFolderView>().GetFolderRow(1, picked)) : L"";
        EXPECT_EQ(after[0], wxString(state).utf8_string()) << "what a click on the row picked now shows";
        EXPECT_NE(after[0], clicked) << "the state the click showed before the step";
        EXPECT_EQ(after[3], s.count);
        EXPECT_EQ(after[4], s.verdict);
    }
    EXPECT_FALSE(fs::exists(fs::path(a) / "only-left.txt"));
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "left bytes");
}

// A stopped compare has no outcome: the bar says it was interrupted, not the verdict of the compare before it,
// and the next compare's verdict is told as usual. A compare of one folder tells that there is nothing to
// compare.
TEST_F(FolderStatusFields, ACompareWithoutAnOutcomeSaysSoInTheStatusBar)
{
    const std::string a = Tree("a", {{"same.txt", "s"}, {"sub/a.txt", "1"}});
    const std::string b = Tree("b", {{"same.txt", "s"}, {"sub/a.txt", "1"}});
    vdMDIChildFrame* f = OpenTrees({"-r", a, b});
    ASSERT_NE(f, nullptr);
    Pump();
    ASSERT_EQ(Shown()[4], "Matching");
    {
        HeldFolder held(fs::path(a) / "sub");
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        dm->GetDirResult()->SetReCompare(1);
        f->Compare(0);
        ASSERT_TRUE(held.WaitReached()) << "the compare lists the folder";
        f->GoTool().StopClicked();
        held.Release();
        ASSERT_TRUE(PumpUntil([&] { return !f->IsInProgress() && !f->View<vdFolderView>().FolderResultPending(); }));
    }
    Pump();
    EXPECT_EQ(Shown()[4], "Comparison interrupted");
    EXPECT_EQ(frame_->StatusIconIndex(), 4);

    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load() && !f->IsInProgress(); }));
    Pump();
    EXPECT_EQ(Shown()[4], "Matching") << "the stop of the compare before is no part of this one";

    vdMDIChildFrame* one = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(one, nullptr);
    one->View<vdFolderView>().PathBox(1)->SetValue(wxString::FromUTF8(a));
    one->Compare(0);
    Pump();
    EXPECT_EQ(wxString(one->m_sCompareError), _("Nothing to compare"));
    EXPECT_EQ(Shown()[4], "Nothing to compare");
    EXPECT_EQ(frame_->StatusIconIndex(), 4);
}

// The first field tells of the session on top: a tab change shows that session's picked row (or nothing when it
// has none picked, or the selection of a text session), and a session behind another tab whose compare ends
// leaves the field to the one on top.
TEST_F(FolderStatusFields, TheFirstFieldFollowsTheSessionOnTop)
{
    vdMDIChildFrame* first = OpenTrees({Tree("fa", {{"changed.txt", "left bytes"}, {"same.txt", "s"}}),
                                        Tree("fb", {{"changed.txt", "right"}, {"same.txt", "s"}})});
    ASSERT_NE(first, nullptr);
    CVDTreeCtrlEx* firstTree = first->View<vdFolderView>().FolderTree(1);
    Click(firstTree, Row(firstTree, "changed.txt"));
    const std::string firstState = Shown()[0];
    ASSERT_FALSE(firstState.empty());

    vdMDIChildFrame* second = OpenTrees({Tree("sa", {{"only-left.txt", "L"}}), Tree("sb", {{"other.txt", "R"}})});
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(frame_->GetActiveSessionFrame(), second);
    EXPECT_EQ(Shown()[0], "") << "the new session has no row picked";
    CVDTreeCtrlEx* secondTree = second->View<vdFolderView>().FolderTree(1);
    Click(secondTree, Row(secondTree, "only-left.txt"));
    const std::string secondState = Shown()[0];
    ASSERT_FALSE(secondState.empty());
    ASSERT_NE(secondState, firstState);

    StartFrame();
    ASSERT_TRUE(RunCommandLine({Write("one.txt", "alpha beta\n"), Write("two.txt", "alpha gamma\n")}));
    vdMDIChildFrame* text = frame_->GetActiveSessionFrame();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(WaitForCompare(text));
    Pump();
    EXPECT_EQ(Shown()[0], "") << "nothing is selected in the text session";
    ASSERT_TRUE(text->TextView().WithPaneSelection(1, true, [](vd::CTextSelection& selection) {
        selection.Press(0, 0);
        selection.Extend(0, 5);
    }));
    ASSERT_EQ(Shown()[0], "alpha");

    const struct {
        vdMDIChildFrame* session;
        std::string shown;
    } tabs[] = {{first, firstState}, {second, secondState}, {text, "alpha"}, {first, firstState}, {text, "alpha"}};
    for (const auto& tab : tabs) {
        ShowTab(tab.session);
        EXPECT_EQ(Shown()[0], tab.shown) << wxString(tab.session->GetSessionTitle()).utf8_string();
    }

    // A compare of the session behind the tab ends there, not in the bar of the one on top.
    ShowTab(second);
    first->GetSessionDetails()->GetDirModes()->GetDirResult()->SetReCompare(1);
    first->Compare(0);
    ASSERT_TRUE(PumpUntil([&] { return first->m_bComparisonCompleted.load() && !first->IsInProgress(); }));
    Pump();
    EXPECT_EQ(Shown()[0], secondState);
    ShowTab(first);
    const wxTreeItemId picked = firstTree->GetSelection();
    ASSERT_TRUE(picked.IsOk());
    const std::wstring pickedState = vd::folderrow::StatusLine(first->View<vdFolderView>().GetFolderRow(1, picked));
    EXPECT_EQ(Shown()[0], wxString(pickedState).utf8_string());

    // Nor does a text session behind another tab whose selection changes, or any session while the tab on top
    // holds no finished one.
    const auto selectInText = [text](int end) {
        return text->TextView().WithPaneSelection(1, true, [end](vd::CTextSelection& selection) {
            selection.Press(0, 0);
            selection.Extend(0, end);
        });
    };
    ASSERT_TRUE(selectInText(3));
    EXPECT_EQ(Shown()[0], wxString(pickedState).utf8_string()) << "a text session behind the tab";
    text->TextView().ResetWordSelection();
    EXPECT_EQ(Shown()[0], wxString(pickedState).utf8_string()) << "a text selection dropped behind the tab";
    vd::GetAppServices()->SetActiveSession(nullptr);
    ASSERT_TRUE(selectInText(4));
    first->View<vdFolderView>().ShowFolderRowState(L"told with none on top");
    EXPECT_EQ(Shown()[0], wxString(pickedState).utf8_string()) << "none on top";
    ShowTab(text); // a tab change puts a session on top again
    EXPECT_EQ(Shown()[0], "alph");
}

} // namespace
} // namespace vdtest
