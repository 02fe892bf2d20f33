// The encoding of a session's pane shown by name in a drop-down and in a read-only field: empty and disabled
// while the pane has no input or the session is not found, untouched by an encoding the program does not list;
// the field's clicks go to the window that offers the encodings.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/MessageParams.h"
#include "widgets/ui/CodePageControls.h"
#include "widgets/ui/PathComboSession.h"

namespace {

// The only id the fixture's finder answers to; kSessionId + 1 stands for a session that is not
// found.
constexpr int kSessionId = 11;

// Delivers queued events and runs the event loop. It takes several rounds because handling one
// event can queue another, and a destroyed top-level window is only deleted once the loop gets to
// it.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// The session's answer about its inputs; the rest of the seam is not asked by these controls.
class InputsOnly : public vdxPathComboSession {
public:
    void EnterInPathCombo(int, wxKeyEvent&) override {}
    void TabInPathCombo(int) override {}
    void PathComboTextChanged(int, const wxString&) override {}
    void PathComboFocusLost(int, bool) override {}
    bool ShowsAlias() const override { return false; }
    // Exactly one pane has its input at a time. The tests number panes from 1, so a filePane of 0
    // means that none has.
    bool IsPaneFileSet(int pane) const override { return pane == filePane; }
    int filePane = 0;
};

// Installs its own services and session finder for one test and shows a frame for the controls to
// live in.
class CodePageControls : public testing::Test {
protected:
    CodePageControls()
    {
        // Kept so that the destructor can put back the services that were installed before.
        before_ = vd::GetAppServices();
        vd::InstallAppServices(&services_);
        // The lambda holds this and hands out the address of a member, so it must be taken out
        // again before the fixture is gone.
        InstallPathComboSessionFinder(
            [this](int id) -> vdxPathComboSession* { return id == kSessionId ? &session_ : nullptr; });
        frame_ = new wxFrame(nullptr, wxID_ANY, "encodings", wxPoint(20, 20), wxSize(300, 80));
        frame_->Show();
        // Any listed encoding will do, so the last one is taken. If the list is empty, known_
        // stays at its defaults.
        const std::vector<stEncodingData> encodings = services_.GetEncodings();
        if (!encodings.empty())
            known_.uiCodePage_ = static_cast<unsigned>(encodings.back().uiCodePage_);
        // known_ carries only the number, while named_ is the same encoding with its name filled
        // in. The difference lets the tests see whether a control completes the name by itself.
        named_ = known_;
        services_.GetCodePageName(named_);
    }
    ~CodePageControls() override
    {
        // The frame and its controls go first, while the services and the finder are still
        // installed. Only then are those withdrawn.
        frame_->Destroy();
        Settle();
        InstallPathComboSessionFinder(nullptr);
        vd::InstallAppServices(before_);
    }

