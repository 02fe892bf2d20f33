// The path box: a long path is shown with "(...)/" in place of middle folders while the full path is what the
// box gives back; the shown form follows the box's width and the focus; the box never asks for a path's width.
// Its keys, clicks and focus changes reach its session; the code-page role shows the pane's encoding.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "foundation/services/AppServices.h"
#include "support/PumpUntil.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/PathComboSession.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// At 95 characters it is wider than the box in the fixture's 360 pixel frame, so it gets
// shortened. Tests also count on it starting with "/home/" and ending with "/file.txt", the parts
// that stay visible.
const wxString kLong = "/home/someone/projects/a-long-folder-name/another-long-folder/and-one-more/src/widgets/file.txt";
// The fixture's finder answers to this id alone, so a box made with another id would have no
// session.
constexpr int kSessionId = 7;

// What the box told its session.
class FakeSession : public vdxPathComboSession {
public:
    // The pane number goes into the record, so a test sees which box spoke: the fixture's box is
    // made with frame number 2 and its Enter reads "enter 2".
    void EnterInPathCombo(int pane, wxKeyEvent&) override { calls.push_back("enter " + std::to_string(pane)); }
    void TabInPathCombo(int pane) override { calls.push_back("tab " + std::to_string(pane)); }
    void PathComboTextChanged(int pane, const wxString& text) override
    {
        calls.push_back("text " + std::to_string(pane) + " " + text.utf8_string());
    }
    void PathComboFocusLost(int pane, bool bForce) override
    {
        // The suffix tells the two kinds of loss apart: "lost 2" for a plain one, "lost 2 forced"
        // when bForce is set.
        calls.push_back("lost " + std::to_string(pane) + (bForce ? " forced" : ""));
    }
    bool ShowsAlias() const override { return alias; }
    bool IsPaneFileSet(int pane) const override { return pane == filePane; }

    std::vector<std::string> calls;
    bool alias = false;
    // No box here is made for pane 0, so no pane counts as having a file until a test sets this to
    // the number of a box's pane.
    int filePane = 0;
};

class PathBox : public testing::Test {
protected:
    PathBox()
    {
        // The finder reads sessionExists_ on each call, so a test can take the session away or
        // bring it back under a living box. It captures this, which is why the destructor has to
        // uninstall it.
        InstallPathComboSessionFinder([this](int id) -> vdxPathComboSession* {
            return id == kSessionId && sessionExists_ ? &session_ : nullptr;
        });
        frame_ = new wxFrame(nullptr, wxID_ANY, "path box", wxPoint(20, 20), wxSize(360, 80));
        // The frame is the parent and deletes the box with itself, so box_ is a plain pointer with
        // no delete of its own.
        box_ = new vdxComboBox(kSessionId, frame_, vdxComboBox::kPathComboId, korta_util::TEXT_COMBO, 2,
                               wxDefaultSize, 0);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(box_, 1, wxALIGN_CENTER_VERTICAL);
        frame_->SetSizer(sizer);
        frame_->Show();
        frame_->Layout();
        // Sizes and first paints arrive as events. Without this wait a test could set its path
        // before the box has the width that decides whether the path is shortened.
        Settle();
    }
    // Destroy only schedules the frame's deletion, so the event rounds after it let the box go
    // while its finder still works. The finder is cleared last, and session_ as a member outlives
    // all of this.
    ~PathBox() override
    {
        frame_->Destroy();
        Settle();
        InstallPathComboSessionFinder(nullptr);
    }

