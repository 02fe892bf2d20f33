// The options dialog's Date & Time Format, FTP, Find Duplicates and Toolbars / Menus pages: each shows what is
// stored, Cancel keeps the store, OK and Apply write it; the date format's element menu, restore and its preview
// on the dialog's timer; the FTP lock; the toolbar customisation handed over at the next write.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/datetime.h>

#include "OptionsDialogFixture.h"
#include "foundation/services/AppServices.h"
#include "model/FolderDateFormat.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

// One setting: how the store (and the application) is set before the dialog opens, what the page must show,
// the user's change, and what holds once it is written.
struct SwitchCase {
    const char* name;
    std::function<void()> store;
    std::function<bool(const Configuration&)> shows;
    std::function<void(Configuration&)> change;
    std::function<bool()> written;
};

class OptionsDialogSwitchPages : public OptionsDialogTest {
protected:
    void RunCases(const std::vector<SwitchCase>& cases)
    {
        for (const SwitchCase& c : cases) {
            SCOPED_TRACE(c.name);
            c.store();
            Configuration& dialog = Open();
            EXPECT_TRUE(c.shows(dialog)) << "the page shows the stored value";
            c.change(dialog);
            EXPECT_TRUE(dialog.IsApplyEnabled()) << "the change counts";
            Click(wxID_CANCEL);
            EXPECT_FALSE(c.written()) << "Cancel keeps the store";
            Configuration& again = Open();
            EXPECT_TRUE(c.shows(again)) << "reopened, the page shows the store again";
            c.change(again);
            Click(wxID_OK);
            EXPECT_TRUE(c.written()) << "OK writes";
        }
    }
    static wxString Rendered(const wxString& format)
    {
        wxString text = format;
        korta_util::RenderFolderDateFormat(text, wxDateTime::Now());
        return text;
    }
    vd::AppServices& app_ = *vd::GetAppServices();
};

TEST_F(OptionsDialogSwitchPages, DateAndTimeFormatAndAlignmentShowCancelAndWrite)
{
    RunCases({
        {"restore puts back the fixed format",
         [this] { config_->SetFolderSetDateTimeFormat("yyyy"); },
         [](const Configuration& d) { return d.m_sDateTimeFormat->GetValue() == "yyyy"; },
         [](Configuration& d) {
             Press(d.itemButtonRestoreSystemFormat);
             EXPECT_EQ(d.m_sDateTimeFormat->GetValue(), "ddd MMM dd hh:mm:ss tt yyyy");
         },
         [this] { return config_->FolderSetDateTimeFormat() == "ddd MMM dd hh:mm:ss tt yyyy"; }},
        {"an empty format is stored empty",
         [this] { config_->SetFolderSetDateTimeFormat(" dd "); },
         [](const Configuration& d) { return d.m_sDateTimeFormat->GetValue() == " dd "; },
         [](Configuration& d) { d.m_sDateTimeFormat->SetValue(""); },
         [this] { return config_->FolderSetDateTimeFormat().empty(); }},
        {"right to centre", [this] { config_->SetDateTimeAlignment(2); },
         [](const Configuration& d) { return d.itemRadioAlignmentRight->GetValue(); },
         [](Configuration& d) { Pick(d.itemRadioAlignmentCenter); },
         [this] { return config_->DateTimeAlignment() == 1; }},
        {"centre to right", [this] { config_->SetDateTimeAlignment(1); },
         [](const Configuration& d) { return d.itemRadioAlignmentCenter->GetValue(); },
         [](Configuration& d) { Pick(d.itemRadioAlignmentRight); },
         [this] { return config_->DateTimeAlignment() == 2; }},
    });
    // A stored alignment no button stands for shows as left and is written back as left.
    config_->SetDateTimeAlignment(5);
    Configuration& dialog = Open();
    EXPECT_TRUE(dialog.itemRadioAlignmentLeft->GetValue());
    Click(wxID_APPLY);
    EXPECT_EQ(config_->DateTimeAlignment(), 0);
    Click(wxID_CANCEL);
}

