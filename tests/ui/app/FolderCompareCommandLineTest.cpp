// Folder compares started from the command line: `vdx DIR1 DIR2` opens a folder session that compares at once
// and shows each row's size, date and status texts; -r compares the sub-folders too; a double click on a file
// row opens the pair in a new tab of the kind the files ask for; F5 after a file changed on disk shows the
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <chrono>
#include <set>
#include <thread>

#include <wx/aui/auibar.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "FolderSessionPageFixture.h"
#include "ThemedScreenshots.h"
#include "app/FolderRowTextMaker.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "commands/CommandIds.h"
#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "folders/ui/DirAddressBar.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/FolderSettingsChange.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "session/SessionProp.h"
#include "config/Config.h"
#include "support/ModalAnswers.h"
#include "support/ModalScript.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VdxComboBox.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "sessionframe/ui/SessionInputs.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

class FolderCompareCommandLine : public FolderSessionPage {
protected:
    // The texts of a pane's row named `name`, by column id; empty when no row has that name.
    static std::map<std::uint32_t, std::string> Cells(vdMDIChildFrame& f, int pane, const std::string& name)
    {
        std::map<std::uint32_t, std::string> cells;
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item)) {
            if (tree->GetItemText(item) != wxString::FromUTF8(name))
                continue;
            for (std::uint32_t id = kColName; id <= kColStatus; ++id)
                if (const stDirTreeColumnData* c = tree->Columns().Find(id); c && c->iNum >= 0)
                    cells[id] = tree->GetItemText(item, c->iNum).ToStdString();
        }
        return cells;
    }
    // A header drag of column `id` of a pane to `width`, as its end reaches the pane.
    static void DragColumn(vdMDIChildFrame& f, int pane, std::uint32_t id, int width)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        const int pos = tree->Columns().Find(id)->iNum;
        tree->SetColumnWidth(pos, width);
        wxListEvent event(wxEVT_LIST_COL_END_DRAG, tree->GetId());
        event.m_col = pos;
        event.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(event);
    }
    static int ColumnWidth(vdMDIChildFrame& f, int pane, std::uint32_t id)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        return tree->GetColumnWidth(tree->Columns().Find(id)->iNum);
    }
    // What a double click or Enter on a row sends.
    static void Activate(CVDTreeCtrlEx* tree, const wxTreeItemId& item)
    {
        ASSERT_TRUE(item.IsOk());
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree->GetId());
        event.SetItem(item);
        event.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(event);
    }
    // A click on one tool of a pane's address bar, through the display.
    static void ClickBarTool(vdxDirAddressBar* bar, int tool)
    {
        ASSERT_NE(bar, nullptr);
        wxAuiToolBar* tools = bar->GetTools();
        ASSERT_TRUE(tools->IsShownOnScreen());
        const wxRect rect = tools->GetToolRect(tool);
        ASSERT_FALSE(rect.IsEmpty()) << "the tool is laid out on the bar";
        wxUIActionSimulator mouse;
        mouse.MouseMove(tools->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        Pump();
        mouse.MouseClick();
        Pump();
    }
};

// A folder compare's worker ends before the window thread takes its end: until the rows are in, the session still
// counts as waiting for its result, so the start's deferred controls do not hold that result back.
TEST_F(FolderCompareCommandLine, TheSessionWaitsForItsResultUntilTheWindowTakesIt)
{
    const std::string a = Tree("a", {{"same.txt", "12345"}, {"changed.txt", "one"}});
    const std::string b = Tree("b", {{"same.txt", "12345"}, {"changed.txt", "three"}});
    StartFrame();
    ASSERT_TRUE(RunCommandLine({a, b}));
    InstallFolderRowTextMaker(extensions_.get());
    VeldaneXApp::StartStartupSession(frame_);
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
    vdMDIChildFrame* f = page ? page->GetSessionFrame() : nullptr;
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    ASSERT_NE(dm, nullptr);
    EXPECT_TRUE(page->IsResultPending()) << "comparing";
    // The window thread is not pumped meanwhile, so the worker's end event waits in its queue.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (dm->IsInProgress() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(dm->IsInProgress()) << "the worker ended";
    EXPECT_TRUE(page->IsResultPending()) << "its end waits for the window";
    ASSERT_TRUE(WaitShown(*f));
    EXPECT_FALSE(page->IsResultPending()) << "the rows are in";
}

TEST_F(FolderCompareCommandLine, TwoFoldersCompareAtOnceAndRowsShowTheirTexts)
{
    const std::string a = Tree("a", {{"same.txt", "12345"}, {"changed.txt", "one"}, {"sub/deep.txt", "d"}});
    const std::string b = Tree("b", {{"same.txt", "12345"}, {"changed.txt", "three"}, {"sub/deep.txt", "dd"}});
    // Written a moment apart, the two sides' files could fall into different seconds and differ by date.
    SameTimes(a);
    SameTimes(b);
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
    EXPECT_EQ(f->View<vdFolderView>().GetFolder1(), wxString::FromUTF8(a));
    const auto same = Cells(*f, 1, "same.txt");
    ASSERT_FALSE(same.empty());
    EXPECT_EQ(same.at(kColSize), "5");
    EXPECT_FALSE(same.at(kColDate).empty()) << "the date in the program's format";
    EXPECT_EQ(Cells(*f, 2, "changed.txt").at(kColSize), "5");
    EXPECT_TRUE(Cells(*f, 1, "deep.txt").empty()) << "without -r the sub-folder waits to be opened";
    TakeScreenshot("folder-command-line");

    const auto& matching = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false)).folderCompare;
    EXPECT_EQ(f->View<vdFolderView>().FolderTree(1)->GetItemTextColorIndex(
                  Row(f->View<vdFolderView>().FolderTree(1), "same.txt")),
              matching.matchText.fg_.dataIndex_);
    // A file changed on disk shows as changed after F5.
    Write("b/same.txt", "1234567");
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && Cells(*f, 2, "same.txt")[kColSize] == "7"; }));
    const auto& colours = matching;
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    EXPECT_NE(tree->GetItemTextColorIndex(Row(tree, "same.txt")), colours.matchText.fg_.dataIndex_)
        << "the row no longer shows as identical";
    // A file deleted on both sides leaves the panes after F5.
    std::filesystem::remove(a + "/changed.txt");
    std::filesystem::remove(b + "/changed.txt");
    f->m_bComparisonCompleted = false;
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
    EXPECT_TRUE(Cells(*f, 1, "changed.txt").empty());
    EXPECT_TRUE(Cells(*f, 2, "changed.txt").empty());
    EXPECT_FALSE(Cells(*f, 1, "same.txt").empty());
}