    vd::AppServices services_;
    vd::AppServices* before_ = nullptr;
    InputsOnly session_;
    wxFrame* frame_ = nullptr;
    korta_util::CVD_CPData known_, named_;
};

TEST_F(CodePageControls, BothShowTheNameOnlyForAPaneWithItsInput)
{
    // Without a name, the comparisons below would hold for an empty control too.
    ASSERT_FALSE(named_.wsCodePageName_.empty());
    const wxString name(named_.wsCodePageName_);
    struct Case {
        const char* name;
        int session, pane, filePane;
        bool shown;
    } cases[] = {
        {"the pane has its input", kSessionId, 2, 2, true},
        {"the second input is not given", kSessionId, 2, 1, false},
        {"a pane number beyond 3 always has its input", kSessionId, 4, 0, true},
        {"no such session", kSessionId + 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session_.filePane = c.filePane;
        // The two constructors take session and pane in opposite order. Both are int, so a mix-up
        // would compile without a word.
        auto* choice = new CVDChoice(c.session, c.pane, frame_, wxID_ANY);
        auto* edit = new CVDCPEdit(c.pane, c.session, frame_, wxID_ANY);
        choice->SetCodePage(known_);
        edit->SetCodePage(known_);
        // Holds in every case, also where the control shows nothing: the encoding is stored and
        // completed whether or not the pane has its input.
        EXPECT_EQ(choice->GetCodePage().wsCodePageName_, named_.wsCodePageName_) << "completed from the list";
        EXPECT_EQ(choice->IsEnabled(), c.shown);
        EXPECT_EQ(edit->IsEnabled(), c.shown);
        // The drop-down holds just the current encoding as its single entry, not the list of
        // encodings.
        EXPECT_EQ(choice->GetCount(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(choice->GetString(0), name);
        }
        EXPECT_EQ(choice->GetSelection(), c.shown ? 0 : wxNOT_FOUND);
        EXPECT_EQ(edit->GetValue(), c.shown ? name : wxString());
        EXPECT_EQ(choice->GetToolTipText(), c.shown ? name : wxString());
        EXPECT_EQ(edit->GetToolTipText(), c.shown ? name : wxString());
        EXPECT_FALSE(edit->IsEditable());
        choice->Destroy();
        edit->Destroy();
    }

    // An encoding the program does not list is kept but changes nothing shown.
    session_.filePane = 1;
    auto* choice = new CVDChoice(kSessionId, 1, frame_, wxID_ANY);
    auto* edit = new CVDCPEdit(1, kSessionId, frame_, wxID_ANY);
    choice->SetCodePage(known_);
    edit->SetCodePage(known_);
    korta_util::CVD_CPData unknown;
    unknown.uiCodePage_ = 4242424;
    // The pane loses its input before the unlisted encoding is set. A listed one would now empty
    // and disable both controls, so the old name staying in place shows that the unlisted one
    // leaves the display alone.
    session_.filePane = 0;
    choice->SetCodePage(unknown);
    edit->SetCodePage(unknown);
    EXPECT_EQ(choice->GetCodePage().uiCodePage_, 4242424u);
    EXPECT_EQ(edit->GetCodePage().uiCodePage_, 4242424u);
    ASSERT_EQ(choice->GetCount(), 1u);
    EXPECT_EQ(choice->GetString(0), name);
    EXPECT_TRUE(choice->IsEnabled());
    EXPECT_EQ(edit->GetValue(), name);
    EXPECT_TRUE(edit->IsEnabled());
}

TEST_F(CodePageControls, TheFieldsClicksGoToItsTargetAndAreNotTheFields)
{
    session_.filePane = 1;
    auto* edit = new CVDCPEdit(1, kSessionId, frame_, wxID_ANY);
    auto* target = new wxWindow(frame_, wxID_ANY);
    int told = 0;
    // The tag gives the plain event id the type that Bind needs. The message carries a
    // heap-allocated parameter block that the receiver owns, so this handler deletes it, cast back
    // to its real type.
    target->Bind(wxEventTypeTag<wxCommandEvent>(vdxCP_CTRL_CLICK_MESSAGE), [&](wxCommandEvent& event) {
        ++told;
        delete static_cast<stPostMessageParams*>(event.GetClientData());
    });
    // Hands the field a left click directly and returns whether its handler skipped it.
    // ProcessEvent runs at once, so the answer is ready on return; only the message to the target
    // comes later.
    auto click = [edit] {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetEventObject(edit);
        edit->GetEventHandler()->ProcessEvent(down);
        // Skipped means the field's own handling would take it.
        return down.GetSkipped();
    };
    EXPECT_TRUE(click()) << "without a target the click is the field's";
    Settle();
    EXPECT_EQ(told, 0);
    edit->SetABWindow(target);
    // Two clicks before the queue runs: each must post its own message, so told goes from 0 to 2
    // in one Settle.
    EXPECT_FALSE(click());
    EXPECT_FALSE(click());
    Settle();
    EXPECT_EQ(told, 2) << "one message a click";
}

} // namespace