TEST_F(OptionsDialogSwitchPages, ElementMenuInsertsAtTheCaretAndReplacesTheSelection)
{
    config_->SetFolderSetDateTimeFormat("hh:mm");
    Configuration& dialog = Open(Configuration::kPageDateTimeFormat);
    const auto choose = [&](int id) {
        wxCommandEvent item(wxEVT_MENU, id);
        dialog.GetEventHandler()->ProcessEvent(item);
        Pump();
    };
    dialog.m_sDateTimeFormat->SetSelection(0, 2);
    choose(Configuration::kFirstFormatElementId + 3); // "Hour (00-23)       HH"
    EXPECT_EQ(dialog.m_sDateTimeFormat->GetValue(), "HH:mm");
    EXPECT_TRUE(dialog.IsApplyEnabled()) << "an inserted element counts as a change";
    dialog.m_sDateTimeFormat->SetInsertionPointEnd();
    choose(Configuration::kFirstFormatElementId + 25); // "Date Separator "
    choose(Configuration::kFirstFormatElementId + 13); // "Day Name (full)          dddd"
    choose(Configuration::kFirstFormatElementId + 24); // "Separator (space)  ~"
    choose(Configuration::kFirstFormatElementId + 26); // "Time Separator"
    EXPECT_EQ(dialog.m_sDateTimeFormat->GetValue(), "HH:mm/dddd~:");
    // Typing renders the preview at once, without alignment.
    dialog.m_sDateTimeFormat->SetValue("yyyy MMMM");
    EXPECT_EQ(dialog.m_sResultString->GetValue(), Rendered("yyyy MMMM"));
    Click(wxID_OK);
    EXPECT_EQ(config_->FolderSetDateTimeFormat(), "yyyy MMMM");
}

TEST_F(OptionsDialogSwitchPages, PreviewFollowsTheTimerWithTheAlignmentAndKeepsItsLastTextWhenEmptied)
{
    config_->SetFolderSetDateTimeFormat("yyyy");
    config_->SetDateTimeAlignment(0);
    Configuration& dialog = Open(Configuration::kPageDateTimeFormat);
    const wxString year = Rendered("yyyy");
    EXPECT_EQ(dialog.m_sResultString->GetValue(), year);

    // The alignment shows from the next tick on: padded so that the text ends five spaces short of the edge.
    Pick(dialog.itemRadioAlignmentRight);
    EXPECT_EQ(dialog.m_sResultString->GetValue(), year);
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_sResultString->GetValue() != year; })) << "the timer ticks";
    const wxString right = dialog.m_sResultString->GetValue();
    EXPECT_EQ(wxString(right).Trim(false), year);
    const int spaceWidth = dialog.m_sResultString->GetTextExtent(" ").x;
    const int expected = (dialog.m_sResultString->GetSize().x - dialog.m_sResultString->GetTextExtent(year).x) /
                             spaceWidth - 5;
    EXPECT_EQ(static_cast<int>(right.length() - year.length()), expected);
    Pick(dialog.itemRadioAlignmentCenter);
    dialog.ShowDateTime();
    const wxString centre = dialog.m_sResultString->GetValue();
    EXPECT_GT(centre.length(), year.length());
    EXPECT_LT(centre.length(), right.length());
    Pump();
    TakeScreenshot("options-date-time");

    // Erasing the last character leaves the last preview; the tick then shows the fallback format.
    Pick(dialog.itemRadioAlignmentLeft);
    dialog.m_sDateTimeFormat->SetValue("");
    EXPECT_EQ(dialog.m_sResultString->GetValue(), centre);
    dialog.ShowDateTime();
    EXPECT_TRUE(dialog.m_sResultString->GetValue().EndsWith("m")) << dialog.m_sResultString->GetValue();
    EXPECT_TRUE(dialog.m_sResultString->GetValue().Contains(year));
    Click(wxID_CANCEL);
    EXPECT_EQ(config_->FolderSetDateTimeFormat(), "yyyy");
}