// The type and status columns are laid out from the widest of their texts, which a fill measures once each; the
// widest name is measured when asked. Types are looked for only once a pane shows its type column.
TEST_F(FolderCompareCommandLine, TheWidthsKeptForTheColumnsAreThoseOfTheWidestTexts)
{
    const std::string a = Tree("a", {{"same.txt", "1"}, {"changed.txt", "1"}, {"gone.txt", "x"}, {"sub/in.txt", "a"}});
    const std::string b = Tree("b", {{"same.txt", "1"}, {"changed.txt", "22"}, {"sub/in.txt", "a"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    auto width = [tree](const wxString& text) {
        int w = 0, h = 0;
        tree->GetTextExtent(text, &w, &h);
        return w;
    };
    struct Widest {
        int status = 0, type = 0, name = 0;
        std::set<std::wstring> statuses, types;
    };
    auto widest = [&] {
        Widest w;
        for (const stDirTreeListIndex& entry : f->View<vdFolderView>().m_lTreeListIndex) {
            if (const wchar_t* text = vd::folderrow::StatusText(entry.Row(), 12); text && *text) {
                w.statuses.insert(text);
                w.status = std::max(w.status, width(text));
            }
            if (const wchar_t* text = vd::folderrow::TypeText(entry.Row()); text && *text) {
                w.types.insert(text);
                w.type = std::max(w.type, width(text));
            }
            w.name = std::max(w.name, width(tree->GetItemText(entry.Item(0))));
        }
        return w;
    };
    EXPECT_TRUE(widest().types.empty()) << "no pane shows its type column";
    EXPECT_EQ(tree->m_nMaxTypeColWidth, 0);
    tree->ShowHideColumn(kColType, true);
    const Widest first = widest();
    ASSERT_GE(first.statuses.size(), 3u) << "rows of several states, so one text's width cannot stand for all";
    ASSERT_GE(first.types.size(), 2u) << "files and folders";
    EXPECT_EQ(tree->m_nMaxStatusColWidth, first.status);
    EXPECT_EQ(tree->m_nMaxTypeColWidth, first.type);
    EXPECT_EQ(tree->MaxNameColWidth(), first.name);

    // A longer name found by the next compare of the same session is measured too.
    Write("a/a-much-longer-name-than-any-before.txt", "1");
    f->m_bComparisonCompleted = false;
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
    const Widest second = widest();
    EXPECT_GT(second.name, first.name);
    EXPECT_EQ(tree->MaxNameColWidth(), second.name);
}

// Wildcard characters in a name are plain characters: such files have their rows like any other.
TEST_F(FolderCompareCommandLine, NamesWithWildcardCharactersHaveTheirRows)
{
    const std::string a = Tree("a", {{"st*r?.txt", "1"}, {"sub[1]/x?.txt", "1"}, {"plain.txt", "1"}});
    const std::string b = Tree("b", {{"st*r?.txt", "2"}, {"sub[1]/x?.txt", "1"}, {"plain.txt", "1"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    for (int pane : {1, 2})
        for (const char* name : {"st*r?.txt", "sub[1]", "plain.txt"})
            EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(pane), name).IsOk()) << name << " in pane " << pane;
    // The folder compared when it is opened lists its own such names too.
    const wxTreeItemId sub = Row(f->View<vdFolderView>().FolderTree(1), "sub[1]");
    ASSERT_TRUE(sub.IsOk());
    f->View<vdFolderView>().FolderTree(1)->Expand(sub);
    EXPECT_TRUE(PumpUntil([&] { return Row(f->View<vdFolderView>().FolderTree(2), "x?.txt").IsOk(); }));
}

TEST_F(FolderCompareCommandLine, RecursiveSwitchComparesSubFoldersToo)
{
    const std::string a = Tree("a", {{"sub/deep/x.txt", "1"}});
    const std::string b = Tree("b", {{"sub/deep/x.txt", "22"}});
    vdMDIChildFrame* f = Open({"-r", a, b});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetSessionDetails()->GetRecursy(-1), 1);
    EXPECT_EQ(Cells(*f, 1, "x.txt").at(kColSize), "1");
    EXPECT_EQ(Cells(*f, 2, "x.txt").at(kColSize), "2");
}

// The recursion switch holds for the session it is given to and, as the new default, for the folder sessions
// opened after it: a synchronisation session handed over after a recursive folder one compares and is stored
// recursive.
TEST_F(FolderCompareCommandLine, ASyncSessionAfterARecursiveOneIsStoredRecursive)
{
    const std::string a = Tree("a", {{"sub/x.txt", "1"}});
    const std::string b = Tree("b", {{"sub/x.txt", "22"}});
    const std::string c = Tree("c", {{"sub/y.txt", "1"}});
    const std::string e = Tree("e", {{"sub/y.txt", "22"}});
    StartFrame();
    InstallFolderRowTextMaker(extensions_.get());
    // Both come from later invocations of the program, handed over to the running one.
    ASSERT_TRUE(RunCommandLineAs({"-r", a, b}, false));
    ASSERT_EQ(frame_->GetSessionsCount(), 1);
    ASSERT_TRUE(WaitShown(*Page(0)->GetSessionFrame()));
    ASSERT_TRUE(RunCommandLineAs({"-s", c, e}, false));
    ASSERT_EQ(frame_->GetSessionsCount(), 2);
    vdSessionPage* page = Page(1);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* sync = page->GetSessionFrame();
    ASSERT_EQ(sync->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    ASSERT_TRUE(PumpUntil([sync] { return sync->m_bComparisonCompleted.load(); }));
    EXPECT_EQ(sync->GetSessionDetails()->GetRecursy(-1), 1);
    EXPECT_EQ(SessionStringField(page->GetSettings(false), 8), "true");
    EXPECT_EQ(SessionStringField(Page(0)->GetSettings(false), 8), "true");
}

// Titles given for two folders, as git's folder diff (`git difftool -d`) gives them with empty base and result:
// the compare takes the folders, not the titles.
TEST_F(FolderCompareCommandLine, TitledFoldersCompareTheFolders)
{
    const std::string a = Tree("left", {{"x.txt", "1"}});
    const std::string b = Tree("right", {{"x.txt", "22"}});
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* titles[2];
    };
    for (const Row& row :
         {Row{"plain titles", {a, b, "-title1", "Mine", "-title2", "Theirs"}, {"Mine", "Theirs"}},
          Row{"git's folder diff",
              {"-gitdt", a + "/", b + "/", "", "", "-title1", "LOCAL", "-title2", "REMOTE"},
              {"LOCAL", "REMOTE"}}}) {
        SCOPED_TRACE(row.name);
        const RecordingPrompt prompt;
        const ModalScript dialogs([](wxDialog*) {});
        vdMDIChildFrame* f = Open(row.args);
        EXPECT_TRUE(prompt.messages.empty() && dialogs.shown == 0) << "no folder failed to open";
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
        vdFolderView& view = f->View<vdFolderView>();
        const auto expectTitledRows = [&](const char* when) {
            SCOPED_TRACE(when);
            for (int pane : {1, 2}) {
                ASSERT_NE(view.PathBox(pane), nullptr);
                EXPECT_EQ(view.PathBox(pane)->GetValue().ToStdString(), row.titles[pane - 1]) << "pane " << pane;
            }
            EXPECT_EQ(Cells(*f, 1, "x.txt")[kColSize], "1") << "the left folder was compared";
            EXPECT_EQ(Cells(*f, 2, "x.txt")[kColSize], "2") << "the right folder was compared";
        };
        expectTitledRows("after the compare");
        // Focus in and out of the field, nothing typed.
        for (wxEventType type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
            wxFocusEvent focus(type, view.PathBox(1)->GetId());
            focus.SetEventObject(view.PathBox(1));
            view.PathBox(1)->GetEventHandler()->ProcessEvent(focus);
        }
        f->Compare(0);
        ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
        expectTitledRows("after a focus round and a refresh");

        // A missing folder typed over the title: the pane keeps its folder, under its title, for what reads it.
        vdxComboBox* box = view.PathBox(1);
        box->ChangeValue(wxString::FromUTF8(a + "/gone"));
        EXPECT_EQ(view.OnEnterPath(1, false, true, true), 1);
        EXPECT_EQ(box->GetValue().ToStdString(), row.titles[0]);
        EXPECT_TRUE(box->GetWindowText().StartsWith(wxString::FromUTF8(a))) << box->GetWindowText();
        wxString synced;
        frame_->FolderCommands().SF_SelectFileName(1, synced, 0);
        EXPECT_TRUE(synced.StartsWith(wxString::FromUTF8(a))) << "a sync opens the folder, not " << synced;

        // A swap moves the titles with their folders.
        ASSERT_TRUE(view.FlipFolderPanes());
        ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
        EXPECT_EQ(box->GetValue().ToStdString(), row.titles[1]);
        EXPECT_EQ(view.PathBox(2)->GetValue().ToStdString(), row.titles[0]);
        EXPECT_EQ(Cells(*f, 1, "x.txt")[kColSize], "2");
        ASSERT_TRUE(view.FlipFolderPanes());
        ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));

        // Another folder given to the titled pane by any route drops the title: the next compare shows and lists
        // the new folder, and the session names it by its path.
        const std::string given = Tree(std::string("given-") + row.titles[0], {{"x.txt", "333"}});
        const wxString givenPath = wxString::FromUTF8(given);
        vdSessionDetails& d = *f->GetSessionDetails();
        struct Route {
            const char* name;
            std::function<void()> give;
        };
        const Route routes[] = {
            {"typed over the title, Enter", [&] {
                 box->ChangeValue(givenPath);
                 EXPECT_EQ(view.OnEnterPath(1, false, true, true), 1);
             }},
            {"typed over the title, then the go tool", [&] { box->ChangeValue(givenPath); }},
            {"changed in the session's properties", [&] {
                 // As the dialog stores it: the record names the new folder before the view hears of it.
                 d.SetFirstObject(givenPath.ToStdWstring());
                 vd::FolderSettingsChange change;
                 change.stored = true;
                 change.newInput[0] = true;
                 view.ApplyEditedSettings(change);
             }},
        };
        const auto retitle = [&] {
            ASSERT_TRUE(view.LoadDroppedFolder(1, wxString::FromUTF8(a)));
            d.SetAlias(1, wxString::FromUTF8(row.titles[0]).ToStdWstring());
            view.SetAddressText(1, d.GetAlias(1));
            f->Compare(0);
            ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
            ASSERT_EQ(box->GetValue().ToStdString(), row.titles[0]);
        };
        for (const Route& route : routes) {
            SCOPED_TRACE(route.name);
            route.give();
            f->Compare(0);
            ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
            EXPECT_FALSE(d.IsAliasSet(1));
            EXPECT_NE(box->GetValue().ToStdString(), row.titles[0]);
            EXPECT_TRUE(box->GetWindowText().StartsWith(givenPath)) << box->GetWindowText();
            EXPECT_TRUE(wxString(d.GetFileName(1)).StartsWith(givenPath)) << d.GetFileName(1);
            EXPECT_EQ(Cells(*f, 1, "x.txt")[kColSize], "3") << "the given folder was compared";
            EXPECT_EQ(view.PathBox(2)->GetValue().ToStdString(), row.titles[1]) << "the other pane keeps its title";
            retitle();
        }
        // A server folder opened into the pane: its address stands in the box, under no title.
        const std::wstring server = L"ftp://127.0.0.1:9/folder/";
        ASSERT_TRUE(view.LoadRemoteInput(1, server));
        EXPECT_FALSE(d.IsAliasSet(1));
        EXPECT_EQ(box->GetValue().ToStdWstring(), server);
        f->Inputs().ForgetRemoteInput(1);
        retitle();

        // Another folder in a pane, or none, drops the title it had; the session keeps the new folder.
        const std::string other = Tree(std::string("other-") + row.titles[0], {{"y.txt", "1"}});
        ASSERT_TRUE(view.LoadDroppedFolder(1, wxString::FromUTF8(other)));
        EXPECT_FALSE(f->GetSessionDetails()->IsAliasSet(1));
        EXPECT_TRUE(box->GetWindowText().StartsWith(wxString::FromUTF8(other))) << box->GetWindowText();
        EXPECT_NE(box->GetValue().ToStdString(), row.titles[0]);
        EXPECT_EQ(view.PathBox(2)->GetValue().ToStdString(), row.titles[1]) << "the other pane keeps its title";
        ASSERT_TRUE(view.CloseFolderPane(2));
        EXPECT_FALSE(f->GetSessionDetails()->IsAliasSet(2));
    }
}

// A titled pane keeps its title while the path box is given its own folder again, however it is spelt, and
// loses it with the folder when the history is cleared; a spelling that differs only in case stays as typed.
TEST_F(FolderCompareCommandLine, ATitleStaysUntilItsFolderGoes)
{
    const std::string a = Tree("left", {{"x.txt", "1"}});
    const std::string b = Tree("right", {{"x.txt", "22"}});
    vdMDIChildFrame* f = Open({a, b, "-title1", "Mine", "-title2", "Theirs"});
    ASSERT_NE(f, nullptr);
    vdFolderView& view = f->View<vdFolderView>();
    vdSessionDetails& d = *f->GetSessionDetails();
    vdxComboBox* box = view.PathBox(1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetValue(), "Mine");
    const std::string parent = std::filesystem::path(a).parent_path().string();
    struct Spelling {
        const char* name;
        std::function<void()> put;
    };
    const Spelling spellings[] = {
        {"the path the box shows on focus", [&] { ASSERT_TRUE(f->PathBoxes().FocusPathBox(1, false)); }},
        {"as given", [&] { box->ChangeValue(wxString::FromUTF8(a)); }},
        {"with a trailing '/'", [&] { box->ChangeValue(wxString::FromUTF8(a + "/")); }},
        {"with a doubled '/'", [&] { box->ChangeValue(wxString::FromUTF8(parent + "//left")); }},
    };
    for (const Spelling& spelling : spellings) {
        SCOPED_TRACE(spelling.name);
        spelling.put();
        EXPECT_NE(box->GetValue(), "Mine") << "the box holds a path";
        EXPECT_EQ(view.OnEnterPath(1, false, true, true), 1);
        EXPECT_TRUE(d.IsAliasSet(1));
        EXPECT_EQ(box->GetValue(), "Mine") << "before any compare";
        EXPECT_TRUE(box->GetWindowText().StartsWith(wxString::FromUTF8(parent))) << box->GetWindowText();
        EXPECT_EQ(view.PathBox(2)->GetValue(), "Theirs");
    }
    // A name that only case tells apart from the held folder's loads nothing and stays as typed: under the title
    // the user would not see that the folder named was not taken.
    const wxString held = d.SelectFileName(1, vdSessionDetails::kSelectNoAlias);
    const std::size_t at = held.rfind("left");
    ASSERT_NE(at, wxString::npos) << held;
    const wxString typed = held.substr(0, at) + "Left" + held.substr(at + 4);
    box->ChangeValue(typed);
    EXPECT_EQ(view.OnEnterPath(1, false, true, true), 1);
    EXPECT_EQ(box->GetValue(), typed);
    EXPECT_EQ(wxString(d.GetFileName(1)), held);
    EXPECT_TRUE(d.IsAliasSet(1));
    box->ChangeValue(held);
    EXPECT_EQ(view.OnEnterPath(1, false, true, true), 1);
    EXPECT_EQ(box->GetValue(), "Mine") << "the held folder's own name brings the title back";
    f->Compare(0);
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
    EXPECT_EQ(box->GetValue(), "Mine");
    EXPECT_EQ(Cells(*f, 1, "x.txt")[kColSize], "1") << "the titled folder is still the one compared";

    // Clearing the history empties the pane: no title is left standing for a folder it no longer has.
    const RecordingPrompt yes(wxID_YES);
    box->ChangeValue(vd::ClearHistoryEntry());
    EXPECT_EQ(view.OnEnterPath(1, false, true, false), 1);
    EXPECT_EQ(yes.asked, 1);
    EXPECT_FALSE(d.IsFileNameSet(1));
    EXPECT_FALSE(d.IsAliasSet(1));
    EXPECT_EQ(box->GetValue(), wxString());
    EXPECT_TRUE(d.IsAliasSet(2)) << "the other pane keeps its title";
    EXPECT_EQ(view.PathBox(2)->GetValue(), "Theirs");
}

TEST_F(FolderCompareCommandLine, ThreeFoldersOpenAThreeWaySession)
{
    const std::string a = Tree("a", {{"f.txt", "1"}}), b = Tree("b", {{"f.txt", "1"}}), c = Tree("c", {{"f.txt", "22"}});
    // Written a moment apart, the files could fall into different seconds, which a compare by size and date
    // calls a difference of its own.
    for (const std::string& side : {a, b, c})
        SameTimes(side);
    vdMDIChildFrame* f = Open({a, b, c});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
    EXPECT_NE(OutputText().find("  Identical: 1  1  0\n  Content Different: 0  1  1\n"), std::string::npos)
        << "a count for each of the three sides:\n" << OutputText();
    ASSERT_NE(f->View<vdFolderView>().FolderTree(3), nullptr);
    EXPECT_EQ(Cells(*f, 3, "f.txt").at(kColSize), "2");
    EXPECT_TRUE(Cells(*f, 2, "f.txt").at(kColStatus).empty()) << "the status column starts hidden";
    for (int pane : {1, 2})
        f->View<vdFolderView>().FolderTree(pane)->ShowHideColumn(kColStatus, true);
    f->View<vdFolderView>().FillTree(nullptr);
    EXPECT_FALSE(Cells(*f, 2, "f.txt").at(kColStatus).empty()) << "the middle pane tells its status against side 3";
    EXPECT_FALSE(Cells(*f, 1, "f.txt").at(kColStatus).empty()) << "pane 1 tells its status against side 2";
}

TEST_F(FolderCompareCommandLine, ModeAndMethodSwitchesReachTheCompare)
{
    // Equal sizes and times, other bytes: only a byte compare tells them apart.
    const std::string a = Tree("a", {{"f.txt", "abc"}}), b = Tree("b", {{"f.txt", "abd"}});
    const auto& colours = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false)).folderCompare;
    const struct {
        std::vector<std::string> args;
        int mode;
        bool different;
    } cases[] = {
        {{"-d", a, b}, VD_MODE_FOLDER, false},
        {{"-dmf", a, b}, VD_MODE_FOLDER, true},
        {{"-w", a, b, b}, VD_MODE_FOLDER_3WAY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // Each command line as a fresh start of the program.
        std::filesystem::last_write_time(dir_.path() / "b/f.txt", std::filesystem::last_write_time(dir_.path() / "a/f.txt"));
        vdMDIChildFrame* f = Open(c.args);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetCompareMode(), c.mode);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
        const std::size_t colour = tree->GetItemTextColorIndex(Row(tree, "f.txt"));
        EXPECT_EQ(colour == colours.differenceText.dataIndex_, c.different);
        DestroyFrame();
    }
}

