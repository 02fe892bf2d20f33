// A path typed into a pane's path box and confirmed with Enter: a file loads into the pane and is compared;
// a path that names nothing, or a folder, is refused with its message and the session keeps what it had.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/stattext.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "widgets/ui/FileErrorDialog.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class SessionTypedPath : public SessionPageTest {
protected:
    vdxComboBox* PathBox(int pane) const
    {
        vdMDIChildFrame* f = page_->GetSessionFrame();
        return (pane == 1   ? f->TextView().m_pTxtCompareFrm1
                : pane == 2 ? f->TextView().m_pTxtCompareFrm2
                            : f->TextView().m_pTxtCompareFrm3)
            ->GetFileCombo();
    }
    // Types the text as a user would (the box reports the edit) and presses Enter in the box.
    void TypeAndEnter(int pane, const wxString& text)
    {
        vdxComboBox* box = PathBox(pane);
        box->SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        enter.SetString(text);
        box->GetEventHandler()->ProcessEvent(enter);
        Pump();
    }
    // Tab pressed in the pane's path box.
    void Tab(int pane)
    {
        wxKeyEvent tab(wxEVT_KEY_DOWN);
        tab.m_keyCode = WXK_TAB;
        tab.SetEventObject(PathBox(pane));
        PathBox(pane)->GetEventHandler()->ProcessEvent(tab);
        Pump();
    }
    static bool HasFocus(const wxWindow* w)
    {
        const wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == w || focus->GetParent() == w);
    }
    bool Focus(int pane)
    {
        PathBox(pane)->SetFocus();
        return PumpUntil([&] { return HasFocus(PathBox(pane)); });
    }
    // The go tool's bar that is on screen.
    wxWindow* GoTool() const
    {
        vdMDIChildFrame* f = page_->GetSessionFrame();
        return f->TextView().m_toolbarGoButtonTMS1->IsShownOnScreen() ? f->TextView().m_toolbarGoButtonTMS1
                                                                      : f->TextView().m_toolbarGoButtonTMS2;
    }
    const vdSessionDetails& Record() const { return *page_->GetSessionFrame()->GetSessionDetails(); }
    static std::wstring W(const std::string& s) { return wxString::FromUTF8(s).ToStdWstring(); }

    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionTypedPath, AFileLoadsAndComparesAndABadPathChangesNothing)
{
    const std::string right = Write("right.txt", "same\nright\n");
    const std::string other = Write("other.txt", "same\nother\n");
    const std::string third = Write("third.txt", "same\nthird\n");
    wxFileName::Mkdir(wxString::FromUTF8((dir_.path() / "folder").string()));
    const std::string folder = (dir_.path() / "folder").string();
    const std::string upper = (dir_.path() / "RIGHT.TXT").string();

    struct Case {
        const char* name;
        std::string typed;
        std::string loaded; // pane 2's file afterwards
        std::string box;    // what its path box shows
        const char* line;   // its second line as compared
        int notices;        // file error notices shown
        const wchar_t* warning;
    };
    const wchar_t* folderWarning = L"Warning: You are trying to load a folder into a non-Folder mode session. "
                                   L"\nPlease change session's mode first.";
    const Case cases[] = {
        {"an existing file", other, other, other, "other", 0, nullptr},
        {"a file with a slash after it", third + "/", third, third, "third", 0, nullptr},
        // A name in another letter case is the same input: nothing is read again.
        {"the loaded name in capitals", upper, right, right, "right", 0, nullptr},
        // Refused: the box goes back to the pane's file.
        {"a path that names nothing", (dir_.path() / "missing.txt").string(), right, right, "right", 1, nullptr},
        {"a folder", folder, right, right, "right", 0, folderWarning},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own session, known by its first file.
        const std::string left = Write("left" + std::to_string(++n) + ".txt", "same\nleft\n");
        CTextModes* tm = OpenCompared({left, right}, page_);
        ASSERT_NE(tm, nullptr);
        const int blocksBefore = Record().m_nNumBlocks;
        RecordingPrompt prompt(wxID_OK);
        bool noticeNamesPath = false;
        ModalAnswers notices(wxID_OK, [&](wxDialog* d) {
            auto* notice = dynamic_cast<vdxFileErrorDialog*>(d);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->GetTitle(), "Veldane Error!");
            EXPECT_EQ(notice->FirstLine(), "Cannot open file:");
            noticeNamesPath = ShowsText(notice, wxString::FromUTF8(c.typed));
        });
        TypeAndEnter(2, wxString::FromUTF8(c.typed));
        ASSERT_TRUE(WaitForCompare(page_));

        EXPECT_EQ(Record().GetFileName(2), W(c.loaded));
        EXPECT_EQ(Record().GetFileName(1), W(left)) << "the other pane keeps its file";
        EXPECT_EQ(PathBox(2)->GetWindowText(), wxString::FromUTF8(c.box));
        EXPECT_EQ(StoredLine(*tm, 1, 1), c.line);
        EXPECT_EQ(notices.shown, c.notices);
        EXPECT_EQ(noticeNamesPath, c.notices > 0) << "the notice names the path";
        EXPECT_EQ(prompt.asked, c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_EQ(prompt.message, c.warning);
            EXPECT_EQ(prompt.caption, L"Veldane");
        }
        EXPECT_NE(Record().m_nNumBlocks, 0) << "the panes are compared";
        if (c.loaded == right) {
            EXPECT_EQ(Record().m_nNumBlocks, blocksBefore);
        }
        EXPECT_TRUE(Record().IsFileNameSet(2));
    }
}

