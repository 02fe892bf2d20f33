// Folder sessions with a remote folder while no remote-file service is installed. A compare by checksums: the
// product box tells why the compare would go on without remote checksums; its close box (Abort) ends the run
// with nothing shown, OK goes on to fetch the remote side, which cannot be had: that is told and nothing is
// shown, and nothing is written on this disk in its place.
#include <gtest/gtest.h>

#include <map>

#include <wx/app.h>

#include "FolderSessionPageFixture.h"
#include "commands/CommandIds.h"
#include "app/ui/ProductPrompt.h"
#include "folders/DirModes.h"
#include "folders/ui/DirAddressBar.h"
#include "foundation/services/AppServices.h"
#include "session/CompareSession.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "widgets/ui/VdxComboBox.h"
#include "widgets/ui/MessageBoxEx.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

// Every file below a folder with its bytes, by path.
std::map<std::string, std::string> Files(const std::filesystem::path& root)
{
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        out[entry.path().string()] = entry.is_regular_file() ? Bytes(entry.path()) : "/";
    return out;
}

// Waits (inside the box's own loop) for the product box, notes what it says and presses OK or closes it.
struct BoxAnswer {
    bool close = false;
    bool shown = false, okShown = false;
    wxString message;

    void Arm()
    {
        wxTheApp->CallAfter([this] {
            CMessageBoxEx* box = nullptr;
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* b = dynamic_cast<CMessageBoxEx*>(w); b && b->IsShown())
                    box = b;
            if (!box) {
                Arm();
                return;
            }
            shown = true;
            message = box->Message();
            okShown = box->FindWindow(kMsgIdOK)->IsShown();
            if (close) {
                for (int i = 0; i < 10; ++i) {
                    wxTheApp->Yield(true);
                    wxMilliSleep(20);
                }
                TakeScreenshot("remote-checksum-notice");
                box->Close();
                return;
            }
            wxWindow* pressed = box->FindWindow(kMsgIdOK);
            wxCommandEvent click(wxEVT_BUTTON, kMsgIdOK);
            click.SetEventObject(pressed);
            pressed->GetEventHandler()->ProcessEvent(click);
        });
    }
};

// The product prompt for questions with a remembered answer; notices (boxes with the caller's buttons) are kept
// instead of shown.
struct NoticeKeepingPrompt : vd::WindowPrompt {
    vd::ProductPrompt product;
    std::vector<std::wstring> notices;
    int MessageBoxWithButtons(const std::wstring& message, const std::wstring&, long,
                              const std::vector<stMessageBoxBtnData>&) override
    {
        notices.push_back(message);
        return wxID_OK;
    }
    int MessageBoxRemembered(const std::wstring& message, const std::wstring& caption, long style,
                             const std::vector<stMessageBoxBtnData>& buttons, unsigned& savedValue,
                             const std::wstring& auxLabel, bool& auxChecked) override
    {
        return product.MessageBoxRemembered(message, caption, style, buttons, savedValue, auxLabel, auxChecked);
    }
};

class FolderRemoteSides : public FolderSessionPage {
protected:
    FolderRemoteSides() { vd::InstallPrompt(&prompt_); }
    ~FolderRemoteSides() override { vd::InstallPrompt(nullptr); }
    NoticeKeepingPrompt prompt_;
};

TEST_F(FolderRemoteSides, AServerThatCannotBeAskedIsToldAndAbortLeavesNoResult)
{
    const std::string a = Tree("a", {{"f.txt", "one"}}), b = Tree("b", {{"f.txt", "one"}});
    vdMDIChildFrame* f = OpenTrees({"-r", a, b});
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    d.SetUseCRC(1, -1);
    d.SetFMSCompareMethod(kFMSSmart);
    vd::GetAppServices()->m_uiShowCRCNSMsg = 1; // the box shows
    CDirModes* dm = d.GetDirModes();
    const wxString remote = "ftp://user@files.example:2121/pub/";
    const wxString expected = "FTP server: files.example::2121 does not support CRC command.\nVD will compare the "
                              "folders using Smart mode.";

    const struct {
        const char* name;
        bool close;
    } cases[] = {{"the close box aborts", true}, {"OK goes on", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f->View<vdFolderView>().GetFMSSMSAddressBar(2)->GetCombo()->SetWindowText(remote, remote, true);
        BoxAnswer answer;
        answer.close = c.close;
        answer.Arm();
        prompt_.notices.clear();
        f->m_bComparisonCompleted = false;
        ASSERT_TRUE(f->View<vdFolderView>().CompareFolders(0));
        ASSERT_TRUE(PumpUntil([&] { return answer.shown && !dm->IsInProgress(); }));
        EXPECT_EQ(answer.message, expected);
        EXPECT_TRUE(answer.okShown);
        EXPECT_TRUE(dm->LastCompareFailed());
        EXPECT_EQ(d.GetCRCConfirmed(-1), 0);
        if (c.close)
            EXPECT_TRUE(prompt_.notices.empty());
        else {
            ASSERT_EQ(prompt_.notices.size(), 1u) << "the compare went on to the remote side, which no service can fetch";
            EXPECT_EQ(prompt_.notices[0].rfind(L"The remote folder " + remote.ToStdWstring() + L" could not be listed: ", 0),
                      0u);
        }
        // The worker's end reaches the window: the go tool is ready again.
        EXPECT_TRUE(PumpUntil([&] { return f->m_iGoButtonState == VD_GO_READY; }));
        Pump();
        EXPECT_FALSE(f->m_bComparisonCompleted);
        EXPECT_LE(f->View<vdFolderView>().FolderTree(1)->GetCount(), 1u) << "no rows are shown";
    }
}

TEST_F(FolderRemoteSides, ARemotePaneNoServiceCanReachFailsTheCompareAndLeavesThisDiskAlone)
{
    const std::string a = Tree("a", {{"only-left.txt", "L"}}), b = Tree("b", {{"other.txt", "o"}});
    vdMDIChildFrame* f = OpenTrees({"-r", a, b});
    ASSERT_NE(f, nullptr);
    const wxString remote = "ftp://user:secret@files.example/pub/";
    f->View<vdFolderView>().GetFMSSMSAddressBar(2)->GetCombo()->SetWindowText(remote, remote, true);
    const auto before = Files(dir_.path());
    prompt_.notices.clear();
    f->m_bComparisonCompleted = false;
    ASSERT_TRUE(f->View<vdFolderView>().CompareFolders(0));
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    ASSERT_TRUE(PumpUntil([&] { return !prompt_.notices.empty() && !dm->IsInProgress(); }));
    const wxString told = prompt_.notices[0];
    EXPECT_TRUE(dm->IsRemoteSide(2));
    EXPECT_TRUE(dm->LastCompareFailed());
    EXPECT_TRUE(told.Contains("ftp://user@files.example/pub/ could not be listed")) << told;
    EXPECT_FALSE(told.Contains("secret")) << "a password in the address is never shown";
    Pump();
    EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(1), "only-left.txt").IsOk())
        << "no rows against a side that is not there";
    EXPECT_EQ(Files(dir_.path()), before) << "no local stand-in for the remote pane";
    EXPECT_FALSE(std::filesystem::exists("ftp:")) << "nothing under a name made of the address";
}

} // namespace
} // namespace vdtest
