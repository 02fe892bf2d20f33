// A folder compare by checksums against a remote folder whose server cannot be asked: the product box tells
// why the compare would go on without remote checksums; its close box (Abort) ends the run with nothing shown,
// OK goes on.
#include <gtest/gtest.h>

#include <wx/app.h>

#include "FolderSessionPageFixture.h"
#include "app/ui/ProductPrompt.h"
#include "folders/DirModes.h"
#include "folders/ui/DirAddressBar.h"
#include "foundation/services/AppServices.h"
#include "session/CompareSession.h"
#include "support/Screenshot.h"
#include "widgets/ui/VdxComboBox.h"
#include "widgets/ui/MessageBoxEx.h"

namespace vdtest {
namespace {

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

class FolderRemoteChecksum : public FolderSessionPage {
protected:
    FolderRemoteChecksum() { vd::InstallPrompt(&prompt_); }
    ~FolderRemoteChecksum() override { vd::InstallPrompt(nullptr); }
    vd::ProductPrompt prompt_;
};

TEST_F(FolderRemoteChecksum, AServerThatCannotBeAskedIsToldAndAbortLeavesNoResult)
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
        f->GetFMSSMSAddressBar(2)->GetCombo()->SetWindowText(remote, remote, true);
        BoxAnswer answer;
        answer.close = c.close;
        answer.Arm();
        f->m_bComparisonCompleted = false;
        ASSERT_TRUE(f->CompareFolders(0));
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
            EXPECT_LE(f->FolderTree(1)->GetCount(), 1u) << "no rows are shown";
        } else {
            EXPECT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); })) << "the compare went on";
        }
    }
}

} // namespace
} // namespace vdtest