TEST_F(SessionTypedPath, TypedPathsFillAnEmptySessionAndCompareIt)
{
    const std::string left = Write("a.txt", "one\ntwo\n");
    const std::string right = Write("b.txt", "one\n2\n");
    StartFrame();
    Command(ID_SESSION_NEW_SESSION_TEXT_MODE);
    page_ = Page(0);
    ASSERT_NE(page_, nullptr);
    vdMDIChildFrame* f = page_->GetSessionFrame();

    TypeAndEnter(1, wxString::FromUTF8(left));
    ASSERT_TRUE(PumpUntil([this] { return !page_->IsInProgress(); }));
    EXPECT_EQ(Record().GetFileName(1), W(left));
    EXPECT_FALSE(f->TextView().m_pTxtCompareFrm1->IsDropHereShown());
    EXPECT_TRUE(f->TextView().m_pTxtCompareFrm2->IsDropHereShown()) << "pane 2 still waits for its file";

    TypeAndEnter(2, wxString::FromUTF8(right));
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Record().GetFileName(2), W(right));
    EXPECT_FALSE(f->TextView().m_pTxtCompareFrm2->IsDropHereShown());
    EXPECT_NE(Record().m_nNumBlocks, 0);
    EXPECT_EQ(StoredLine(*f->GetTextModes(), 1, 1), "2");
    TakeScreenshot("typed-paths-compared");
}

TEST_F(SessionTypedPath, TabGoesPaneByPaneToTheGoTool)
{
    const std::string a = Write("a.txt", "one\n");
    const std::string b = Write("b.txt", "two\n");
    const std::string c = Write("c.txt", "three\n");
    const std::string d = Write("d.txt", "four\n");
    // Each case's session is known by its first file.
    struct Case {
        std::vector<std::string> files;
        std::vector<int> chain; // the panes Tab passes through before the go tool
    } cases[] = {{{a, b}, {1, 2}}, {{d, b, c}, {1, 2, 3}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.files.size());
        ASSERT_NE(OpenCompared(k.files, page_), nullptr);
        ASSERT_TRUE(Focus(1));
        for (size_t i = 0; i + 1 < k.chain.size(); ++i) {
            Tab(k.chain[i]);
            const int next = k.chain[i + 1];
            ASSERT_TRUE(PumpUntil([&] { return HasFocus(PathBox(next)); })) << "to pane " << next;
            EXPECT_EQ(PathBox(next)->GetValue(), wxString::FromUTF8(k.files[static_cast<size_t>(next - 1)]))
                << "the box shows its whole path for editing";
        }
        Tab(k.chain.back());
        EXPECT_TRUE(PumpUntil([&] { return HasFocus(GoTool()); })) << "the last box hands on to the go tool";
        auto* go = dynamic_cast<wxAuiToolBar*>(GoTool());
        ASSERT_NE(go, nullptr);
        ASSERT_NE(go->FindTool(kGoToolId), nullptr);
        EXPECT_NE(go->FindTool(kGoToolId)->GetState() & wxAUI_BUTTON_STATE_HOVER, 0) << "drawn as next to press";
    }
}

