// The file properties dialog: one kept dialog, the values shown exactly as given, its smallest size, and Close
// ending its modal loop while the dialog stays for the next showing.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include "SessionPageFixture.h"
#include "ThemedScreenshots.h"
#include "app/ui/FilePropertiesDlg.h"
#include "support/ControlInput.h"
#include "support/RunModalScript.h"

namespace vdtest {
namespace {

class FilePropertiesDialog : public SessionPageTest {
protected:
    void SetUp() override { StartFrame(); }
};

TEST_F(FilePropertiesDialog, OneKeptDialogShowsTheGivenTextsAndCloseEndsItsShowing)
{
    vdxFilePropertiesDlg* dlg = vdxFilePropertiesDlg::Instance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(vdxFilePropertiesDlg::Instance(), dlg) << "the second call makes no other dialog";
    EXPECT_EQ(dlg->GetParent(), wxTheApp->GetTopWindow());
    EXPECT_EQ(dlg->GetTitle(), "File Properties");
    EXPECT_FALSE(dlg->IsShown());

    // Every value as given, "&" included; an empty one shows nothing.
    const struct {
        void (vdxFilePropertiesDlg::*set)(const wxString&);
        wxStaticText* vdxFilePropertiesDlg::*value;
        const char* text;
    } rows[] = {
        {&vdxFilePropertiesDlg::SetFileName, &vdxFilePropertiesDlg::itemLabelNameValue, "R&D notes.txt"},
        {&vdxFilePropertiesDlg::SetFileType, &vdxFilePropertiesDlg::itemLabelTypeValue, "Text <plain>"},
        {&vdxFilePropertiesDlg::SetFileSize, &vdxFilePropertiesDlg::itemLabelSizeValue, "1,024 bytes"},
        {&vdxFilePropertiesDlg::SetFileLocation, &vdxFilePropertiesDlg::itemLabelLocationValue, "/home/u/a & b"},
        {&vdxFilePropertiesDlg::SetFileAccessTime, &vdxFilePropertiesDlg::itemLabelAccessedValue, ""},
        {&vdxFilePropertiesDlg::SetFileModifiedTime, &vdxFilePropertiesDlg::itemLabelModifiedValue,
         "2026-12-31 19:00"},
        {&vdxFilePropertiesDlg::SetFilePermission, &vdxFilePropertiesDlg::itemLabelFilePermissionValue,
         "-rw-r--r--"},
    };
    for (const auto& r : rows)
        (dlg->*r.set)(wxString::FromUTF8(r.text));
    for (const auto& r : rows)
        EXPECT_EQ((dlg->*r.value)->GetLabelText(), wxString::FromUTF8(r.text)) << r.text;
    EXPECT_EQ(dlg->itemLabelFilePermission->GetLabelText(), "Permission:   ");

    dlg->SetSize(100, 100);
    EXPECT_GE(dlg->GetSize().x, 450);
    EXPECT_GE(dlg->GetSize().y, 380);
    EXPECT_FALSE(dlg->Timer().IsRunning());

    const int code = RunModalScript<vdxFilePropertiesDlg>(*dlg, [this, &rows](vdxFilePropertiesDlg& d) {
        ThemedScreenshots(frame_, "file-properties-dialog");
        // The values start in one column whatever their captions' widths, and Close ends the dialog's height
        // (its two borders below it) however tall the dialog is.
        for (const auto& r : rows)
            EXPECT_EQ((d.*r.value)->GetScreenPosition().x, d.itemLabelNameValue->GetScreenPosition().x) << r.text;
        EXPECT_LE(d.GetClientSize().y - d.itemButtonClose->GetRect().GetBottom() - 1, 10);
        ClickButton(&d, vdxFilePropertiesDlg::kCloseId);
        EXPECT_FALSE(d.IsModal()) << "Close ends the showing";
    });
    EXPECT_NE(code, 0) << "ended by Close, not by the script's guard";
    EXPECT_EQ(vdxFilePropertiesDlg::Instance(), dlg) << "kept, with its values";
    EXPECT_EQ(dlg->itemLabelNameValue->GetLabelText(), "R&D notes.txt");

    dlg->Destroy();
    Pump();
    vdxFilePropertiesDlg* again = vdxFilePropertiesDlg::Instance();
    EXPECT_EQ(again->itemLabelNameValue->GetLabelText(), "") << "a destroyed dialog gives way to a new one";
    again->Destroy();
    Pump();
}

} // namespace
} // namespace vdtest