TEST_F(FolderCompareCommandLine, DoubleClickOnAFileRowOpensThePairInANewTab)
{
    const std::string a = Tree("a", {{"notes.txt", "alpha\nbeta\n"}, {"only.txt", "x"}});
    const std::string b = Tree("b", {{"notes.txt", "alpha\ngamma\n"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    const std::size_t before = frame_->GetNotebook()->GetPageCount();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);

    // A file on one side alone opens with the other side empty.
    const int home = frame_->GetNotebook()->GetPageIndex(frame_->GetNotebook()->GetCurrentPage());
    Activate(tree, Row(tree, "only.txt"));
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == before + 1; }));
    vdMDIChildFrame* alone = frame_->GetActiveSessionFrame();
    ASSERT_NE(alone, f);
    EXPECT_EQ(wxString(alone->GetSessionDetails()->GetFileName(1)), wxString::FromUTF8(a + "/only.txt"));
    EXPECT_FALSE(alone->GetSessionDetails()->IsFileNameSet(2));
    frame_->GetNotebook()->SetSelection(static_cast<size_t>(home));
    Pump();

    Activate(tree, Row(tree, "notes.txt"));
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == before + 2; }));
    vdMDIChildFrame* opened = frame_->GetActiveSessionFrame();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, f);
    EXPECT_EQ(opened->GetCompareMode(), VD_MODE_TEXT);
    EXPECT_EQ(wxString(opened->GetSessionDetails()->GetFileName(1)), wxString::FromUTF8(a + "/notes.txt"));
    EXPECT_EQ(wxString(opened->GetSessionDetails()->GetFileName(2)), wxString::FromUTF8(b + "/notes.txt"));
}

