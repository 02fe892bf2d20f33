// A value changed on each page of the options dialog and written by OK survives a run of the program started
// afterwards (which reads the settings and writes them back at its end) and is the value the next start reads.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <thread>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "OptionsDialogFixture.h"
#include "ProcessWindows.h"
#include "ProgramProcesses.h"
#include "commands/CommandTable.h"
#include "commands/KeyMapEntries.h"
#include "support/ControlInput.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

// One page's value: the change made on the page, and whether a store (and the page shown over it) holds it.
struct PageValue {
    const char* name;
    int page;
    std::function<void(Configuration&)> change;
    std::function<bool(const vdConfig&)> stored;
    std::function<bool(const Configuration&)> shown;
};

// A switch of a page turned to the other state than the store's first one.
PageValue Switch(const char* name, int page, wxCheckBox* Configuration::*box, bool (vdConfig::*get)() const)
{
    const bool turned = !(vdConfig::Instance()->*get)();
    return {name, page, [box, turned](Configuration& d) { SetChecked(d.*box, turned); },
            [get, turned](const vdConfig& c) { return (c.*get)() == turned; },
            [box, turned](const Configuration& d) { return (d.*box)->GetValue() == turned; }};
}

class OptionsDialogRestart : public OptionsDialogTest {
protected:
    void SetUp() override
    {
        vdConfig::Cleanup();
        home_.home().write(".korta/vdx/vdx.conf", SettingsText(true));
        ::chmod(runtime_.path().c_str(), 0700);
        config_ = vdConfig::Instance();
        StartFrame();
    }
    ~OptionsDialogRestart() override
    {
        if (program_ > 0 && !WaitFor(program_, std::chrono::milliseconds(0)))
            ::kill(program_, SIGKILL);
    }
    // The program started on the home, shown and closed again by its window; false when it did not end well.
    bool RunProgramOnce()
    {
        const ProcessEnv env{{"HOME", home_.home().path().string()},
                             {"XDG_RUNTIME_DIR", runtime_.path().string()},
                             {"TMPDIR", home_.tmp().path().string()}};
        program_ = Start({}, home_.tmp().path(), env, io_.path() / "vdx.out", io_.path() / "vdx.err");
        bool shown = false;
        for (int i = 0; i < 1200 && !shown; ++i) {
            shown = ShownWindowsOf(program_) >= 1;
            if (!shown)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!shown)
            return false;
        CloseWindowsOf(program_);
        const std::optional<int> status = WaitFor(program_, std::chrono::seconds(60));
        return status.has_value() && *status == 0;
    }

    TempDir runtime_, io_;
    pid_t program_ = 0;
};

TEST_F(OptionsDialogRestart, AValueWrittenOnEachPageIsReadAgainAfterTheProgramRan)
{
    const wxString format = "yyyy-MM-dd HH:mm";
    ASSERT_NE(config_->FolderSetDateTimeFormat(), format);
    const int scheme = config_->KeyMapMode() == kKeysKde ? kKeysGnome : kKeysKde;
    const std::vector<PageValue> values = {
        Switch("character to character", Configuration::kPageCompare, &Configuration::itemCheckChToChLineComp,
               &vdConfig::UseCharToCharLineComparison),
        Switch("ignore case", Configuration::kPageIgnoreOptions, &Configuration::itemCheckIgnoreCase,
               &vdConfig::IgnoreCaseInTextCompare),
        Switch("reload sessions", Configuration::kPageSessions, &Configuration::m_ChkReloadSessions,
               &vdConfig::ReloadPreviouslySession),
        Switch("column ruler", Configuration::kPageDisplay, &Configuration::itemCheckDisplayColumnRuler,
               &vdConfig::DisplayColumnRuler),
        Switch("progress", Configuration::kPageApplicationLayout, &Configuration::itemCheckShowProgress,
               &vdConfig::ShowProgress),
        {"folder date format", Configuration::kPageDateTimeFormat,
         [format](Configuration& d) { d.m_sDateTimeFormat->SetValue(format); },
         [format](const vdConfig& c) { return c.FolderSetDateTimeFormat() == format; },
         [format](const Configuration& d) { return d.m_sDateTimeFormat->GetValue() == format; }},
        Switch("address bar prompt", Configuration::kPageFileHandling, &Configuration::itemCheckAddressBarFileNotExist,
               &vdConfig::AddressBarFileNotExist),
        Switch("results in Unicode", Configuration::kPageBackupSave, &Configuration::itemCheckSaveResultUnicode,
               &vdConfig::BackupSaveResultInUnicode),
        {"key scheme", Configuration::kPageKeyMapping,
         [scheme](Configuration& d) { vdtest::Pick(d.itemChoiceKeyMapMode, scheme); },
         [scheme](const vdConfig& c) { return c.KeyMapMode() == scheme; },
         [scheme](const Configuration& d) { return d.itemChoiceKeyMapMode->GetSelection() == scheme; }},
        Switch("git as diff tool", Configuration::kPageGitIntegration, &Configuration::m_pGitSetAsDiffToolCheck,
               &vdConfig::GitDefDiff),
        Switch("duplicates size column", Configuration::kPageFindDuplicates, &Configuration::m_chkBxSize,
               &vdConfig::FDHeaderSize),
    };
    // The FTP switch is stored as a level: shown when not 0.
    const bool ftpLog = config_->ShowFTPLog() == 0;
    std::vector<PageValue> all = values;
    all.push_back({"remote log", Configuration::kPageFTP,
                   [ftpLog](Configuration& d) { SetChecked(d.m_chbxShowFTPLog, ftpLog); },
                   [ftpLog](const vdConfig& c) { return (c.ShowFTPLog() != 0) == ftpLog; },
                   [ftpLog](const Configuration& d) { return d.m_chbxShowFTPLog->GetValue() == ftpLog; }});

    for (const PageValue& v : all) {
        SCOPED_TRACE(v.name);
        Configuration& d = Open(v.page);
        ASSERT_FALSE(v.shown(d)) << "the page starts from the other value";
        v.change(d);
        Click(wxID_OK);
        EXPECT_TRUE(v.stored(*config_)) << "OK writes";
    }
    DestroyFrame();
    // The program is not to ask Git's first-run question.
    config_->SetGitPathFirstRun(false);
    vdConfig::Cleanup();

    ASSERT_TRUE(RunProgramOnce()) << "the program did not start and end";
    config_ = vdConfig::Instance();
    StartFrame();
    for (const PageValue& v : all) {
        SCOPED_TRACE(v.name);
        EXPECT_TRUE(v.stored(*config_)) << "the store read after the run holds the value";
        Configuration& d = Open(v.page);
        EXPECT_TRUE(v.shown(d)) << "the page shows it";
        Click(wxID_CANCEL);
    }
}

} // namespace
} // namespace vdtest