    // Several rounds are run because handling one event can queue another. It waits for no
    // condition, so it suits checks that nothing has changed; a change that is expected is awaited
    // with PumpUntil instead.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
        }
    }
    // Hands the box a made-up focus event and returns once its handlers have run. The keyboard
    // focus itself does not move, so a test can check the value on the next line, whatever window
    // is active on the desktop.
    void Focus(wxEventType type)
    {
        wxFocusEvent event(type, box_->GetId());
        event.SetEventObject(box_);
        box_->GetEventHandler()->ProcessEvent(event);
    }

    // Gives the box the keyboard focus, as a click or Tab would.
    static bool RealFocus(wxWindow* box)
    {
        box->SetFocus();
        // The focus may arrive some events after SetFocus, and it may land on the text field
        // inside the combo instead of the combo itself, so a direct child counts as well. The
        // result is false if it does not come in time.
        return vdtest::PumpUntil([box] {
            const wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == box || focus->GetParent() == box);
        });
    }
    bool RealFocus() { return RealFocus(box_); }

    // Starts without calls for each test, as the fixture is built anew, but setup and
    // SetWindowText may add some. Tests therefore clear the list or look at its last entry.
    FakeSession session_;
    bool sessionExists_ = true;
    wxFrame* frame_ = nullptr;
    vdxComboBox* box_ = nullptr;
};