// After a two- or three-way folder compare, and after a show filter changes a text, every status-bar field is
// wide enough for the text it shows and ends inside the bar.
TEST_F(FolderCompareCommandLine, EachStatusFieldFitsItsTextAfterTheCompare)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"two-way", {"-d", Tree("t2a", {{"same.txt", "1"}, {"diff.txt", "1"}}), Tree("t2b", {{"same.txt", "1"}, {"diff.txt", "22"}})}},
        {"three-way",
         {"-w", Tree("t3a", {{"same.txt", "1"}, {"diff.txt", "1"}}), Tree("t3b", {{"same.txt", "1"}, {"diff.txt", "22"}}),
          Tree("t3c", {{"same.txt", "1"}, {"diff.txt", "333"}})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = OpenTrees(c.args);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !f->IsInProgress(); }));
        Pump();
        wxStatusBar* bar = frame_->GetStatusBar();
        ASSERT_FALSE(bar->GetStatusText(3).empty()) << "the row count";
        ASSERT_FALSE(bar->GetStatusText(4).empty()) << "the verdict";
        // Each text has its room, and the last field ends inside the bar, clear of the icon at its end.
        const auto fits = [bar](const char* when) {
            for (int field = 0; field < bar->GetFieldsCount(); ++field) {
                const wxString text = bar->GetStatusText(field);
                wxRect rect;
                ASSERT_TRUE(bar->GetFieldRect(field, rect));
                EXPECT_GE(rect.width, bar->GetTextExtent(text).x) << when << ", field " << field << ": " << text;
                EXPECT_LE(rect.GetRight(), bar->GetClientSize().x) << when << ", field " << field << ": " << text;
            }
        };
        fits("after the compare");
        // A show filter lengthens the filters' note without a compare.
        Command(ID_VIEW_DIFFERENCES);
        ASSERT_TRUE(PumpUntil([&] { return !f->IsInProgress(); }));
        Pump();
        fits("after View > Differences");
        // A click on a row puts its state into the first field: the room kept for the progress text, empty
        // now, gives way to it in a window at its least width (it had left the field a few letters).
        ASSERT_LE(frame_->GetSize().x, 1000);
        f->View<vdFolderView>().ShowFolderRowState(L"First - Newer, Second - Older ");
        Pump();
        fits("with a row's state");
        TakeScreenshot(std::string("folder-status-row-state-") + c.name);
        DestroyFrame();
    }
}