TEST_F(SessionTypedPath, TheGoToolTakesThePathInTheFocusedBoxAndTypingReadiesIt)
{
    const std::string left = Write("left.txt", "same\nleft\n");
    const std::string right = Write("right.txt", "same\nright\n");
    const std::string other = Write("other.txt", "same\nother\n");
    ASSERT_NE(OpenCompared({left, right}, page_), nullptr);
    vdMDIChildFrame* f = page_->GetSessionFrame();

    // A path put into the focused box without Enter (and without a text event) is taken by the go tool.
    ASSERT_TRUE(Focus(1));
    PathBox(1)->ChangeValue(wxString::FromUTF8(other));
    wxCommandEvent go(wxEVT_MENU, kGoToolId);
    f->GetEventHandler()->ProcessEvent(go);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Record().GetFileName(1), W(other));
    EXPECT_EQ(StoredLine(*f->GetTextModes(), 0, 1), "other");
    EXPECT_EQ(Record().GetFileName(2), W(right));

    // Typed text becomes the pane's path and readies the go tool; a text holding the shortening marker is a
    // shown form, not a path.
    ASSERT_NE(f->m_iGoButtonState, VD_GO_READY);
    PathBox(2)->SetValue("/somewhere/(...)/typed.txt");
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    EXPECT_EQ(PathBox(2)->GetWindowText(), wxString::FromUTF8(right));
    PathBox(2)->SetValue(wxString::FromUTF8(left));
    EXPECT_EQ(PathBox(2)->GetWindowText(), wxString::FromUTF8(left));
}

TEST_F(SessionTypedPath, TheUndoKeyInAPathBoxTakesNoMergeBack)
{
    const std::string left = Write("left.txt", "same\nleft\nend\n");
    const std::string right = Write("right.txt", "same\nright\nend\n");
    CTextModes* tm = OpenCompared({left, right}, page_);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* f = page_->GetSessionFrame();
    MergeFirst(*tm, 1, true);
    Pump();
    ASSERT_EQ(Held(f, 2, 1), "left");

    // While a path is typed into a focused path box the undo command leaves the merge alone.
    PathBox(2)->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return f->PathBoxes().IsComboFocused(nullptr); }));
    vdxComboBox* focused = nullptr;
    ASSERT_TRUE(f->PathBoxes().IsComboFocused(&focused));
    EXPECT_EQ(focused, PathBox(2));
    PathBox(2)->ChangeValue("/a/path/being/typed");
    Command(ID_MERGE_UNDO);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Held(f, 2, 1), "left");

    // A focused box showing its file's path leaves the command to the merges; the undo compares again.
    PathBox(2)->SetWindowText(wxString::FromUTF8(right), wxString::FromUTF8(right), true);
    ASSERT_TRUE(f->PathBoxes().IsComboFocused(nullptr));
    Command(ID_MERGE_UNDO);
    EXPECT_TRUE(PumpUntil([&] { return Held(f, 2, 1) == "right"; })) << Held(f, 2, 1);
    EXPECT_TRUE(WaitForCompare(page_));
}

} // namespace
} // namespace vdtest