TEST_F(PathBox, ShowsALongPathShortenedAndGivesBackTheFullPath)
{
    struct Case {
        const char* name;
        wxString path;
        bool shortened;
    };
    const Case cases[] = {
        {"a path wider than the box", kLong, true},
        {"a path that fits", "/tmp/a.txt", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        // One box goes through the cases in order, so each text also has to replace the one
        // before: after the long path, "/tmp/a.txt" must show whole and leave nothing of the old
        // path behind.
        box_->SetWindowText(c.path, c.path, true);
        const wxString shown = box_->GetValue();
        EXPECT_EQ(shown.Contains("(...)/"), c.shortened) << c.name << ": " << shown;
        if (c.shortened) {
            EXPECT_TRUE(shown.EndsWith("/file.txt")) << c.name << ": the file name stays, " << shown;
            EXPECT_TRUE(shown.StartsWith("/home/")) << c.name << ": " << shown;
        } else {
            EXPECT_EQ(shown, c.path) << c.name;
        }
        // Holds for each case, shortened or not, and for the empty text: what is shown must not
        // leak into what is given back.
        EXPECT_EQ(box_->GetWindowText(), c.path) << c.name;
    }
}

// Sends a mouse event of the type to the box, as the toolkit does.
void Mouse(wxWindow* box, wxEventType type)
{
    // The event has no position or buttons set, so a handler that behaves differently by where the
    // pointer is sees the default point. ProcessEvent returns after the handlers ran, which lets
    // callers check the result at once.
    wxMouseEvent event(type);
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}

TEST_F(PathBox, ThePointerOverTheBoxReadsTheWholePathInItsTooltip)
{
    const auto hover = [this] {
        // The tooltip is read after a motion event because the motion is what brings it up to
        // date.
        Mouse(box_, wxEVT_MOTION);
        return box_->GetToolTipText();
    };
    box_->SetWindowText(kLong, kLong, true);
    ASSERT_TRUE(box_->GetValue().Contains("(...)/"));
    EXPECT_EQ(hover(), kLong);
    // ChangeValue replaces the text without a text event, so the box has to find out by itself
    // that its text no longer stands for the kept path.
    box_->ChangeValue("/typed/path.txt");
    EXPECT_EQ(hover(), "/typed/path.txt");

    // A session that shows titles: the tooltip reads what the box shows.
    box_->SetWindowText(kLong, kLong, true);
    session_.alias = true;
    EXPECT_EQ(hover(), box_->GetValue());
    // Without its session the box leaves its tooltip alone.
    session_.alias = false;
    sessionExists_ = false;
    // The last hover left the shortened text in the tooltip. With alias off, a box that had its
    // session would now put kLong there, so anything but kLong means the motion was passed over.
    EXPECT_NE(hover(), kLong);
}

TEST_F(PathBox, TypedOrPickedTextIsWhatTheBoxGivesBack)
{
    box_->SetWindowText(kLong, kLong, true);
    box_->ChangeValue("/typed/path.txt");
    EXPECT_EQ(box_->GetWindowText(), "/typed/path.txt");

    // A shown form is not a path: the kept path stays.
    box_->SetWindowText(kLong, kLong, true);
    // The "(...)" part marks the text as a shown form. If it were taken as a path, the real
    // folders in the middle would be lost for good.
    box_->SetWindowText("/home/(...)/file.txt", "/home/(...)/file.txt", true);
    EXPECT_EQ(box_->GetWindowText(), kLong);

    box_->Append("/picked/other.txt");
    // The list was empty, so the appended path is item 0. Its text must win over kLong, which was
    // the kept path until now.
    box_->SetSelection(0);
    EXPECT_EQ(box_->GetWindowText(), "/picked/other.txt");
}

TEST_F(PathBox, TheFocusShowsTheFullPathAndLeavingShortensAgain)
{
    box_->SetWindowText(kLong, kLong, true);
    const wxString shortened = box_->GetValue();
    ASSERT_NE(shortened, kLong);
    Focus(wxEVT_SET_FOCUS);
    EXPECT_EQ(box_->GetValue(), kLong) << "being edited, the whole path shows";
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_EQ(box_->GetValue(), shortened);
    EXPECT_EQ(box_->GetWindowText(), kLong);

    // A path typed while the box had the focus becomes its path, shown shortened as well.
    const wxString typed = kLong + "/../other-folder/second-file.txt";
    Focus(wxEVT_SET_FOCUS);
    // The text changes between the two focus events, so leaving the box has to read the field
    // first and shorten that, not put back the form made from kLong.
    box_->ChangeValue(typed);
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(box_->GetValue().Contains("(...)/")) << box_->GetValue();
    EXPECT_EQ(box_->GetWindowText(), typed);
}

TEST_F(PathBox, TheShownFormFollowsTheWidth)
{
    box_->SetWindowText(kLong, kLong, true);
    const wxString narrow = box_->GetValue();
    frame_->SetSize(wxSize(1000, 80));
    frame_->Layout();
    // The new size reaches the box through events, so the test waits for the text to differ from
    // the narrow form. The longer text that follows may still be shortened; only the gain in
    // length is required.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return box_->GetValue() != narrow; }, std::chrono::seconds(5)));
    EXPECT_GT(box_->GetValue().length(), narrow.length());
    EXPECT_EQ(box_->GetWindowText(), kLong);
    // Typed text is left as it is when the box is resized.
    box_->ChangeValue("/typed");
    frame_->SetSize(wxSize(300, 80));
    frame_->Layout();
    // Nothing is expected to happen here, so there is no condition to wait for; the resize just
    // gets its chance to overwrite the typed text.
    Settle();
    EXPECT_EQ(box_->GetValue(), "/typed");
}

// A listed name's bytes that are not UTF-8 and its control characters show escaped, as the box's own text does,
// however the box is sized; the entry still gives back the path with the bytes it has.
TEST_F(PathBox, ListedPathsShowBytesThatAreNoUtf8Escaped)
{
    // A byte that is no UTF-8 travels inside the string as a special code point whose low byte is
    // the byte itself: 0xDCE9 is shown as \xE9, and 0x1000FF in the next name as \xFF. Both forms
    // have to be recognised.
    const wxString shortOne(L"/d/caf\xDCE9.txt");
    const wxString longOne = kLong.BeforeLast('/') + wxString(L"/n\x1000FF.txt");
    const wxString twoLines(L"/d/two\nlines.txt");
    ASSERT_GE(box_->InsertStringNew(-1, shortOne, true), 0);
    ASSERT_GE(box_->InsertStringNew(-1, longOne, true), 0);
    ASSERT_GE(box_->InsertStringNew(-1, twoLines, true), 0);
    // Runs once in the narrow box and again after the widening, so the labels and the kept paths
    // are held to the same rules after relabelling.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        wxString label, kept;
        box_->GetLBText(0, label);
        EXPECT_EQ(label, "/d/caf\\xE9.txt");
        box_->GetLBText(1, label);
        // Only the end is compared, since how much of the middle is left out depends on the width.
        EXPECT_TRUE(label.EndsWith("/n\\xFF.txt")) << label;
        box_->VDxGetLBtext(0, kept);
        EXPECT_EQ(kept, shortOne);
        box_->VDxGetLBtext(1, kept);
        EXPECT_EQ(kept, longOne);
        box_->GetLBText(2, label);
        EXPECT_EQ(label, "/d/two\\nlines.txt");
        box_->VDxGetLBtext(2, kept);
        EXPECT_EQ(kept, twoLines);
        box_->SetWindowText(twoLines, twoLines, false);
        // At this point label still holds the text read from item 2, so the box's own text is
        // compared with the list's form of the same path.
        EXPECT_EQ(box_->GetValue(), label) << "the box shows its own text as the list does";
    };
    check("listed");
    wxString before;
    box_->GetLBText(1, before);
    frame_->SetSize(wxSize(1000, 80));
    frame_->Layout();
    // Item 1 is the one to watch: it is the only label long enough to change with the width.
    ASSERT_TRUE(vdtest::PumpUntil(
        [&] {
            wxString now;
            box_->GetLBText(1, now);
            return now != before;
        },
        std::chrono::seconds(5)));
    check("relabelled for a wider box");
}