// View > Differences shows only the rows that differ (one-sided ones too), View > Matching only the equal ones,
// View > All every row again; the session keeps the filter chosen.
TEST_F(FolderCompareCommandLine, TheViewFiltersShowTheDifferingOrTheMatchingRows)
{
    const std::string a = Tree("a", {{"same.txt", "1"}, {"diff.txt", "1"}, {"left.txt", "L"}});
    const std::string b = Tree("b", {{"same.txt", "1"}, {"diff.txt", "22"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    // The status bar counts the rows shown, the compared folders' own row included.
    EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(3), "Number of lines = 4");
    const struct {
        int command;
        int filter;
        bool same, diff, left;
        const char* count;
    } steps[] = {
        {ID_VIEW_DIFFERENCES, 33, false, true, true, "Number of lines = 3"},
        {ID_VIEW_MATCHING, 342, true, false, false, "Number of lines = 2"},
        {ID_VIEW_ALL, 0, true, true, true, "Number of lines = 4"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.filter);
        Command(step.command);
        EXPECT_EQ(f->GetSessionDetails()->GetFilterDirHide(-1), step.filter);
        EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(3), step.count);
        for (int pane : {1, 2}) {
            EXPECT_EQ(Row(f->View<vdFolderView>().FolderTree(pane), "same.txt").IsOk(), step.same) << "pane " << pane;
            EXPECT_EQ(Row(f->View<vdFolderView>().FolderTree(pane), "diff.txt").IsOk(), step.diff) << "pane " << pane;
        }
        EXPECT_EQ(Row(f->View<vdFolderView>().FolderTree(1), "left.txt").IsOk(), step.left);
    }
    // A folder session opened later starts with the filter chosen last.
    Command(ID_VIEW_DIFFERENCES);
    for (const int command : {ID_SESSION_NEW_SESSION_FOLDER, ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY}) {
        SCOPED_TRACE(command);
        Command(command);
        vdMDIChildFrame* later = frame_->GetActiveSessionFrame();
        ASSERT_TRUE(later && later != f);
        EXPECT_EQ(later->GetSessionDetails()->GetFilterDirHide(-1), 33);
    }
}

// Scrolling one pane moves the other with it while the vertical scroll coupling is on, and leaves it where it is
// once the coupling is turned off.
TEST_F(FolderCompareCommandLine, ThePanesScrollTogetherOnlyWhileTheCouplingIsOn)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 80; ++i)
        files.push_back({"file-" + std::to_string(100 + i) + ".txt", "x"});
    const std::string a = Tree("a", files), b = Tree("b", files);
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* one = f->View<vdFolderView>().FolderTree(1);
    CVDTreeCtrlEx* two = f->View<vdFolderView>().FolderTree(2);
    const auto scrollOne = [&] {
        for (int n = 0; n < 5; ++n) {
            wxScrollWinEvent down(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
            down.SetEventObject(one->GetMainWindow());
            one->GetMainWindow()->GetEventHandler()->ProcessEvent(down);
        }
        Pump();
    };
    ASSERT_TRUE(vd::TextViewSettings().m_bUseVSyncScroll);
    scrollOne();
    ASSERT_GT(one->GetScrollPos(wxVERTICAL), 0);
    EXPECT_TRUE(PumpUntil([&] { return two->GetScrollPos(wxVERTICAL) == one->GetScrollPos(wxVERTICAL); }));

    Command(ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL);
    ASSERT_FALSE(vd::TextViewSettings().m_bUseVSyncScroll);
    const int before = two->GetScrollPos(wxVERTICAL);
    scrollOne();
    EXPECT_GT(one->GetScrollPos(wxVERTICAL), before);
    EXPECT_EQ(two->GetScrollPos(wxVERTICAL), before) << "pane 2 stays";
    Command(ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL);
}

