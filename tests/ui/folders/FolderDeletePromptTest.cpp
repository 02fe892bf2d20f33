// The delete prompt under a display: which sides it offers by compare mode, presence and RAR sides, what each
// way of closing it answers with the chosen side, and the full paths it lists.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "folders/ui/FolderDeletePrompt.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"

namespace {

using P = CPromptDeleteFileFolder;

// The enabled state of the four side buttons, in the order Offered fills them and the case table
// lists them; the defaulted comparison lets one EXPECT_EQ check them together.
struct Offer {
    bool first, second, third, all;
    bool operator==(const Offer&) const = default;
};

// Asks whether each button is enabled, not whether it is shown or selected, so a side whose button
// is visible but greyed counts as not offered.
Offer Offered(P& d)
{
    auto on = [&](int id) { return d.FindWindow(id)->IsEnabled(); };
    return {on(P::ID_DEL_FIRST), on(P::ID_DEL_SECOND), on(P::ID_DEL_THIRD), on(P::ID_DEL_ALL)};
}

bool Selected(P& d, int id) { return dynamic_cast<wxRadioButton*>(d.FindWindow(id))->GetValue(); }

// Shows the prompt modally, clicks the radio button (if any), then the button, and gives the modal result.
int Answer(P& d, int radio, int button, const std::string& shot = {})
{
    // ShowModal blocks until the prompt closes, so the clicks are queued first and run inside its
    // event loop. The prompt can be captured by reference because this function does not return
    // before ShowModal does.
    d.CallAfter([&d, radio, button, shot] {
        if (!shot.empty()) {
            d.Update();
            vdtest::TakeScreenshot(shot);
        }
        // With radio 0 the prompt's own preselection stands.
        if (radio) {
            auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(radio));
            // SetValue changes the button without sending an event, so the event of a user's click
            // is made by hand for the prompt's handlers.
            r->SetValue(true);
            wxCommandEvent pick(wxEVT_RADIOBUTTON, radio);
            pick.SetEventObject(r);
            r->GetEventHandler()->ProcessEvent(pick);
        }
        // Here wxID_CLOSE stands for closing the window itself: the close event goes to the
        // dialog, and the return skips the button click below.
        if (button == wxID_CLOSE) {
            wxCloseEvent close(wxEVT_CLOSE_WINDOW, d.GetId());
            close.SetEventObject(&d);
            d.GetEventHandler()->ProcessEvent(close);
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, button);
        click.SetEventObject(d.FindWindow(button));
        d.FindWindow(button)->GetEventHandler()->ProcessEvent(click);
    });
    return d.ShowModal();
}

const bool kNoRar[3] = {false, false, false};

TEST(FolderDeletePrompt, OffersTheSidesTheItemIsOn)
{
    // A request gives three paths, three presence flags and the side to preselect, counted from 0,
    // with 3 for all. In the RAR case 3 is asked for, so ID_DEL_ALL is selected and stays on offer
    // although the first side is the only single one enabled.
    const struct {
        const char* name;
        int mode;
        ConfirmDialogStruct request;
        bool rar[3];
        Offer offer;
        int selected;
    } cases[] = {
        {"two-way, both sides, second preselected", 1, {"/a/f", "/b/f", "", 1, 1, 0, 1}, {}, {true, true, false, true},
         P::ID_DEL_SECOND},
        {"two-way, left only", 7, {"/a/f", "", "", 1, 0, 0, 0}, {}, {true, false, false, false}, P::ID_DEL_FIRST},
        {"two-way, a RAR side cannot be chosen", 1, {"/a/f", "/b.rar/f", "", 1, 1, 0, 3}, {false, true, false},
         {true, false, false, true}, P::ID_DEL_ALL},
        {"three-way, on sides 1 and 3 only", 2, {"/a/f", "", "/c/f", 1, 1, 1, 0}, {}, {true, false, false, false},
         P::ID_DEL_FIRST},
        {"three-way, all paths, only the second flag", 2, {"/a/f", "/b/f", "/c/f", 0, 1, 0, 1}, {},
         {false, true, false, false}, P::ID_DEL_SECOND},
        {"three-way, all paths and flags", 2, {"/a/f", "/b/f", "/c/f", 1, 1, 1, 2}, {}, {true, true, true, true},
         P::ID_DEL_THIRD},
        {"no session: nothing offered", 0, {"/a/f", "/b/f", "", 1, 1, 0, 0}, {}, {false, false, false, false}, 0},
    };
    for (const auto& c : cases) {
        P d(c.mode, c.rar, &c.request, false, nullptr);
        EXPECT_EQ(Offered(d), c.offer) << c.name;
        // A selected id of 0 means the case names no button to look up.
        if (c.selected) {
            EXPECT_TRUE(Selected(d, c.selected)) << c.name;
        }
        EXPECT_EQ(d.m_iDelType, c.selected ? c.request.p_iDelType : 0) << c.name;
    }
    ConfirmDialogStruct both{"/a/f", "/b/f", "", 1, 1, 0, 1};
    P d(1, kNoRar, &both, false, nullptr);
    EXPECT_EQ(dynamic_cast<wxStaticText*>(d.FindWindow(P::ID_LBL_FIRST))->GetLabel(), "/a/f");
    EXPECT_EQ(d.m_sPathSecond, "/b/f");
    EXPECT_FALSE(d.FindWindow(P::ID_NOTICE)->IsShown());
}