TEST_F(PathBox, AsksForLittleWidthWhateverItsPaths)
{
    // Taken before there are any paths, as the measure for the later size.
    const int empty = box_->GetBestSize().x;
    box_->Append(kLong + kLong + kLong);
    box_->SetWindowText(kLong, kLong, true);
    // The toolkit caches the best size. Without dropping it, the second reading could just repeat
    // the empty box's width and the check would prove nothing.
    box_->InvalidateBestSize();
    EXPECT_LE(box_->GetBestSize().x, std::max(empty, 200)) << "a long path must not widen what holds the box";
}

TEST_F(PathBox, TheForbiddenItemIsNeverLeftSelected)
{
    // Gives indexes 0 to 3, with the "----" line at 2 as the item that must not stay selected.
    for (const char* label : {"/a", "/b", "----", "/c"})
        ASSERT_GE(box_->InsertStringNew(-1, label, true), 0);
    box_->SetForbiddenItem(2);
    // The rows run in order on one box, each starting from the selection the row before left.
    // Asking for 2 while 1 is selected returns 1, the selection that stays, whereas an index out
    // of range such as 4 or -7 returns -1 though the selection stays too. Asking for -1 is valid
    // and clears it.
    struct Case {
        int asked;
        int returned;
        int selected;
        const char* text;
    } cases[] = {
        {1, 1, 1, "/b"},
        {2, 1, 1, "/b"}, // the forbidden item: the selection stays
        {4, -1, 1, "/b"}, // past the end: the selection stays
        {-1, -1, -1, ""},
        {3, 3, 3, "/c"},
        {-7, -1, 3, "/c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(box_->SetCurSelNew(c.asked), c.returned);
        EXPECT_EQ(box_->GetSelection(), c.selected);
        // Filled beforehand to show that the text is emptied, not left alone, when nothing is
        // selected.
        wxString text = "old";
        EXPECT_EQ(box_->GetSelectedText(text), c.selected >= 0);
        EXPECT_EQ(text, c.text);
    }

    // The user picks the forbidden item: the last selection made comes back.
    box_->SetCurSelNew(0);
    EXPECT_TRUE(box_->TestSelection());
    // SetSelection goes past the check in SetCurSelNew, as a pick by the user does, so the
    // forbidden item really is selected until TestSelection puts item 0 back.
    box_->SetSelection(2);
    EXPECT_FALSE(box_->TestSelection());
    EXPECT_EQ(box_->GetSelection(), 0);
    // ... or none when that item is gone.
    box_->SetCurSelNew(3);
    // Leaves items 0 to 2, so the remembered index 3 points past the end. TestSelection must then
    // clear the selection instead of going back to it.
    box_->Delete(3);
    box_->SetSelection(2);
    EXPECT_FALSE(box_->TestSelection());
    EXPECT_EQ(box_->GetSelection(), wxNOT_FOUND);
    // Without a forbidden item any pick stands.
    box_->SetForbiddenItem(-1);
    box_->SetSelection(2);
    EXPECT_TRUE(box_->TestSelection());
    EXPECT_EQ(box_->GetSelection(), 2);
}

TEST_F(PathBox, SelectAllTakesTheWholeKeptPathAndCutTakesItAway)
{
    box_->SetWindowText(kLong, kLong, true);
    ASSERT_NE(box_->GetValue(), kLong) << "shown shortened";
    // Selecting works on the text in the field, so the full path has to be up first; in the
    // shortened form there would be fewer than 95 characters to take.
    Focus(wxEVT_SET_FOCUS);
    ASSERT_EQ(box_->GetValue(), kLong);
    box_->VDxCmbbx_SelectAll();
    long from = -1;
    long to = -1;
    box_->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(kLong.length()));
    box_->VDxCmbbx_Cut();
    EXPECT_TRUE(box_->GetValue().empty());
}

