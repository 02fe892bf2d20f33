// The application's prompt shows questions with the caller's button labels in the product message box and answers
// with window ids.
#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>
#include <wx/button.h>

#include "app/ui/ProductPrompt.h"
#include "support/Screenshot.h"
#include "widgets/ui/MessageBoxEx.h"

namespace {

// The product box on screen, or null.
CMessageBoxEx* ShownBox()
{
    // The cast passes over other top-level windows, and a box that exists but is hidden is skipped
    // too.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* box = dynamic_cast<CMessageBoxEx*>(w); box && box->IsShown())
            return box;
    return nullptr;
}

TEST(ProductPrompt, RelabelledButtonsShowAndTheClickedOneAnswers)
{
    vd::ProductPrompt prompt;
    // Only the Cancel entry passes values after its label, and the last check expects that button
    // to be the default item.
    const std::vector<stMessageBoxBtnData> buttons = {
        stMessageBoxBtnData(kMsgIdDoNotShowAgain, false), stMessageBoxBtnData(kMsgIdYncYes, true, L"Yes, mark resolved"),
        stMessageBoxBtnData(kMsgIdYncNo, true, L"No, leave file unresolved"),
        stMessageBoxBtnData(kMsgIdYncCancel, true, nullptr, -1, 1)};
    // The caller gets a wxWidgets id, not the button's own: a click on kMsgIdYncYes must come back
    // as wxID_YES.
    const struct {
        int clicked;
        int answer;
    } cases[] = {{kMsgIdYncYes, wxID_YES}, {kMsgIdYncNo, wxID_NO}, {kMsgIdYncCancel, wxID_CANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        // These starting values fail the checks below if the box is never found, so a skipped
        // callback can't pass.
        wxString yes, no;
        bool checkShown = true;
        wxWindow* defaultItem = nullptr;
        wxWindow* cancel = nullptr;
        // Queued before the prompt opens, because MessageBoxWithButtons holds this thread until a
        // button answers; the callback runs from the box's event loop.
        wxTheApp->CallAfter([&] {
            CMessageBoxEx* box = ShownBox();
            if (!box)
                return;
            yes = box->FindWindow(kMsgIdYncYes)->GetLabel();
            no = box->FindWindow(kMsgIdYncNo)->GetLabel();
            checkShown = box->FindWindow(kMsgIdDoNotShowAgain)->IsShown();
            defaultItem = box->GetDefaultItem();
            cancel = box->FindWindow(kMsgIdYncCancel);
            if (c.clicked == kMsgIdYncYes) {
                // Ten rounds of 20 ms give the box about 200 ms to paint before the picture is
                // taken.
                for (int i = 0; i < 10; ++i) {
                    wxTheApp->Yield(true);
                    wxMilliSleep(20);
                }
                vdtest::TakeScreenshot("relabelled-save-question");
            }
            wxWindow* button = box->FindWindow(c.clicked);
            wxCommandEvent click(wxEVT_BUTTON, c.clicked);
            click.SetEventObject(button);
            // The click is handled at once and answers the box, so everything read from it comes
            // earlier.
            button->GetEventHandler()->ProcessEvent(click);
        });
        EXPECT_EQ(prompt.MessageBoxWithButtons(L"f.txt\n\nAre you sure?", L"Veldane",
                                               wxYES_NO | wxCANCEL | wxICON_QUESTION, buttons),
                  c.answer);
        EXPECT_EQ(yes, "Yes, mark resolved");
        EXPECT_EQ(no, "No, leave file unresolved");
        EXPECT_FALSE(checkShown);
        // Without this, two null pointers would satisfy the next comparison.
        EXPECT_NE(cancel, nullptr);
        EXPECT_EQ(defaultItem, cancel);
    }
}

} // namespace