TEST(FolderDeletePrompt, EachWayOfClosingAnswersWithTheChosenSide)
{
    // The request preselects 1, so the first case, which picks nothing, answers type 1. Picking
    // the first side gives 0 and all sides give 3, and the pick stays in m_iDelType even when the
    // prompt is aborted, cancelled or closed.
    const struct {
        int radio, button, result, type;
    } cases[] = {
        {0, P::ID_YES, kDeletePromptYes, 1},
        {P::ID_DEL_ALL, P::ID_YES_TO_ALL, kDeletePromptYesToAll, 3},
        {P::ID_DEL_FIRST, P::ID_ABORT, kDeletePromptAbort, 0},
        {P::ID_DEL_ALL, P::ID_CANCEL, kDeletePromptCancel, 3},
        {P::ID_DEL_FIRST, wxID_CLOSE, kDeletePromptCancel, 0},
    };
    for (const auto& c : cases) {
        ConfirmDialogStruct request{"/a/f", "/b/f", "", 1, 1, 0, 1};
        P d(1, kNoRar, &request, false, nullptr);
        EXPECT_EQ(Answer(d, c.radio, c.button, c.button == P::ID_YES ? "delete-prompt" : ""), c.result) << c.button;
        EXPECT_EQ(d.m_iDelType, c.type) << c.button;
    }
}

TEST(FolderDeletePrompt, LongPathsAreShortenedAndListedWhole)
{
    const wxString longPath = "/home/someone/" + wxString('x', 300) + "/deeper/still/and/on/file.txt";
    ConfirmDialogStruct request{longPath, "/b/file.txt", "", 1, 1, 0, 0};
    P d(1, kNoRar, &request, false, nullptr);
    // The path for display is cut, while m_sFullPathName1 keeps the whole one.
    EXPECT_LT(d.m_sPathFirst.length(), longPath.length());
    EXPECT_EQ(d.m_sFullPathName1, longPath);
    vdtest::RecordingPrompt prompt(wxID_OK);
    wxCommandEvent view(wxEVT_BUTTON, P::ID_VIEW_ALL);
    d.FindWindow(P::ID_VIEW_ALL)->GetEventHandler()->ProcessEvent(view);
    EXPECT_EQ(prompt.message, ("FIRST PATH:" + longPath + "\n\nSECOND PATH:/b/file.txt").ToStdWstring());

    // A byte that is not UTF-8 is shown as the folder rows show it, in the label and in the whole list alike.
    wxString kept = "/a/d";
    // 0xDC00 + 0xE9 is 0xDCE9, a lone surrogate that carries the raw byte E9. The label and the
    // list spell it out as text, while the stored full path keeps the surrogate.
    kept += wxUniChar(0xDC00 + 0xE9);
    ConfirmDialogStruct keptByte{kept, "/b/f", "", 1, 1, 0, 0};
    P named(1, kNoRar, &keptByte, false, nullptr);
    EXPECT_EQ(dynamic_cast<wxStaticText*>(named.FindWindow(P::ID_LBL_FIRST))->GetLabel(), "/a/d\\xE9");
    EXPECT_EQ(named.m_sFullPathName1, kept);
    named.FindWindow(P::ID_VIEW_ALL)->GetEventHandler()->ProcessEvent(view);
    EXPECT_EQ(prompt.message, L"FIRST PATH:/a/d\\xE9\n\nSECOND PATH:/b/f");

    // An empty first path is left out of the list, with no heading or blank lines in its place.
    ConfirmDialogStruct rightSides{"", "/b/f", "/c/f", 1, 1, 1, 1};
    P three(2, kNoRar, &rightSides, false, nullptr);
    three.FindWindow(P::ID_VIEW_ALL)->GetEventHandler()->ProcessEvent(view);
    EXPECT_EQ(prompt.message, L"PATH SECOND:/b/f\n\nPATH THIRD:/c/f");
}

} // namespace
