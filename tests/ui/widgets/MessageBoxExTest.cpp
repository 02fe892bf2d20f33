// The program's message box under a real window system: button sets and results per type, descriptors, check boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/MessageBoxEx.h"

namespace {

// A real window system answers in its own time, so this alternates handling events with short
// sleeps, about 100 ms in all. The last Yield takes what arrived during the final sleep.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    wxTheApp->Yield(true);
}

// Ids of the buttons that show, left to right.
std::vector<int> ShownButtons(wxDialog& box)
{
    std::vector<wxWindow*> shown;
    // A button counts only when it is both visible and enabled. The check boxes are children too,
    // but they are no wxButton and drop out.
    for (wxWindow* child : box.GetChildren())
        if (dynamic_cast<wxButton*>(child) && child->IsShown() && child->IsEnabled())
            shown.push_back(child);
    // Children come in the order they were added, which need not be the order on screen, so they
    // are sorted by their left edge.
    std::stable_sort(shown.begin(), shown.end(),
                     [](wxWindow* a, wxWindow* b) { return a->GetPosition().x < b->GetPosition().x; });
    std::vector<int> ids;
    for (wxWindow* w : shown)
        ids.push_back(w->GetId());
    return ids;
}

// Shows the box modally and clicks the button through the X server once it is up.
int AnswerByClick(CMessageBoxEx& box, int buttonId)
{
    // Queued before ShowModal blocks, so it runs inside the modal loop.
    box.CallAfter([&box, buttonId] {
        // Waits until the box is on screen and laid out; the button's screen position is read only
        // after that.
        Settle();
        wxWindow* button = box.FindWindow(buttonId);
        wxUIActionSimulator sim;
        // Aims at the middle of the button: its top left corner plus half its size.
        sim.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        // Lets the pointer's move arrive before the click, so that the click lands on the button.
        Settle();
        sim.MouseClick();
    });
    return box.ShowModal();
}

} // namespace

TEST(MessageBoxEx, ButtonSetsAndResultCodesOfEveryType)
{
    // buttons and results run in parallel: clicking buttons[i] must return results[i]. Different
    // ids can share a result, as the Yes buttons of the three sets with a Yes do, while OK Cancel
    // borrows its Cancel button from Yes No Cancel. The Abort flag adds a button only for a type
    // without a name.
    struct Case {
        const char* name;
        int type;
        int abortFlag;
        std::vector<int> buttons; // left to right
        std::vector<int> results; // of those buttons, clicked one at a time
        bool doNotShowAgain;
    } cases[] = {
        {"OK", kMsgTypeOK, 0, {kMsgIdOK}, {kMsgResultOK}, true},
        {"OK with the Abort flag shows OK alone", kMsgTypeOK, 1, {kMsgIdOK}, {kMsgResultOK}, true},
        {"Yes No", kMsgTypeYesNo, 0, {kMsgIdYesNoYes, kMsgIdYesNoNo}, {kMsgResultYes, kMsgResultNo}, true},
        {"OK Cancel", kMsgTypeOKCancel, 0, {kMsgIdOK, kMsgIdYncCancel}, {kMsgResultOK, kMsgResultCancel}, false},
        {"Yes No Cancel", kMsgTypeYesNoCancel, 0, {kMsgIdYncYes, kMsgIdYncNo, kMsgIdYncCancel},
         {kMsgResultYes, kMsgResultNo, kMsgResultCancel}, true},
        {"to all", kMsgTypeYesNoToAll, 0, {kMsgIdYesToAll, kMsgIdNoToAll, kMsgIdAllCancel, kMsgIdAllNo, kMsgIdAllYes},
         {kMsgResultYesToAll, kMsgResultNoToAll, kMsgResultCancel, kMsgResultNo, kMsgResultYes}, false},
        {"unnamed type with Abort", 0, 1, {kMsgIdOK, kMsgIdAbort}, {kMsgResultOK, kMsgResultAbort}, true},
        {"unnamed type without Abort", 7, 0, {kMsgIdOK}, {kMsgResultOK}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A click ends the modal run, so every button gets a new box: three for Yes No Cancel,
        // five for the "to all" set.
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            CMessageBoxEx box(L"Save the changes?", c.type, wxICON_QUESTION, c.abortFlag, nullptr, nullptr, nullptr);
            EXPECT_EQ(ShownButtons(box), c.buttons);
            EXPECT_EQ(box.FindWindow(kMsgIdDoNotShowAgain)->IsShown(), c.doNotShowAgain);
            EXPECT_EQ(box.GetTitle(), "Veldane");
            EXPECT_EQ(AnswerByClick(box, c.buttons[i]), c.results[i]);
        }
    }
}

