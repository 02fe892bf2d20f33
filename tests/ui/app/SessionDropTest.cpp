// Files dropped on the program, as the toolkit hands them to the drop targets: on a pane they load into it and
// the session compares once both panes have a file; on the main window they open a new session on them. Empty
// panes show the drop-here panel until they get a file.
#include <gtest/gtest.h>

#include <wx/dnd.h>
#include <wx/filename.h>

#include "app/ui/MainFrameFileLoads.h"
#include "SessionPageFixture.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "widgets/ui/DropTarget.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "support/ModalAnswers.h"
#include "support/MouseWheel.h"
#include "support/NumberedLines.h"
#include "support/Screenshot.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

wxArrayString Names(std::initializer_list<std::string> paths)
{
    wxArrayString names;
    for (const std::string& p : paths)
        names.Add(wxString::FromUTF8(p));
    return names;
}

class SessionDrop : public SessionPageTest {
protected:
    static vdxTextCompareFrm* Pane(vdMDIChildFrame* f, int pane)
    {
        return pane == 1   ? f->TextView().m_pTxtCompareFrm1
               : pane == 2 ? f->TextView().m_pTxtCompareFrm2
                           : f->TextView().m_pTxtCompareFrm3;
    }
    // The drop target of a pane's text, or of its path box.
    static wxFileDropTarget* Target(vdMDIChildFrame* f, int pane, bool pathBox)
    {
        wxWindow* w = pathBox ? static_cast<wxWindow*>(Pane(f, pane)->GetFileCombo()) : Pane(f, pane);
        return dynamic_cast<wxFileDropTarget*>(w->GetDropTarget());
    }
    static bool Drop(wxFileDropTarget* target, const wxArrayString& names)
    {
        const bool taken = target->OnDropFiles(20, 20, names);
        Pump();
        return taken;
    }
    static std::wstring W(const std::string& s) { return wxString::FromUTF8(s).ToStdWstring(); }
};

TEST_F(SessionDrop, EmptyPanesShowTheDropHerePanelUntilTheyGetAFile)
{
    const std::string file = Write("one.txt", "one\n");
    struct Case {
        const char* name;
        int command;
        int mode;
        bool third; // pane 3 takes a file
    } cases[] = {
        {"two-way", ID_SESSION_NEW_SESSION_TEXT_MODE, 3, false},
        {"three-way", ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = NewSession(c.command);
        ASSERT_NE(f, nullptr);
        for (int pane = 1; pane <= 3; ++pane) {
            const bool shown = pane < 3 || c.third;
            EXPECT_EQ(f->TextView().DropHere().GetBrowserMode(pane), shown ? c.mode : -1) << pane;
            EXPECT_EQ(Pane(f, pane)->IsDropHereShown(), shown) << pane;
        }
        if (c.third)
            TakeScreenshot("drop-here-panels");

        // A file in pane 1 takes its panel away; closing the file brings it back.
        Drop(Target(f, 1, false), Names({file}));
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(file));
        EXPECT_FALSE(Pane(f, 1)->IsDropHereShown());
        EXPECT_EQ(f->TextView().DropHere().GetBrowserMode(1), -1);
        EXPECT_TRUE(Pane(f, 2)->IsDropHereShown());
        f->GetTextModes()->Saving().CloseFile(1, 0, 0, 0, 0, 1);
        Pump();
        EXPECT_TRUE(Pane(f, 1)->IsDropHereShown());
        EXPECT_EQ(f->TextView().DropHere().GetBrowserMode(1), c.mode);

        // With the panels turned off an emptied pane keeps its text view.
        f->UnloadDropHere(1);
        f->TextView().DropHere().SetDropHereEnabled(false);
        f->LoadDropHere(1);
        EXPECT_FALSE(Pane(f, 1)->IsDropHereShown());
        EXPECT_EQ(f->TextView().DropHere().GetBrowserMode(1), -1);
    }
}