TEST_F(PathBox, IsMadeForItsPaneWithADropTargetOfItsOwn)
{
    EXPECT_EQ(box_->GetCmbbxId(), vdxComboBox::kPathComboId);
    EXPECT_EQ(box_->GetFrameNum(), 2);
    EXPECT_EQ(box_->GetTargetType(), korta_util::TEXT_COMBO);
    ASSERT_NE(box_->GetCmbDropTarget(), nullptr);
    // The window must hold the very object the box hands out, or drops would go to a target with
    // another pane or type.
    EXPECT_EQ(box_->GetDropTarget(), box_->GetCmbDropTarget());
    EXPECT_EQ(box_->GetCmbDropTarget()->GetFrameNum(), 2);
    EXPECT_EQ(box_->GetCmbDropTarget()->GetTargetType(), korta_util::TEXT_COMBO);
}

TEST_F(PathBox, ItemsAreReadRemovedAndFoundByIndexAndLabel)
{
    for (const wxString& path : {wxString("/a/One.txt"), kLong, wxString("/c/three.txt")})
        ASSERT_GE(box_->InsertStringNew(-1, path, true), 0);
    // An index without an item leaves the caller's string untouched, unlike GetSelectedText, which
    // empties it.
    wxString label = "unchanged";
    box_->GetLBText(3, label);
    EXPECT_EQ(label, "unchanged") << "no item 3";
    box_->GetLBText(-1, label);
    EXPECT_EQ(label, "unchanged");
    box_->GetLBText(0, label);
    EXPECT_EQ(label, "/a/One.txt");

    // The search ignores case but wants the whole label: "/A/ONE.TXT" finds item 0, while
    // "/c/three" does not find "/c/three.txt". A null text finds nothing, hence the pointer type.
    struct Find {
        const wchar_t* text;
        int index;
    } finds[] = {{L"/A/ONE.TXT", 0}, {L"/c/three.txt", 2}, {L"/c/three", -1}, {nullptr, -1}};
    for (const Find& f : finds)
        EXPECT_EQ(box_->FindString(-1, f.text), f.index) << (f.text ? wxString(f.text) : wxString("null"));

    // DeleteString returns the number of items left, or -1 for an index without an item, with the
    // list unchanged. Here 3 is one past the last item; the later removal of item 0 returns 2.
    EXPECT_EQ(box_->DeleteString(3), -1);
    EXPECT_EQ(box_->DeleteString(-1), -1);
    EXPECT_EQ(box_->GetCount(), 3u);
    // Item 1 keeps the long path behind its shortened label; removing item 0 moves it up, path and all.
    EXPECT_EQ(box_->DeleteString(0), 2);
    wxString full;
    box_->VDxGetLBtext(0, full);
    EXPECT_EQ(full, kLong);
    box_->VDxGetLBtext(1, full);
    EXPECT_EQ(full, "/c/three.txt");
}