// After a compare the output pane names the folders and counts the files and folders by state, one count a side,
// only the states that occur; a recursive compare says so and counts the compared sub-folder.
TEST_F(FolderCompareCommandLine, TheOutputPaneCountsTheComparedFilesAndFolders)
{
    const std::string a = Tree("a", {{"same.txt", "1"}, {"diff.txt", "1"}, {"left.txt", "L"}, {"sub/x.txt", "x"}});
    const auto b = [&](const std::string& sub) {
        return Tree("b" + sub, {{"same.txt", "1"}, {"diff.txt", "22"}, {"r1.txt", "R"}, {"r2.txt", "R"}, {"sub/x.txt", sub}});
    };
    const struct {
        bool recursive;
        std::string sub, files, folders;
    } cases[] = {
        {false, "x", "  Files:\n  Identical: 1  1\n  Content Different: 1  1\n  First Only: 1\n  Second Only: 2\n",
         "  Folders:\n  Same Name, Content Not Compared: 1  1\n"},
        {true, "x", "  Files:\n  Identical: 2  2\n  Content Different: 1  1\n  First Only: 1\n  Second Only: 2\n",
         "  Folders  (recursive):\n  Identical folders: 1  1\n"},
        // The sub-folder holds a file of the same time and other content: a folder that differs.
        {true, "yy", "  Files:\n  Identical: 1  1\n  Content Different: 2  2\n  First Only: 1\n  Second Only: 2\n",
         "  Folders  (recursive):\n  Different folders: 1  1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recursive);
        SCOPED_TRACE(c.sub);
        std::vector<std::string> args{a, b(c.sub)};
        if (c.recursive)
            args.insert(args.begin(), "-r");
        vdMDIChildFrame* f = OpenTrees(args);
        ASSERT_NE(f, nullptr);
        const std::string out = OutputText();
        EXPECT_NE(out.find("First folder name: " + a + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find("Second folder name: " + args.back() + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find(c.files + "  \n" + c.folders), std::string::npos) << out;
        DestroyFrame();
    }
}

// Closing a pane's folder drops it from the session and empties every pane's rows; closing the last one leaves
// nothing for the go tool to start. Close is offered only while the pane holds a folder.
TEST_F(FolderCompareCommandLine, TheCloseToolDropsThePanesFolderAndTheRows)
{
    const std::string a = Tree("a", {{"f.txt", "1"}}), b = Tree("b", {{"f.txt", "2"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    vdxDirAddressBar* bar2 = f->View<vdFolderView>().GetFMSSMSAddressBar(2);
    ASSERT_NE(bar2, nullptr);
    EXPECT_TRUE(bar2->GetTools()->GetToolEnabled(vdxDirAddressBar::kCloseTool));
    const int goState = f->m_iGoButtonState;
    ClickBarTool(bar2, vdxDirAddressBar::kCloseTool);
    EXPECT_TRUE(bar2->GetCombo()->GetWindowText().empty());
    EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(2));
    EXPECT_TRUE(f->GetSessionDetails()->GetFileName(2).empty());
    EXPECT_TRUE(f->View<vdFolderView>().GetFolder2().empty());
    EXPECT_FALSE(bar2->GetTools()->GetToolEnabled(vdxDirAddressBar::kCloseTool));
    for (int pane : {1, 2})
        EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(pane), "f.txt").IsOk()) << "pane " << pane;
    EXPECT_EQ(f->m_iGoButtonState, goState) << "pane 1 still holds its folder";
    EXPECT_EQ(f->View<vdFolderView>().GetFolder1(), wxString::FromUTF8(a));

    ClickBarTool(f->View<vdFolderView>().GetFMSSMSAddressBar(1), vdxDirAddressBar::kCloseTool);
    EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(1));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_NOT_USABLE) << "nothing left to compare";
    // Folders taken in again are compared by Go.
    ASSERT_TRUE(f->View<vdFolderView>().LoadFolderIntoPane(1, wxString::FromUTF8(a)));
    ASSERT_TRUE(f->View<vdFolderView>().LoadFolderIntoPane(2, wxString::FromUTF8(b)));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    Command(ID_VIEW_GO);
    ASSERT_TRUE(PumpUntil(
        [&] { return f->m_bComparisonCompleted && Row(f->View<vdFolderView>().FolderTree(2), "f.txt").IsOk(); }));
    EXPECT_TRUE(bar2->GetTools()->GetToolEnabled(vdxDirAddressBar::kCloseTool));
}

// "Parent directory" takes the folder one level up as the pane's input, into its history too, and readies the
// go tool without comparing; from a folder whose parent is gone it does nothing.
TEST_F(FolderCompareCommandLine, TheParentToolLoadsTheFolderAboveWithoutComparing)
{
    const std::string a = Tree("a", {{"top.txt", "1"}, {"sub/f.txt", "1"}});
    const std::string b = Tree("b", {{"f.txt", "1"}});
    vdMDIChildFrame* f = Open({a + "/sub", b});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "f.txt").IsOk());
    vdxDirAddressBar* bar1 = f->View<vdFolderView>().GetFMSSMSAddressBar(1);
    ClickBarTool(bar1, vdxDirAddressBar::kParentTool);
    const wxString parent = wxString::FromUTF8(a + "/");
    EXPECT_EQ(bar1->GetCombo()->GetWindowText(), parent);
    EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(1)), parent);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    EXPECT_FALSE(f->View<vdFolderView>().FolderComparing()) << "going up readies the compare, it does not start one";
    ASSERT_GT(bar1->GetCombo()->GetCount(), 0u);
    wxString first;
    bar1->GetCombo()->VDxGetLBtext(0, first);
    EXPECT_EQ(first, parent) << "the parent goes first into the pane's history";
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil(
        [&] { return f->m_bComparisonCompleted && Row(f->View<vdFolderView>().FolderTree(1), "top.txt").IsOk(); }));

    // Pane 2 shows a folder whose parent has gone: nothing is loaded.
    const std::string gone = Tree("gone", {{"inner/x.txt", "1"}});
    vdxDirAddressBar* bar2 = f->View<vdFolderView>().GetFMSSMSAddressBar(2);
    bar2->SetPath(wxString::FromUTF8(gone + "/inner/"), false);
    std::filesystem::remove_all(gone);
    ClickBarTool(bar2, vdxDirAddressBar::kParentTool);
    EXPECT_EQ(bar2->GetCombo()->GetWindowText(), wxString::FromUTF8(gone + "/inner/"));
    EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(2)), wxString::FromUTF8(b));
}