TEST_F(SessionDrop, APanelIsMadeOnlyWhenItIsStillWantedOnceTheEventsInHandAreThrough)
{
    auto madePanel = [](vdxTextCompareFrm* pane) -> wxWindow* {
        for (wxWindow* child : pane->GetChildren())
            if (child->GetName() == "DropHere")
                return child;
        return nullptr;
    };
    // A session started with both files named takes its panels away before they would be seen: none is made.
    const std::string a = Write("a.txt", "alpha\nbeta\n");
    const std::string b = Write("b.txt", "alpha\nBETA\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    vdSessionPage* page = Page(0);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* f = page->GetSessionFrame();
    ASSERT_TRUE(WaitForCompare(f));
    for (int pane = 1; pane <= 2; ++pane) {
        EXPECT_FALSE(Pane(f, pane)->IsDropHereShown()) << pane;
        EXPECT_EQ(madePanel(Pane(f, pane)), nullptr) << pane;
        EXPECT_TRUE(f->TextView().GetPaneList(pane)->IsShown()) << pane;
    }

    // Asked for and taken back at once, still nothing; asked for and left, the panel comes and covers the text.
    vdxTextCompareFrm* pane = Pane(f, 2);
    pane->ShowDropHere(true);
    EXPECT_TRUE(pane->IsDropHereShown()) << "wanted from the moment it is asked for";
    pane->ShowDropHere(false);
    Pump();
    EXPECT_EQ(madePanel(pane), nullptr);
    EXPECT_TRUE(f->TextView().GetPaneList(2)->IsShownOnScreen());
    pane->ShowDropHere(true);
    Pump();
    wxWindow* panel = madePanel(pane);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShownOnScreen());
    EXPECT_EQ(panel->GetSize(), pane->GetClientSize());
    EXPECT_FALSE(f->TextView().GetPaneList(2)->IsShownOnScreen());
}

TEST_F(SessionDrop, FilesDroppedOnThePanesLoadAndCompare)
{
    const std::string left = Write("left.txt", "same\nleft\nend\n");
    const std::string right = Write("right.txt", "same\nright\nend\n");
    const std::string spare = Write("spare.txt", "spare\n");
    wxFileName::Mkdir(wxString::FromUTF8((dir_.path() / "folder").string()));
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    RecordingPrompt prompt(wxID_OK);

    ASSERT_TRUE(Drop(Target(f, 1, false), Names({left})));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(left));
    EXPECT_EQ(Pane(f, 1)->GetFileCombo()->GetWindowText(), wxString::FromUTF8(left));
    EXPECT_EQ(f->GetSessionDetails()->m_nNumBlocks, 0) << "one file is not compared";

    // Several files dropped on a pane: it takes the first, its name trimmed, and the session compares.
    ASSERT_TRUE(Drop(Target(f, 2, true), Names({"  " + right + " ", spare})));
    ASSERT_TRUE(WaitForCompare(f));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), W(right));
    EXPECT_EQ(StoredLine(*f->GetTextModes(), 0, 1), "left");
    EXPECT_EQ(StoredLine(*f->GetTextModes(), 1, 1), "right");
    EXPECT_FALSE(Pane(f, 2)->IsDropHereShown());
    EXPECT_EQ(prompt.asked, 0);
    TakeScreenshot("compared-after-drop");

    // A folder, or a path that names nothing, is refused with a warning; the panes keep their files.
    for (const std::string& refused : {(dir_.path() / "folder").string(), (dir_.path() / "gone.txt").string()}) {
        SCOPED_TRACE(refused);
        const int asked = prompt.asked;
        EXPECT_FALSE(Drop(Target(f, 1, false), Names({refused})));
        EXPECT_EQ(prompt.asked, asked + 1);
        EXPECT_EQ(prompt.message, L"Warning: You are trying to load a folder into a non-Folder mode session. "
                                  L"\nPlease change session's mode first.");
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(left));
        EXPECT_EQ(StoredLine(*f->GetTextModes(), 0, 1), "left");
    }
    EXPECT_FALSE(Target(f, 1, false)->OnDropFiles(0, 0, wxArrayString())) << "an empty drop is refused";
}

TEST_F(SessionDrop, AFileDroppedIntoAScrolledCompareLeavesThePanesInStep)
{
    // Equal files but for a few lines, so that the rows side by side are the same line numbers.
    const std::string left = Write("left.txt", NumberedLines(200, 50, ""));
    const std::string right = Write("right.txt", NumberedLines(200, 50, " right"));
    const std::string other = Write("other.txt", NumberedLines(200, 50, " other"));
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Drop(Target(f, 1, false), Names({left})));
    ASSERT_TRUE(Drop(Target(f, 2, false), Names({right})));
    ASSERT_TRUE(WaitForCompare(f));
    CListCtrlText3Ex* lists[] = {f->TextView().GetPaneList(1), f->TextView().GetPaneList(2)};

    for (int pane : {2, 1}) {
        SCOPED_TRACE(pane);
        // Five notches of the wheel down, as the user scrolled before dropping the next file.
        vdtest::Wheel(lists[0], -5);
        ASSERT_GT(lists[0]->GetTopIndex(), 0);
        ASSERT_EQ(lists[0]->GetTopIndex(), lists[1]->GetTopIndex());

        ASSERT_TRUE(Drop(Target(f, pane, false), Names({pane == 2 ? other : right})));
        ASSERT_TRUE(WaitForCompare(f));
        EXPECT_EQ(lists[0]->GetTopIndex(), lists[1]->GetTopIndex()) << "the panes show the same rows side by side";
    }
}