TEST_F(PathBox, KeysInTheBoxEditItsPathOrGoToTheSession)
{
    // Short enough to show whole, so the text compared below is the path itself and no shortening
    // comes between.
    const wxString path = "/tmp/some/file.txt";
    box_->SetWindowText(path, path, true);
    // The simulator sends keys to whichever window has the keyboard focus, so a made-up focus
    // event would not do here.
    ASSERT_TRUE(RealFocus());
    EXPECT_FALSE(box_->IsEdited());
    wxUIActionSimulator keys;
    long from = -1;
    long to = -1;

    // Control+A takes the whole path, Control+C copies it.
    box_->SetInsertionPointEnd();
    keys.Char('a', wxMOD_CONTROL);
    ASSERT_TRUE(vdtest::PumpUntil([&] {
        box_->GetSelection(&from, &to);
        return to > from;
    }));
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(path.length()));
    // Control+A alone already marks the box as edited, though the text is still the same.
    EXPECT_TRUE(box_->IsEdited());
    if (wxTheClipboard->Open()) {
        // Puts a different text there first, so that finding the path later proves Control+C
        // copied it. The clipboard takes ownership of the data object.
        wxTheClipboard->SetData(new wxTextDataObject("before"));
        wxTheClipboard->Close();
    }
    keys.Char('c', wxMOD_CONTROL);
    // Opens and closes the clipboard on each call, as keeping it open would keep the box from
    // using it. If it cannot be opened the result is empty, and the waiting loop simply asks
    // again.
    const auto clipboard = [] {
        wxTextDataObject text;
        if (wxTheClipboard->Open()) {
            wxTheClipboard->GetData(text);
            wxTheClipboard->Close();
        }
        return text.GetText();
    };
    EXPECT_TRUE(vdtest::PumpUntil([&] { return clipboard() == path; }, std::chrono::seconds(5))) << clipboard();

    // Control+X takes it away, Control+V brings it back.
    keys.Char('x', wxMOD_CONTROL);
    EXPECT_TRUE(vdtest::PumpUntil([&] { return box_->GetValue().empty(); }, std::chrono::seconds(5)));
    keys.Char('v', wxMOD_CONTROL);
    EXPECT_TRUE(vdtest::PumpUntil([&] { return box_->GetValue() == path; }, std::chrono::seconds(5)))
        << box_->GetValue();

    // Enter and Tab are the session's.
    session_.calls.clear();
    keys.Char(WXK_RETURN);
    keys.Char(WXK_TAB);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return session_.calls.size() >= 2; }, std::chrono::seconds(5)));
    EXPECT_EQ(session_.calls[0], "enter 2");
    EXPECT_EQ(session_.calls[1], "tab 2");
}

TEST_F(PathBox, ABoxThatIsNoPathBoxTakesNoPastedText)
{
    // It has the path box's id and session but the type TEXT_LIST, so it is the type that makes
    // the box refuse the paste.
    auto* list = new vdxComboBox(kSessionId, frame_, vdxComboBox::kPathComboId, korta_util::TEXT_LIST, 1,
                                 wxSize(200, -1), 0);
    frame_->GetSizer()->Add(list, 1);
    frame_->Layout();
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject("/pasted"));
        wxTheClipboard->Close();
    }
    ASSERT_TRUE(RealFocus(list));
    wxUIActionSimulator keys;
    keys.Char('v', wxMOD_CONTROL);
    // A refused paste leaves nothing to wait for, so a typed letter follows it. Keys are handled
    // in order: once "z" is there the paste has been dealt with, and had it been taken the text
    // would not be "z" alone.
    keys.Char('z');
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !list->GetValue().empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(list->GetValue(), "z") << "the paste was refused, the typing taken";
    EXPECT_TRUE(list->IsEdited());
}

TEST_F(PathBox, WithoutItsSessionKeysAreTheToolkitsAndEnterGoesNowhere)
{
    // Set before the box gets the focus, so the focus event finds no session either.
    sessionExists_ = false;
    ASSERT_TRUE(RealFocus());
    wxUIActionSimulator keys;
    keys.Char('q');
    keys.Char(WXK_RETURN);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return box_->GetValue() == "q"; }, std::chrono::seconds(5)));
    // The wait above ends with the "q"; these rounds give the Enter behind it time to be handled
    // before the calls are checked.
    Settle();
    EXPECT_TRUE(session_.calls.empty());
    // The typed letter is in the box, yet the mark is not set: unlike with a session, the key went
    // straight to the toolkit.
    EXPECT_FALSE(box_->IsEdited());
}

