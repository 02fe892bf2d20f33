// Folder sessions with a remote folder while no remote-file service is installed. A compare by checksums: the
// product box tells why the compare would go on without remote checksums; its close box (Abort) ends the run
// with nothing shown, OK goes on. A merge into the remote pane: refused and told in the output, nothing written
// on this disk in its place.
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

class FolderRemoteSides : public FolderSessionPage {
protected:
    FolderRemoteSides() { vd::InstallPrompt(&prompt_); }
    ~FolderRemoteSides() override { vd::InstallPrompt(nullptr); }
    vd::ProductPrompt prompt_;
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
        f->m_bComparisonCompleted = false;
        ASSERT_TRUE(f->View<vdFolderView>().CompareFolders(0));
        ASSERT_TRUE(PumpUntil([&] { return answer.shown && !dm->IsInProgress(); }));
        EXPECT_EQ(answer.message, expected);
        EXPECT_TRUE(answer.okShown);
        EXPECT_EQ(dm->LastCompareFailed(), c.close);
        EXPECT_EQ(d.GetCRCConfirmed(-1), 0);
        if (c.close) {
            // The worker's end reaches the window: the go tool is ready again.
            EXPECT_TRUE(PumpUntil([&] { return f->m_iGoButtonState == VD_GO_READY; }));
            Pump();
            EXPECT_FALSE(f->m_bComparisonCompleted);
            EXPECT_LE(f->View<vdFolderView>().FolderTree(1)->GetCount(), 1u) << "no rows are shown";
        } else {
            EXPECT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); })) << "the compare went on";
        }
    }
}

TEST_F(FolderRemoteSides, AMergeIntoARemotePaneIsToldAsNotWrittenAndLeavesThisDiskAlone)
{
    const std::string a = Tree("a", {{"only-left.txt", "L"}}), b = Tree("b", {{"other.txt", "o"}});
    vdMDIChildFrame* f = OpenTrees({"-r", a, b});
    ASSERT_NE(f, nullptr);
    const wxString remote = "ftp://files.example/pub/";
    f->View<vdFolderView>().GetFMSSMSAddressBar(2)->GetCombo()->SetWindowText(remote, remote, true);
    f->m_bComparisonCompleted = false;
    ASSERT_TRUE(f->View<vdFolderView>().CompareFolders(0));
    ASSERT_TRUE(WaitShown(*f));
    ASSERT_TRUE(f->GetSessionDetails()->GetDirModes()->IsRemoteSide(2));
    const auto before = Files(dir_.path());
    Select(*f, {"only-left.txt"});
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
    }
    EXPECT_EQ(Files(dir_.path()), before) << "no local stand-in for the remote pane";
    EXPECT_FALSE(std::filesystem::exists("ftp:")) << "nothing under a name made of the address";
    const std::string output = OutputText();
    EXPECT_NE(output.find("only-left.txt"), std::string::npos) << output;
    EXPECT_NE(output.find("read and written only through the remote service"), std::string::npos) << output;
}

} // namespace
} // namespace vdtest