TEST(MessageBoxEx, ClosingTheWindowAnswersAbort)
{
    CMessageBoxEx box(L"Close?", kMsgTypeYesNoCancel, 0, 0, nullptr, nullptr, nullptr);
    // Closing the window is an answer of its own: this set has a Cancel button, yet the result is
    // Abort and not Cancel.
    box.CallAfter([&box] { box.Close(); });
    EXPECT_EQ(box.ShowModal(), kMsgResultAbort);
}

TEST(MessageBoxEx, DescriptorsHideRelabelAndMakeDefault)
{
    {
        // These three types show the check box by default, so it is the descriptor that hides it.
        std::vector<stMessageBoxBtnData> data = {stMessageBoxBtnData(kMsgIdDoNotShowAgain, false)};
        for (int type : {kMsgTypeOK, kMsgTypeYesNo, kMsgTypeYesNoCancel}) {
            CMessageBoxEx box(L"m", type, 0, 0, &data, nullptr, nullptr);
            EXPECT_FALSE(box.FindWindow(kMsgIdDoNotShowAgain)->IsShown()) << type;
        }
    }
    {
        // A descriptor that asks for a visible button can relabel it but cannot add it to a type
        // that lacks it. Yes No has Yes and No buttons with ids of their own, so this one stays
        // hidden there.
        std::vector<stMessageBoxBtnData> data = {stMessageBoxBtnData(kMsgIdYncYes, true, L"&Save")};
        CMessageBoxEx yesNoCancel(L"m", kMsgTypeYesNoCancel, 0, 0, &data, nullptr, nullptr);
        EXPECT_EQ(yesNoCancel.FindWindow(kMsgIdYncYes)->GetLabel(), "&Save");
        CMessageBoxEx yesNo(L"m", kMsgTypeYesNo, 0, 0, &data, nullptr, nullptr);
        EXPECT_FALSE(yesNo.FindWindow(kMsgIdYncYes)->IsShown()); // relabelled but stays hidden
        EXPECT_EQ(ShownButtons(yesNo), (std::vector<int>{kMsgIdYesNoYes, kMsgIdYesNoNo}));
    }
    {
        // The last argument of the first descriptor makes Cancel the default button, and its null
        // label keeps the text. The other two name ids that match no control; they must be passed
        // over, leaving all three buttons in place.
        std::vector<stMessageBoxBtnData> data = {stMessageBoxBtnData(kMsgIdYncCancel, true, nullptr, -1, 1),
                                                 stMessageBoxBtnData(0, false), stMessageBoxBtnData(12345, false)};
        CMessageBoxEx box(L"m", kMsgTypeYesNoCancel, 0, 0, &data, nullptr, nullptr);
        EXPECT_EQ(box.GetDefaultItem(), box.FindWindow(kMsgIdYncCancel));
        EXPECT_EQ(ShownButtons(box), (std::vector<int>{kMsgIdYncYes, kMsgIdYncNo, kMsgIdYncCancel}));
    }
}