TEST_F(PathBox, TheFirstClickPutsTheFullPathUpForEditingOnce)
{
    box_->SetWindowText(kLong, kLong, true);
    const wxString shortened = box_->GetValue();
    ASSERT_NE(shortened, kLong);

    // With titles shown, the click goes by the shown text and changes nothing.
    session_.alias = true;
    Mouse(box_, wxEVT_LEFT_DOWN);
    EXPECT_EQ(box_->GetValue(), shortened);
    // The click must not use up the first click either, since the next one, with alias off, still
    // has to put the path up.
    EXPECT_FALSE(box_->IsEditingStarted());

    session_.alias = false;
    session_.calls.clear();
    // No focus event goes with it, so the full path can only have come from the click.
    Mouse(box_, wxEVT_LEFT_DOWN);
    EXPECT_EQ(box_->GetValue(), kLong);
    EXPECT_TRUE(box_->IsEditingStarted());
    ASSERT_FALSE(session_.calls.empty()) << "the full path is set as a text change";
    EXPECT_EQ(session_.calls.back(), "text 2 " + kLong.utf8_string());

    // A second click while editing leaves the text as it is.
    box_->SetWindowText(kLong, kLong, true);
    ASSERT_EQ(box_->GetValue(), shortened);
    Mouse(box_, wxEVT_LEFT_DOWN);
    EXPECT_EQ(box_->GetValue(), shortened);

    // Leaving the box ends the editing and tells the session; the next first click takes the path again.
    session_.calls.clear();
    box_->KillFocusWrapper(true);
    EXPECT_FALSE(box_->IsEditingStarted());
    // The whole list is compared, so the loss must be told exactly once and without a text change
    // beside it.
    EXPECT_EQ(session_.calls, (std::vector<std::string>{"lost 2 forced"}));
    Mouse(box_, wxEVT_LEFT_DOWN);
    EXPECT_EQ(box_->GetValue(), kLong);
}

TEST_F(PathBox, ARealClickIntoAShortenedPathShowsItWhole)
{
    box_->SetWindowText(kLong, kLong, true);
    ASSERT_NE(box_->GetValue(), kLong);
    wxUIActionSimulator mouse;
    // One box height in from the left and half a height down lies in the text, well away from the
    // drop-down button at the other end. The simulator works in screen coordinates, hence the
    // conversion.
    const wxPoint inText = box_->ClientToScreen(wxPoint(box_->GetSize().y, box_->GetSize().y / 2));
    // MouseClick presses where the pointer is, so it has to be moved first.
    mouse.MouseMove(inText);
    mouse.MouseClick();
    // The focus comes with the click and puts the whole path up, whichever of the two the toolkit reports first.
    ASSERT_TRUE(vdtest::PumpUntil([this] { return box_->GetValue() == kLong; }, std::chrono::seconds(5)));
    EXPECT_EQ(box_->GetWindowText(), kLong);
}

TEST_F(PathBox, RightClicksAndDoubleClicksAreNoted)
{
    EXPECT_FALSE(box_->HasContextMenu());
    Mouse(box_, wxEVT_RIGHT_DOWN);
    EXPECT_TRUE(box_->HasContextMenu());
    // The mark stays set after a right click until it is reset here.
    box_->ResetContextMenu();
    EXPECT_FALSE(box_->HasContextMenu());

    box_->ChangeValue("/some/path.txt");
    // The caret is put inside "some" so that the range from 0 to 14 shows the double click takes
    // the whole text, not just the word at the caret.
    box_->SetInsertionPoint(3);
    Mouse(box_, wxEVT_LEFT_DCLICK);
    long from = -1;
    long to = -1;
    box_->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(wxString("/some/path.txt").length()));
}