TEST_F(SessionDrop, AFileDroppedOnAPanesCodePageComboLoadsIntoThatPane)
{
    const std::string left = Write("left.txt", "left\n");
    const std::string right = Write("right.txt", "right\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(f, nullptr);
    RecordingPrompt prompt(wxID_OK);
    for (int pane : {2, 1}) {
        SCOPED_TRACE(pane);
        auto* target = dynamic_cast<wxFileDropTarget*>(Pane(f, pane)->GetCodePageCombo()->GetDropTarget());
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(Drop(target, Names({pane == 1 ? left : right})));
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(pane), W(pane == 1 ? left : right));
    }
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(left)) << "each drop went to its own pane";
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(SessionDrop, APathHandedToAPanesListLoadsIntoThatPane)
{
    const std::string file = Write("listed.txt", "listed\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY);
    ASSERT_NE(f, nullptr);
    RecordingPrompt prompt(wxID_OK);
    for (CListCtrlText3Ex* list : {f->TextView().m_pList2, f->TextView().m_pList3}) {
        ASSERT_NE(list, nullptr);
        list->LoadDroppedFile(wxString::FromUTF8(file));
        Pump();
    }
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), W(file));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(3), W(file));
    EXPECT_TRUE(f->GetSessionDetails()->GetFileName(1).empty()) << "only the lists' own panes take the file";
    // A folder is refused as on the pane's frame.
    f->TextView().m_pList1->LoadDroppedFile(wxString::FromUTF8(dir_.path().string()));
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_TRUE(f->GetSessionDetails()->GetFileName(1).empty());
}

TEST_F(SessionDrop, TheMainFrameHandsADropToThePaneOfItsModeAndRefusesWhatNoPaneTakes)
{
    const std::string file = Write("file.txt", "text\n");
    // Session on top, pane and compare mode of the drop; whether it was taken, and the pane that got the file.
    struct Case {
        int session, pane, mode;
        bool taken;
        int loaded;
    } cases[] = {
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 1, 3, true, 1},
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 2, 9, true, 2},
        {ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 3, 4, true, 3},
        // Pane 3 of a two-way session, or asked for as plain text, is no pane to load.
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 3, 4, false, 0},
        {ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 3, 3, false, 0},
        // Folder, binary and table drops on a text session, and a text drop on a folder session.
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 1, 1, false, 0},
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 2, 5, false, 0},
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 1, 8, false, 0},
        {ID_SESSION_NEW_SESSION_FOLDER, 1, 3, false, 0},
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 1, 0, false, 0},
        {ID_SESSION_NEW_SESSION_TEXT_MODE, 2, 10, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.session) + ": " + std::to_string(c.pane) + " in mode " + std::to_string(c.mode));
        vdMDIChildFrame* f = NewSession(c.session);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(frame_->FileLoads().LoadDroppedItem(c.pane, c.mode, wxString::FromUTF8(file)), c.taken);
        Pump();
        for (int pane = 1; pane <= 3; ++pane)
            EXPECT_EQ(f->GetSessionDetails()->GetFileName(pane), pane == c.loaded ? W(file) : std::wstring()) << pane;
    }

    // The pane's own target answers the same: the drag source is told when nothing took the file.
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    auto* pane3 = dynamic_cast<vdxDropTarget*>(Target(f, 3, false));
    ASSERT_NE(pane3, nullptr);
    EXPECT_FALSE(pane3->OnDropFiles(0, 0, Names({file})));
    EXPECT_TRUE(Target(f, 2, false)->OnDropFiles(0, 0, Names({file})));
}