TEST_F(OptionsDialogSwitchPages, FtpPageShowsTheApplicationsValuesAndWritesBothCopies)
{
    RunCases({
        {"the CRC prompt, answered and hidden, is shown again as 1",
         [this] { app_.m_uiShowCRCNSMsg = 8; config_->SetShowCRCNSMsg(8); },
         [](const Configuration& d) { return !d.m_chbxFTPShowCRCPrompt->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxFTPShowCRCPrompt, true); },
         [this] { return app_.m_uiShowCRCNSMsg == 1 && config_->ShowCRCNSMsg() == 1; }},
        {"the CRC prompt hidden is stored as answered OK",
         [this] { app_.m_uiShowCRCNSMsg = 3; config_->SetShowCRCNSMsg(3); },
         [](const Configuration& d) { return d.m_chbxFTPShowCRCPrompt->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxFTPShowCRCPrompt, false); },
         [this] { return app_.m_uiShowCRCNSMsg == 8 && config_->ShowCRCNSMsg() == 8; }},
        {"the FTP log", [this] { app_.m_iShowFTPLog = 2; config_->SetShowFTPLog(2); },
         [](const Configuration& d) { return d.m_chbxShowFTPLog->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxShowFTPLog, false); },
         [this] { return app_.m_iShowFTPLog == 0 && config_->ShowFTPLog() == 0; }},
        {"CRC compare", [this] { app_.m_iUseCRC = 0; config_->SetUseCRC(0); },
         [](const Configuration& d) { return !d.m_chbxFTPUseCRC->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxFTPUseCRC, true); },
         [this] { return app_.m_iUseCRC == 1 && config_->UseCRC() == 1; }},
        {"the server listing", [this] { app_.m_bAvoidDownload = false; config_->SetAvoidDownload(false); },
         [](const Configuration& d) { return !d.m_chkAvoidDownload->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chkAvoidDownload, true); },
         [this] { return app_.m_bAvoidDownload && config_->AvoidDownload(); }},
        {"accounts in the file view", [this] { app_.m_iFTPExplorer = 1; config_->SetFTPExplorer(1); },
         [](const Configuration& d) { return d.m_chbxShowFTPAccountsInExplorer->GetValue(); },
         [](Configuration& d) { SetChecked(d.m_chbxShowFTPAccountsInExplorer, false); },
         [this] { return app_.m_iFTPExplorer == 0 && config_->FTPExplorer() == 0; }},
    });
}

TEST_F(OptionsDialogSwitchPages, FtpLockDisablesEverySwitchAndTheValuesStillGoThrough)
{
    config_->SetLockFTP(true);
    app_.m_iShowFTPLog = 1;
    app_.m_uiShowCRCNSMsg = 8;
    Configuration& dialog = Open(Configuration::kPageFTP);
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxCheckBox* const boxes[] = {dialog.m_chbxShowFTPAccountsInExplorer, dialog.m_chbxShowFTPLog,
                                 dialog.m_chkAvoidDownload, dialog.m_chbxFTPUseCRC, dialog.m_chbxFTPShowCRCPrompt};
    for (wxCheckBox* box : boxes)
        EXPECT_FALSE(box->IsEnabled()) << box->GetLabel();
    EXPECT_TRUE(dialog.m_chbxShowFTPLog->GetValue());
    Click(wxID_APPLY);
    EXPECT_EQ(config_->ShowFTPLog(), 1);
    EXPECT_EQ(config_->ShowCRCNSMsg(), 8);
    Click(wxID_CANCEL);

    config_->SetLockFTP(false);
    Configuration& unlocked = Open(Configuration::kPageFTP);
    unlocked.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (wxCheckBox* box : boxes)
        EXPECT_TRUE(box->IsEnabled()) << box->GetLabel();
    Pump();
    TakeScreenshot("options-ftp");
    Click(wxID_CANCEL);
}