TEST_F(PathBox, OnlyThePathBoxReportsTextChangesAndFocusLoss)
{
    // Unlike ChangeValue, SetValue sends a text event, and that is what reaches the session.
    box_->SetValue("/typed");
    ASSERT_FALSE(session_.calls.empty());
    EXPECT_EQ(session_.calls.back(), "text 2 /typed");
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_EQ(session_.calls.back(), "lost 2");

    // Shares the session and the pane number with the path box, so its silence below can only come
    // from its role.
    auto* codePage = new vdxComboBox(kSessionId, frame_, vdxComboBox::kCodePageComboId, korta_util::TEXT_COMBO, 2,
                                     wxDefaultSize, wxCB_READONLY);
    // Emptied after the combo is made, so only the changes and the focus loss that follow count.
    session_.calls.clear();
    codePage->Append("UTF-8");
    codePage->SetSelection(0);
    codePage->SetValue("UTF-8");
    wxFocusEvent lost(wxEVT_KILL_FOCUS, codePage->GetId());
    lost.SetEventObject(codePage);
    codePage->GetEventHandler()->ProcessEvent(lost);
    EXPECT_TRUE(session_.calls.empty());
}

TEST_F(PathBox, TheCodePageComboShowsTheEncodingOfAPaneWithAFile)
{
    vd::AppServices* before = vd::GetAppServices();
    vd::AppServices services;
    vd::InstallAppServices(&services);
    const std::vector<stEncodingData> encodings = services.GetEncodings();
    ASSERT_FALSE(encodings.empty());
    korta_util::CVD_CPData known;
    // Taken from the services' own list, so the test does not depend on which encodings there are.
    // Only the number is filled in: the combo has to look up the name itself, and named holds the
    // name it should find.
    known.uiCodePage_ = static_cast<unsigned>(encodings.back().uiCodePage_);
    korta_util::CVD_CPData named = known;
    ASSERT_TRUE(services.GetCodePageName(named));
    ASSERT_FALSE(named.wsCodePageName_.empty());

    auto* codePage = new vdxComboBox(kSessionId, frame_, vdxComboBox::kCodePageComboId, korta_util::TEXT_COMBO, 2,
                                     wxDefaultSize, wxCB_READONLY);
    struct Case {
        const char* name;
        int filePane;
        // The order matters, as one combo serves both rows: the second must also empty the list
        // and the tooltip that the first one filled.
        bool shown;
    } cases[] = {{"the pane has a file", 2, true}, {"the pane has none", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session_.filePane = c.filePane;
        codePage->SetCodePage(known);
        // The code page is kept even when the pane has no file and nothing is shown.
        EXPECT_EQ(codePage->GetCodePage().uiCodePage_, known.uiCodePage_);
        EXPECT_EQ(codePage->IsEnabled(), c.shown);
        if (c.shown) {
            ASSERT_EQ(codePage->GetCount(), 1u);
            EXPECT_EQ(codePage->GetString(0), wxString(named.wsCodePageName_));
            EXPECT_EQ(codePage->GetSelection(), 0);
            EXPECT_EQ(codePage->GetToolTipText(), wxString(named.wsCodePageName_));
            // The motion handler that puts a path in the path box's tooltip must leave the
            // encoding's name here.
            Mouse(codePage, wxEVT_MOTION);
            EXPECT_EQ(codePage->GetToolTipText(), wxString(named.wsCodePageName_)) << "the pointer reads the name";
        } else {
            EXPECT_EQ(codePage->GetCount(), 0u);
            EXPECT_EQ(codePage->GetToolTipText(), wxString());
        }
    }
    // A code page the encodings list does not know leaves the combo as it was.
    session_.filePane = 2;
    // The last row left the combo empty, so the known name is put back first; otherwise there
    // would be nothing for the unknown code page to leave in place.
    codePage->SetCodePage(known);
    korta_util::CVD_CPData unknown;
    unknown.uiCodePage_ = 4242424;
    codePage->SetCodePage(unknown);
    ASSERT_EQ(codePage->GetCount(), 1u);
    EXPECT_EQ(codePage->GetString(0), wxString(named.wsCodePageName_));
    vd::InstallAppServices(before);
}

} // namespace
