// The options dialog's numeric fields: what is not a whole number in range is refused by Apply and OK with the
// field named and its page brought forward, and nothing is written.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "OptionsDialogFixture.h"
#include "support/RecordingPrompt.h"

namespace vdtest {
namespace {

// The ids the compare and ignore pages give these fields.
constexpr int kLogicalLineCheckId = 10023;
constexpr int kLogicalLineFieldId = 10025;
constexpr int kFirstLinesFieldId = 11047;
constexpr int kLastLinesFieldId = 11048;
// The last top-level page holds none of the fields.
constexpr int kPageWithoutTheFields = 12;

// Adds lookups for the dialog's controls to the base fixture. The lookups start from the dialog
// now held by the frame's settings and are done again after each opening, so no control pointer is
// carried from one case to the next.
class OptionsDialogNumberFields : public OptionsDialogTest {
protected:
    Configuration* Shown() const { return frame_->Settings().GetPreferencesDialog(); }
    // The search is limited to the dialog's own windows. The result is null both for an unknown id
    // and for a control that is not a text field, so one null check covers both.
    wxTextCtrl* Field(int id) { return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(id, Shown())); }
    wxTextCtrl* TabStopField()
    {
        // This field is reached through its label, mnemonic ampersand included. It depends on the
        // text control being the label's next sibling; a control created between the two would
        // make this return null.
        wxWindow* label = wxWindow::FindWindowByLabel(_("Tab stop &value:"), Shown());
        return label ? dynamic_cast<wxTextCtrl*>(label->GetNextSibling()) : nullptr;
    }
    void TurnOnLogicalLineMatching()
    {
        auto* box = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowById(kLogicalLineCheckId, Shown()));
        ASSERT_NE(box, nullptr);
        // wxCheckBox::SetValue raises no event, so the click is sent by hand to let the dialog's
        // handler run.
        box->SetValue(true);
        wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
        clicked.SetEventObject(box);
        clicked.SetInt(1);
        box->GetEventHandler()->ProcessEvent(clicked);
    }
};

TEST_F(OptionsDialogNumberFields, AValueNotWholeOrOutOfRangeIsRefusedNamingItsFieldOnItsPage)
{
    // Four different values, all in range, so a difference from {20, 2, 3, 4} shows which field
    // was written.
    config_->SetDiffBlockSizeInFile(20);
    config_->SetIgnoreFirstNoOfLines(2);
    config_->SetIgnoreLastNoOfLines(3);
    config_->SetTabStopValue(4);
    const auto stored = [this] {
        return std::vector<int>{config_->DiffBlockSizeInFile(), config_->IgnoreFirstNoOfLines(),
                                config_->IgnoreLastNoOfLines(), config_->TabStopValue()};
    };
    const std::vector<int> before = stored();
    enum Which { kLogical, kFirst, kLast, kTabStop };
    // The texts cover non-numbers, fractions, values outside the range and one too large for a
    // 32-bit int. "7e1" would be 70 and in range if read as a floating-point number, yet it is
    // refused: only plain whole numbers count. For the tab stop, "0" and "-" get the message about
    // being greater than 0, while "1000" gets the one that names the range.
    const struct {
        Which field;
        const char* text;
        const wchar_t* told;
    } cases[] = {
        {kLogical, "abc", L"\"Logical line matching\" must be a whole number from 1 to 100."},
        {kLogical, "-5", L"\"Logical line matching\" must be a whole number from 1 to 100."},
        {kLogical, "99999999999", L"\"Logical line matching\" must be a whole number from 1 to 100."},
        {kFirst, "-3", L"\"At the beginning of file\" must be a whole number from 0 to 100000000."},
        {kLast, "1e9", L"\"At the end of file\" must be a whole number from 0 to 100000000."},
        {kFirst, "12.5", L"\"At the beginning of file\" must be a whole number from 0 to 100000000."},
        {kTabStop, "1000", L"\"Tab stop value\" must be a whole number from 1 to 100."},
        {kTabStop, "2.5", L"\"Tab stop value\" must be a whole number from 1 to 100."},
        {kTabStop, "7e1", L"\"Tab stop value\" must be a whole number from 1 to 100."},
        {kTabStop, "0", L"Tab stop value should be greater than 0."},
        {kTabStop, "-", L"Tab stop value should be greater than 0."},
    };
    for (const int button : {wxID_APPLY, wxID_OK})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (button == wxID_OK ? " then OK" : " then Apply"));
            Open(kPageWithoutTheFields);
            TurnOnLogicalLineMatching();
            wxTextCtrl* field = c.field == kLogical ? Field(kLogicalLineFieldId)
                                : c.field == kFirst ? Field(kFirstLinesFieldId)
                                : c.field == kLast  ? Field(kLastLinesFieldId)
                                                    : TabStopField();
            ASSERT_NE(field, nullptr);
            // The field starts out hidden; without this the later check that its page came forward
            // would prove nothing.
            EXPECT_FALSE(field->IsShownOnScreen());
            field->SetValue(c.text);
            // A fresh recorder for each case, made just before the click, so the count of 1 is for
            // this button alone.
            RecordingPrompt told(wxID_OK);
            Click(button);
            EXPECT_EQ(told.asked, 1);
            EXPECT_EQ(told.message, c.told);
            EXPECT_TRUE(Shown()->IsShown()) << "the dialog stays open";
            EXPECT_TRUE(field->IsShownOnScreen()) << "the field's page is brought forward";
            EXPECT_EQ(stored(), before) << "nothing was written";
            // Cancel drops the refused text, so the next case opens on the stored values again.
            Click(wxID_CANCEL);
        }

    // Whole numbers in range are written.
    Open(kPageWithoutTheFields);
    TurnOnLogicalLineMatching();
    // The accepted values include the limits themselves: 0 and 100000000 for the ignored lines,
    // 100 for the tab stop.
    Field(kLogicalLineFieldId)->SetValue("7");
    Field(kFirstLinesFieldId)->SetValue("0");
    Field(kLastLinesFieldId)->SetValue("100000000");
    TabStopField()->SetValue("100");
    RecordingPrompt none(wxID_OK);
    Click(wxID_OK);
    EXPECT_EQ(none.asked, 0);
    EXPECT_EQ(stored(), (std::vector<int>{7, 0, 100000000, 100}));
}

} // namespace
} // namespace vdtest
