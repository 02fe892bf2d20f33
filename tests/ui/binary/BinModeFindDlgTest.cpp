// The binary find dialog: its first state, Match Case following Find ASCII, and Find Next handing the text,
// case and direction to the controller, which moves the pane's view to each match.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "binary/BinModes.h"
#include "binary/ui/BinModeFindDlg.h"
#include "foundation/compare/CompareMode.h"
#include "support/BinarySessionFake.h"
#include "support/RecordingPrompt.h"
#include "support/RunModalScript.h"
#include "support/TempDir.h"

namespace {

using Dlg = vdxBinModeFindDlg;

void Click(Dlg& dlg, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dlg.FindWindow(id));
    dlg.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

void Tick(Dlg& dlg, wxCheckBox* box, bool on)
{
    box->SetValue(on);
    wxCommandEvent ticked(wxEVT_CHECKBOX, box->GetId());
    ticked.SetInt(on ? 1 : 0);
    ticked.SetEventObject(box);
    dlg.GetEventHandler()->ProcessEvent(ticked);
}

// One file shown in both panes of a fast binary session, searched from pane 1.
struct FindSession {
    explicit FindSession(const std::string& bytes) : frame(VD_MODE_BINARY_FAST)
    {
        const std::wstring path = dir.write("find.bin", bytes).wstring();
        frame.ShowFiles(path, path);
        modes = std::make_unique<CBinModes>(&frame, 0);
        modes->m_stBinFindData.btFrameNum = 1;
    }
    vdtest::TempDir dir;
    vdtest::BinaryFrame frame;
    std::unique_ptr<CBinModes> modes;
    vdtest::RecordingPrompt prompt;
};

} // namespace

TEST(BinModeFindDlg, FindNextSearchesWithWhatTheDialogSays)
{
    std::string bytes(100, '.');
    bytes.replace(20, 2, "MZ");
    bytes.replace(60, 2, "mz");
    FindSession s(bytes);
    CBinModes& modes = *s.modes;

    Dlg dlg(&modes, nullptr);
    EXPECT_TRUE(dlg.m_textFind->GetValue().empty());
    EXPECT_FALSE(dlg.m_chkFindAscii->GetValue());
    EXPECT_FALSE(dlg.m_chkMatchCase->IsEnabled());
    EXPECT_TRUE(dlg.m_radioDown->GetValue());

    const int result = vdtest::RunModalScript<Dlg>(dlg, [&](Dlg& d) {
        d.m_textFind->SetValue("4D 5A");
        Click(d, Dlg::kFindNextId);
        EXPECT_EQ(modes.m_stBinFindData.nStartPos, 20u);
        EXPECT_EQ(s.frame.view1.selected, 1) << "the match's row is selected";

        // Text without case finds "mz" as well; ticking Match Case then leaves only the exact bytes.
        Tick(d, d.m_chkFindAscii, true);
        EXPECT_TRUE(d.m_chkMatchCase->IsEnabled());
        d.m_textFind->SetValue("MZ");
        Click(d, Dlg::kFindNextId);
        EXPECT_EQ(modes.m_stBinFindData.nStartPos, 60u);
        Tick(d, d.m_chkMatchCase, true);
        d.m_radioUp->SetValue(true);
        Click(d, Dlg::kFindNextId);
        EXPECT_EQ(modes.m_stBinFindData.nStartPos, 20u) << "backward, with case";
        EXPECT_EQ(modes.m_stBinFindData.btMatchCase, 1);

        // Unticking ASCII disables the box, and a hexadecimal search compares exactly whatever its tick.
        Tick(d, d.m_chkFindAscii, false);
        EXPECT_FALSE(d.m_chkMatchCase->IsEnabled());
        EXPECT_TRUE(d.m_chkMatchCase->GetValue());
        d.m_textFind->SetValue("zz");
        Click(d, Dlg::kFindNextId);
        EXPECT_EQ(modes.m_stBinFindData.btMatchCase, 0);
        EXPECT_EQ(s.prompt.message, L"Search string 'zz' not found!");
        Click(d, wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// Return in the text field presses Find Next, the dialog's default button, and leaves the dialog open for the
// next search; with a modifier held it searches nothing.
TEST(BinModeFindDlg, ReturnPressesFindNext)
{
    std::string bytes(100, '.');
    bytes.replace(30, 2, "MZ");
    bytes.replace(70, 2, "MZ");
    FindSession s(bytes);
    CBinModes& modes = *s.modes;

    Dlg dlg(&modes, nullptr);
    EXPECT_EQ(dlg.GetDefaultItem(), dlg.m_btnFindNext);
    const auto press = [](wxWindow* at, int modifiers) {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_RETURN;
        key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        key.SetEventObject(at);
        at->GetEventHandler()->ProcessEvent(key);
    };
    bool openAfterReturn = false;
    const int result = vdtest::RunModalScript<Dlg>(dlg, [&](Dlg& d) {
        d.m_textFind->SetValue("4D5A");
        d.m_textFind->SetFocus();
        press(&d, wxMOD_NONE);
        EXPECT_EQ(modes.m_stBinFindData.nStartPos, 30u);
        press(&d, wxMOD_NONE);
        EXPECT_EQ(modes.m_stBinFindData.nStartPos, 70u) << "the next Return goes on from the match";
        press(&d, wxMOD_CONTROL);
        EXPECT_EQ(modes.m_stBinFindData.nStartPos, 70u);
        openAfterReturn = d.IsModal();
        Click(d, wxID_CANCEL);
    });
    EXPECT_TRUE(openAfterReturn);
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(s.prompt.message.empty());
}