TEST(MessageBoxEx, CheckBoxesReportTheirLastState)
{
    CMessageBoxEx box(L"m", kMsgTypeYesNo, 0, 0, nullptr, L"Apply to the other files", nullptr);
    auto* doNotShow = dynamic_cast<wxCheckBox*>(box.FindWindow(kMsgIdDoNotShowAgain));
    auto* aux = dynamic_cast<wxCheckBox*>(box.FindWindow(kMsgIdAuxCheck));
    ASSERT_TRUE(doNotShow && aux);
    EXPECT_TRUE(aux->IsShown());
    EXPECT_EQ(aux->GetLabel(), "Apply to the other files");
    // SetValue changes the box without sending an event, so the event a user's click would cause
    // is built and sent by hand.
    const auto toggle = [&box](wxCheckBox* check, bool value) {
        check->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
        event.SetEventObject(check);
        event.SetInt(value);
        check->GetEventHandler()->ProcessEvent(event);
    };
    toggle(doNotShow, true);
    toggle(doNotShow, false);
    toggle(doNotShow, true);
    toggle(aux, true);
    // Both values are read from the box without ShowModal ever being called: they follow the check
    // box events and do not wait for a button.
    EXPECT_TRUE(box.m_bDoNotShowAgainValue);
    EXPECT_TRUE(box.m_bAuxCheck);

    // The cast gives both items the same type; a bare nullptr beside L"" would leave the list's
    // element type undecided. A null and an empty label must both hide and disable the second
    // check box.
    for (const wchar_t* label : {(const wchar_t*)nullptr, L""}) {
        CMessageBoxEx plain(L"m", kMsgTypeYesNo, 0, 0, nullptr, label, nullptr);
        EXPECT_FALSE(plain.FindWindow(kMsgIdAuxCheck)->IsShown());
        EXPECT_FALSE(plain.FindWindow(kMsgIdAuxCheck)->IsEnabled());
        EXPECT_FALSE(plain.m_bAuxCheck);
    }
}

TEST(MessageBoxEx, IconsByTypeOnceTheProviderHasItsList)
{
    EXPECT_EQ(MessageIconEntry(wxICON_ERROR), 0);
    EXPECT_EQ(MessageIconEntry(wxICON_WARNING), 2);
    EXPECT_EQ(MessageIconEntry(wxICON_QUESTION), 3);
    EXPECT_EQ(MessageIconEntry(wxICON_INFORMATION), 5);
    // With no icon flag, the entry is the same as for information.
    EXPECT_EQ(MessageIconEntry(0), 5);

    // Makes sure that no lists are loaded, whatever ran before. The box must still be built, with
    // its icon control left without a picture.
    vdBmpProvider::DeInit();
    {
        CMessageBoxEx box(L"m", kMsgTypeOK, wxICON_ERROR, 0, nullptr, nullptr, nullptr);
        EXPECT_FALSE(dynamic_cast<wxStaticBitmap*>(box.FindWindow(kMsgIdIcon))->GetBitmap().IsOk());
    }
    vdBmpProvider::Init(100);
    // The highest entry MessageIconEntry gives above is 5, and 6 is already outside the list.
    EXPECT_FALSE(vdBmpProvider::GetMessagesIcon(6).IsOk());
    for (int type : {wxICON_ERROR, wxICON_WARNING, wxICON_QUESTION, wxICON_INFORMATION}) {
        CMessageBoxEx box(L"m", kMsgTypeOK, type, 0, nullptr, nullptr, nullptr);
        const wxBitmap shown = dynamic_cast<wxStaticBitmap*>(box.FindWindow(kMsgIdIcon))->GetBitmap();
        ASSERT_TRUE(shown.IsOk()) << type;
        EXPECT_EQ(shown.GetSize(), vdBmpProvider::GetMessagesIcon(MessageIconEntry(type)).GetSize());
    }
    // Leaves the provider without lists, as static state would carry over into other tests.
    vdBmpProvider::DeInit();
}

TEST(MessageBoxEx, LongMessagesMakeTheBoxTaller)
{
    CMessageBoxEx shortBox(L"One line.", kMsgTypeOK, 0, 0, nullptr, nullptr, nullptr);
    // 200 times five characters make 1000, far more than fits on one line of a box under 1000
    // pixels wide.
    std::wstring longText;
    for (int i = 0; i < 200; ++i)
        longText += L"word ";
    CMessageBoxEx longBox(longText.c_str(), kMsgTypeOK, 0, 0, nullptr, nullptr, nullptr);
    // The message control is compared rather than the whole box, as the fixed height of buttons
    // and borders would blur the difference.
    EXPECT_GT(longBox.FindWindow(kMsgIdMessage)->GetSize().y, 3 * shortBox.FindWindow(kMsgIdMessage)->GetSize().y);
    // Wrapped, not widened past a usable box.
    EXPECT_LT(longBox.GetSize().x, 1000);
}