TEST_F(SessionDrop, FilesDroppedOnTheTableSidesLoadThereAndCompare)
{
    const std::string left = Write("left.csv", "id,name\n1,pear\n");
    const std::string right = Write("right.csv", "id,name\n1,plum\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TABLE);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->View<vdTableView>().GetTableFrm1(), nullptr);
    // One on the first side's grid, one on the second side's path box.
    auto* grid = dynamic_cast<wxFileDropTarget*>(f->View<vdTableView>().m_pTable1->GetDropTarget());
    auto* box = dynamic_cast<wxFileDropTarget*>(f->View<vdTableView>().GetTableFrm2()->GetFileCombo()->GetDropTarget());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Drop(grid, Names({left})));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(left));
    EXPECT_FALSE(f->IsCompareRunning()) << "one side alone is not compared";
    ASSERT_TRUE(Drop(box, Names({right})));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), W(right));
    ASSERT_TRUE(PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }));
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 2);
    EXPECT_EQ(f->View<vdTableView>().GetTableFile2(), wxString::FromUTF8(right));
    RecordingPrompt prompt(wxID_OK);
    ModalAnswers notices(wxID_OK);
    EXPECT_FALSE(Drop(grid, Names({(dir_.path() / "gone.csv").string()}))) << "a name that is no file is refused";
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(left)) << "and the side keeps its file";
}

TEST_F(SessionDrop, ASessionComparingGitVersionsRefusesDrops)
{
    const std::string file = Write("file.txt", "text\n");
    StartFrame();
    vdOpenSession* opened = nullptr;
    // Git creation flag 2: a compare of two versions of a file.
    ASSERT_EQ(frame_->NewSessionMode(9, -1, 2, &opened, -1), 1);
    auto* page = dynamic_cast<vdSessionPage*>(opened);
    ASSERT_NE(page, nullptr);
    vdMDIChildFrame* f = page->GetSessionFrame();
    ASSERT_TRUE(f->IsGitVersionMode());
    EXPECT_FALSE(Pane(f, 1)->IsDropHereShown()) << "its panes name their versions themselves";
    EXPECT_EQ(Target(f, 1, false)->OnDragOver(5, 5, wxDragCopy), wxDragNone);
    EXPECT_FALSE(frame_->FileLoads().LoadDroppedItem(1, 9, wxString::FromUTF8(file)));
    EXPECT_TRUE(f->GetSessionDetails()->GetFileName(1).empty());

    // Another session on top takes drops again.
    vdMDIChildFrame* text = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    EXPECT_EQ(Target(text, 1, false)->OnDragOver(5, 5, wxDragCopy), wxDragCopy);
}

TEST_F(SessionDrop, ItemsDroppedOnTheMainWindowOpenASessionComparingThem)
{
    const std::string a = Write("a.txt", "same\nfirst\n");
    const std::string b = Write("b.txt", "same\nsecond\n");
    const std::string c = Write("c.txt", "same\nthird\n");
    const std::string bin = Write("image.raw", std::string("\x89RAW\0\0\x01\0", 8));
    StartFrame();
    const std::unique_ptr<CFileExtensions> list = ReadUserFileExtensions();
    frame_->SetFileExtensions(list.get());
    auto* target = dynamic_cast<wxFileDropTarget*>(frame_->GetDropTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->OnDropFiles(0, 0, wxArrayString()));
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 0u);

    struct Case {
        std::vector<std::string> files;
        int mode;
        bool told; // "Null Character Found"
    } cases[] = {
        {{a, b}, 3, false},
        {{a, b, c}, 4, false},
        // A file with zero bytes makes a binary compare of the first two, and the user is told why.
        {{a, bin, c}, 5, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.files.size());
        RecordingPrompt prompt(wxID_OK);
        const size_t pages = frame_->GetNotebook()->GetPageCount();
        wxArrayString names;
        for (const std::string& f : k.files)
            names.Add(wxString::FromUTF8(f));
        ASSERT_TRUE(target->OnDropFiles(0, 0, names));
        Pump();
        ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), pages + 1);
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        vdMDIChildFrame* f = page->GetSessionFrame();
        EXPECT_EQ(f->GetCompareMode(), k.mode);
        EXPECT_EQ(prompt.asked, k.told ? 1 : 0);
        if (k.told) {
            EXPECT_EQ(prompt.message, L"Null Character Found");
            EXPECT_EQ(prompt.caption, L"Veldane");
            EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(a));
            EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), W(bin));
            EXPECT_EQ(f->GetSessionDetails()->GetFileName(3), std::wstring());
            TakeScreenshot("binary-drop");
            continue;
        }
        ASSERT_TRUE(WaitForCompare(f));
        for (size_t i = 0; i < k.files.size(); ++i)
            EXPECT_EQ(f->GetSessionDetails()->GetFileName(static_cast<int>(i) + 1), W(k.files[i])) << i;
        EXPECT_EQ(StoredLine(*f->GetTextModes(), 0, 1), "first");
    }
    frame_->SetFileExtensions(nullptr);
}

} // namespace
} // namespace vdtest