// Flip Panes exchanges the folders, with what the user hid in each, and compares them again.
TEST_F(FolderCompareCommandLine, FlipPanesExchangesTheFoldersAndTheirHiddenRows)
{
    const std::string a = Tree("a", {{"left.txt", "1"}, {"both.txt", "1"}});
    const std::string b = Tree("b", {{"right.txt", "1"}, {"both.txt", "1"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    ASSERT_NE(dm, nullptr);
    dm->AddPathsToHideListStep3(1, wxString::FromUTF8(a + "/left.txt"), 1, 1);
    ASSERT_TRUE(f->CanFlipFrames());
    Command(ID_WINDOW_FLIP_FRAMES);
    ASSERT_TRUE(PumpUntil(
        [&] { return f->m_bComparisonCompleted && Row(f->View<vdFolderView>().FolderTree(1), "right.txt").IsOk(); }));
    EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(1)), wxString::FromUTF8(b));
    EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(2)), wxString::FromUTF8(a));
    EXPECT_EQ(f->View<vdFolderView>().GetFMSSMSAddressBar(1)->GetCombo()->GetWindowText(), wxString::FromUTF8(b));
    EXPECT_EQ(dm->HideList(1)->HiddenCount(), 0u);
    EXPECT_EQ(dm->HideList(2)->HiddenCount(), 1u) << "the hidden file went with its folder";
    EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(2), "left.txt").IsOk()) << "and stays hidden on its new side";
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(2), "both.txt").IsOk());
}

// A column dragged to a new width in one pane gives the other panes the same width while the session keeps the
// widths in step; with that off, or for a column a pane hides, the others keep theirs.
TEST_F(FolderCompareCommandLine, ADraggedColumnWidthReachesTheOtherPanesWhenTheyKeepInStep)
{
    const std::string a = Tree("a", {{"f.txt", "1"}}), b = Tree("b", {{"f.txt", "1"}}), c = Tree("c", {{"f.txt", "2"}});
    vdMDIChildFrame* f = Open({a, b, c});
    ASSERT_NE(f, nullptr);
    auto drag = [&](int pane, std::uint32_t id, int width) { DragColumn(*f, pane, id, width); };
    auto width = [&](int pane, std::uint32_t id) { return ColumnWidth(*f, pane, id); };
    f->GetSessionDetails()->SetSyncColWidth(1, -1);
    // A column locked in one pane refuses the width, and is not taken for one the user sized there: it goes on
    // following the layouts.
    CVDTreeCtrlEx* third = f->View<vdFolderView>().FolderTree(3);
    const int sizePos = third->Columns().Find(kColSize)->iNum, lockedWidth = width(3, kColSize);
    third->Columns().ToggleLocked(sizePos);
    drag(2, kColSize, 123);
    EXPECT_EQ(width(1, kColSize), 123);
    EXPECT_EQ(width(3, kColSize), lockedWidth) << "the locked column keeps its width";
    EXPECT_FALSE(third->Columns().IsUserSized(kColSize));
    third->Columns().ToggleLocked(sizePos);
    drag(2, kColSize, 123);
    EXPECT_EQ(width(3, kColSize), 123);
    EXPECT_TRUE(third->Columns().IsUserSized(kColSize));
    f->View<vdFolderView>().FolderTree(3)->ShowHideColumn(kColDate, false);
    const int hiddenBefore = width(3, kColDate);
    drag(1, kColDate, 140);
    EXPECT_EQ(width(2, kColDate), 140);
    EXPECT_EQ(width(3, kColDate), hiddenBefore) << "a hidden column stays hidden";
    f->GetSessionDetails()->SetSyncColWidth(0, -1);
    drag(1, kColSize, 90);
    EXPECT_EQ(width(2, kColSize), 123) << "widths out of step: each pane keeps its own";
}