TEST_F(OptionsDialogSwitchPages, FindDuplicatesColumnsAndWarningShowCancelAndWrite)
{
    using Box = wxCheckBox* Configuration::*;
    using Get = bool (vdConfig::*)() const;
    using Set = void (vdConfig::*)(const bool&);
    const struct {
        const char* name;
        Box box;
        Get get;
        Set set;
    } switches[] = {
        {"path", &Configuration::m_chkBxPath, &vdConfig::FDHeaderPath, &vdConfig::SetFDHeaderPath},
        {"size", &Configuration::m_chkBxSize, &vdConfig::FDHeaderSize, &vdConfig::SetFDHeaderSize},
        {"created", &Configuration::m_chkBxDateCreation, &vdConfig::FDHeaderDateCreated,
         &vdConfig::SetFDHeaderDateCreated},
        {"modified", &Configuration::m_chkBxDateModification, &vdConfig::FDHeaderDateModified,
         &vdConfig::SetFDHeaderDateModified},
        {"attributes", &Configuration::m_chkBxPermission, &vdConfig::FDHeaderPermission,
         &vdConfig::SetFDHeaderPermission},
        {"version", &Configuration::m_chkBxVersion, &vdConfig::FDHeaderVersion, &vdConfig::SetFDHeaderVersion},
        {"delete warning", &Configuration::m_chkBxShowPopup, &vdConfig::ShowFDRemoveFilesMsg,
         &vdConfig::SetShowFDRemoveFilesMsg},
    };
    std::vector<SwitchCase> cases;
    vdConfig* config = config_;
    // Each switch once, stored on and off in turn.
    bool stored = false;
    for (const auto& s : switches) {
        const Box box = s.box;
        const Get get = s.get;
        const Set set = s.set;
        stored = !stored;
        {
            SwitchCase c;
            c.name = s.name;
            c.store = [config, set, stored] { (config->*set)(stored); };
            c.shows = [box, stored](const Configuration& d) { return (d.*box)->GetValue() == stored; };
            c.change = [box, stored](Configuration& d) { SetChecked(d.*box, !stored); };
            c.written = [config, get, stored] { return (config->*get)() == !stored; };
            cases.push_back(std::move(c));
        }
    }
    RunCases(cases);
    // No minimum of columns: every one unchecked is stored so.
    Configuration& dialog = Open(Configuration::kPageFindDuplicates);
    for (const auto& s : switches)
        SetChecked(dialog.*s.box, false);
    Pump();
    TakeScreenshot("options-find-duplicates");
    Click(wxID_OK);
    for (const auto& s : switches)
        EXPECT_FALSE((config_->*s.get)()) << s.name;
}

TEST_F(OptionsDialogSwitchPages, ToolbarCustomisationIsHandedOverAtEveryLaterWrite)
{
    // Without the frame's toolbars (no link to them) the button does nothing.
    Configuration& dialog = Open(Configuration::kPageToolbarsMenus);
    TakeScreenshot("options-toolbars");
    dialog.SetFrameLinks(Configuration::FrameLinks());
    Press(dialog.itemButtonCustomizeToolbars);
    EXPECT_FALSE(dialog.IsApplyEnabled());

    int customised = 0;
    int applied = 0;
    bool confirm = true;
    Configuration::FrameLinks links;
    links.customizeToolbars = [&](wxWindow* parent) {
        EXPECT_EQ(parent, &dialog);
        ++customised;
        return confirm;
    };
    links.applyToolbarChanges = [&] {
        ++applied;
        return true;
    };
    dialog.SetFrameLinks(links);
    // A customisation left without a change counts for nothing.
    confirm = false;
    Press(dialog.itemButtonCustomizeToolbars);
    EXPECT_FALSE(dialog.IsApplyEnabled());
    Click(wxID_APPLY);
    EXPECT_EQ(applied, 0);

    confirm = true;
    Press(dialog.itemButtonCustomizeToolbars);
    EXPECT_TRUE(dialog.IsApplyEnabled());
    EXPECT_EQ(applied, 0) << "nothing is handed over before the write";
    Click(wxID_APPLY);
    EXPECT_EQ(applied, 1);
    // Cancelled afterwards, the confirmed customisation stays pending for the next write of another showing.
    confirm = false;
    Press(dialog.itemButtonCustomizeToolbars);
    Click(wxID_CANCEL);
    EXPECT_EQ(applied, 1);
    Configuration& again = Open(Configuration::kPageCompare);
    SetChecked(again.itemCheckDecimalOffset, !again.itemCheckDecimalOffset->GetValue());
    Click(wxID_APPLY);
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(customised, 3);
    Click(wxID_CANCEL);
}

} // namespace
} // namespace vdtest