// A width the user dragged stays through what lays the columns out again (a resize of the window, a theme
// change, a refill after a compare); the columns the user did not size keep following their texts, and the name
// column takes what the others leave.
TEST_F(FolderCompareCommandLine, ADraggedColumnWidthStaysThroughResizesThemeChangesAndRefills)
{
    const std::string a = Tree("a", {{"f.txt", "1"}}), b = Tree("b", {{"f.txt", "22"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    f->GetSessionDetails()->SetSyncColWidth(1, -1);
    const int fittedDate = ColumnWidth(*f, 1, kColDate);
    const int dragged = ColumnWidth(*f, 1, kColSize) + 57;
    DragColumn(*f, 1, kColSize, dragged);
    ThemedScreenshots(frame_, "folder-dragged-column");
    // The rest of a pane, less its margin, is the name column's.
    auto nameTakesTheRest = [&](int pane) {
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        int others = 0;
        for (int c = 0; c < tree->GetColumnCount(); ++c)
            if (c != tree->Columns().Find(kColName)->iNum)
                others += tree->GetColumnWidth(c);
        return ColumnWidth(*f, pane, kColName) == tree->GetClientSize().x - 10 - others;
    };
    // Each pane laid out for a new width, as its size event has it.
    auto resizePanes = [&](int by) {
        for (int pane = 1; pane <= 2; ++pane) {
            CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
            tree->SetSize(tree->GetSize() + wxSize(by, 0));
        }
        Pump();
    };
    auto theme = [&](const char* name) {
        kortaThemes::ThemeLibrary::Get().SetCurrent(name);
        frame_->Settings().ApplyNewTheme();
        f->View<vdFolderView>().FillTree(nullptr);
        Pump();
    };
    struct Step {
        const char* name;
        std::function<void()> run;
        int nameGrows; // the name column's change in a size event; 0: a fill, after which it takes the rest
    };
    const Step steps[] = {
        {"the panes narrowed", [&] { resizePanes(-160); }, -1},
        {"a light theme applied", [&] { theme(kortaThemes::ThemeLibrary::MODERN_LIGHT); }, 0},
        {"a compare refilled the panes",
         [&] {
             f->Compare(0);
             ASSERT_TRUE(WaitForCompare(f));
             Pump();
         },
         0},
        {"the dark theme again", [&] { theme(kortaThemes::ThemeLibrary::MIDNIGHT); }, 0},
        {"the panes back at their width", [&] { resizePanes(160); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int nameBefore = ColumnWidth(*f, 1, kColName);
        step.run();
        for (int pane = 1; pane <= 2; ++pane) {
            EXPECT_EQ(ColumnWidth(*f, pane, kColSize), dragged) << "pane " << pane << " keeps the dragged width";
            EXPECT_EQ(ColumnWidth(*f, pane, kColDate), fittedDate) << "pane " << pane << ": not sized, still fitted";
            if (!step.nameGrows)
                EXPECT_TRUE(nameTakesTheRest(pane)) << "pane " << pane;
        }
        if (step.nameGrows < 0)
            EXPECT_LT(ColumnWidth(*f, 1, kColName), nameBefore) << "the name column gives up the room";
        if (step.nameGrows > 0)
            EXPECT_GT(ColumnWidth(*f, 1, kColName), nameBefore) << "the name column takes the room";
    }
}

// The folder dialog starts in the pane's last used folder, or, as the settings may ask, where the pane's text
// points (the bar falls back to its text when the session names no last folder).
TEST_F(FolderCompareCommandLine, TheFolderDialogStartsWhereTheSettingsSay)
{
    const std::string a = Tree("a", {{"f.txt", "1"}}), b = Tree("b", {{"f.txt", "1"}});
    const std::string last = Tree("last", {{"h.txt", "1"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    vdConfig& config = *vdConfig::Instance();
    const int setting = config.BrowseFolderPathToUse();
    const wxString lastBefore = config.LastUsedFolder2Path();
    config.SetLastUsedFolder2Path(wxString::FromUTF8(last));
    config.SetBrowseFolderPathToUse(0);
    EXPECT_EQ(f->View<vdFolderView>().LastUsedFolder(2), wxString::FromUTF8(last));
    config.SetBrowseFolderPathToUse(1);
    EXPECT_EQ(f->View<vdFolderView>().LastUsedFolder(2), wxString());
    config.SetBrowseFolderPathToUse(setting);
    config.SetLastUsedFolder2Path(lastBefore);
}

// "Open" asks for a folder where the pane's text points; a cancel keeps the pane's folder, a chosen folder
// becomes it.
TEST_F(FolderCompareCommandLine, TheOpenToolAsksForAFolderAndACancelKeepsThePane)
{
    const std::string a = Tree("a", {{"f.txt", "1"}}), b = Tree("b", {{"f.txt", "1"}});
    const std::string other = Tree("other", {{"g.txt", "1"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    vdxDirAddressBar* bar2 = f->View<vdFolderView>().GetFMSSMSAddressBar(2);
    wxString message;
    {
        ModalAnswers cancel(wxID_CANCEL, [&](wxDialog* dialog) {
            auto* chooser = wxDynamicCast(dialog, wxDirDialog);
            ASSERT_NE(chooser, nullptr);
            message = chooser->GetMessage();
        });
        ClickBarTool(bar2, vdxDirAddressBar::kOpenTool);
        EXPECT_EQ(cancel.shown, 1);
    }
    EXPECT_EQ(message, "Select a directory");
    EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(2)), wxString::FromUTF8(b));
    {
        ModalAnswers choose(wxID_OK, [&](wxDialog* dialog) {
            wxDynamicCast(dialog, wxDirDialog)->SetPath(wxString::FromUTF8(other));
        });
        // The desktop's chooser reports a path only once a person picks one; an empty answer takes the
        // combo's text, so the test types the folder there as a user may before pressing Open.
        bar2->GetCombo()->SetWindowText(wxString::FromUTF8(other), wxString::FromUTF8(other), true);
        ClickBarTool(bar2, vdxDirAddressBar::kOpenTool);
    }
    EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(2)), wxString::FromUTF8(other + "/"));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

class FolderRowCommands : public FolderCompareCommandLine {
protected:
    // The enabled and checked state the main frame gives a command now: -1 when it is not set.
    std::pair<int, int> State(int id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        return {update.GetSetEnabled() ? int(update.GetEnabled()) : -1,
                update.GetSetChecked() ? int(update.GetChecked()) : -1};
    }
    static std::vector<std::string> Names(CVDTreeCtrlEx* tree)
    {
        std::vector<std::string> names;
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            names.push_back(tree->GetItemText(item).ToStdString());
        return names;
    }
};

TEST_F(FolderRowCommands, TheMainFrameMarksHidesAndFiltersTheRowsOfTheActiveFolderSession)
{
    const std::string a = Tree("a", {{"same.txt", "1"}, {"changed.txt", "one"}, {"only.txt", "x"}});
    const std::string b = Tree("b", {{"same.txt", "1"}, {"changed.txt", "three"}});
    // Written a moment apart, the same file is the same by size and date only once its times agree.
    SameTimes(a);
    SameTimes(b);
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    const std::vector<std::string> all = Names(tree);
    EXPECT_EQ(State(ID_OPTIONS_MARK).first, 0) << "nothing selected yet";
    EXPECT_EQ(State(ID_OPTIONS_HIDE_SAME_FILE), std::make_pair(1, 0));

    tree->SelectItem(Row(tree, "only.txt"));
    EXPECT_EQ(State(ID_OPTIONS_MARK).first, 1);
    Command(ID_OPTIONS_MARK);
    EXPECT_EQ(State(ID_OPTIONS_HIDE_MARKED).first, 1);
    EXPECT_EQ(State(ID_OPTIONS_RESET_MARKED).first, 1);
    EXPECT_EQ(State(ID_OPTIONS_SHOW_HIDDEN).first, 0);
    Command(ID_OPTIONS_HIDE_MARKED);
    std::vector<std::string> rest = all;
    std::erase(rest, "only.txt");
    EXPECT_EQ(Names(tree), rest);
    EXPECT_EQ(Names(f->View<vdFolderView>().FolderTree(2)).size(), rest.size());
    EXPECT_EQ(State(ID_OPTIONS_SHOW_HIDDEN).first, 1);
    Command(ID_OPTIONS_SHOW_HIDDEN);
    EXPECT_EQ(Names(tree), all);

    // Hide same files: checked, the identical row leaves, and a second time brings it back.
    Command(ID_OPTIONS_HIDE_SAME_FILE);
    EXPECT_EQ(State(ID_OPTIONS_HIDE_SAME_FILE), std::make_pair(1, 1));
    std::vector<std::string> differing = all;
    std::erase(differing, "same.txt");
    EXPECT_EQ(Names(tree), differing);
    Command(ID_OPTIONS_HIDE_SAME_FILE);
    EXPECT_EQ(State(ID_OPTIONS_HIDE_SAME_FILE), std::make_pair(1, 0));
    EXPECT_EQ(Names(tree), all);
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

// The status bar's note of hidden rows belongs to the folder session on top: another tab shows none, coming back
// shows it again.
TEST_F(FolderRowCommands, TheHiddenRowsNoteFollowsTheSessionOnTop)
{
    const std::string a = Tree("a", {{"same.txt", "1"}, {"only.txt", "x"}});
    const std::string b = Tree("b", {{"same.txt", "1"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    tree->SelectItem(Row(tree, "only.txt"));
    Command(ID_OPTIONS_MARK);
    Command(ID_OPTIONS_HIDE_MARKED);
    wxStatusBar* bar = frame_->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetStatusText(1), "Files or Folders Hidden: 1");

    wxAuiNotebook* book = frame_->GetNotebook();
    const int first = book->GetPageIndex(book->GetCurrentPage());
    ASSERT_NE(NewSession(ID_SESSION_NEW_SESSION_FOLDER), nullptr);
    Pump();
    EXPECT_TRUE(bar->GetStatusText(1).empty()) << "the new session hid nothing";
    book->SetSelection(static_cast<size_t>(first));
    Pump();
    EXPECT_EQ(bar->GetStatusText(1), "Files or Folders Hidden: 1");
}

} // namespace
} // namespace vdtest
