// The ground of a session page (the strip under the session tabs, the notice line below the panes) is the
// theme's panel colour in every built-in theme, and the notice on it stays readable, after each View > Themes
// switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <wx/image.h>
#include <wx/utils.h>

#include "SessionPageFixture.h"
#include "foundation/display/ColourMath.h"
#include "foundation/ui/ToolkitColours.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/Screenshot.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

double Contrast(const wxColour& a, const wxColour& b) { return vd::ContrastRatio(vd::ToRgb(a), vd::ToRgb(b)); }

// The label of the session frame that shows the given text.
wxStaticText* LabelShowing(wxWindow* frame, const wxString& text)
{
    for (wxWindow* child : frame->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == text)
            return label;
    return nullptr;
}

TEST_F(SessionPageTest, TheSessionGroundAndItsNoticeFollowEveryThemeSwitch)
{
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-t"}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    vdMDIChildFrame* session = Page(0)->GetSessionFrame();
    ASSERT_TRUE(PumpUntil([&] { return !Page(0)->IsInProgress() && !Page(0)->IsCompareRunning(false, false); }));
    ASSERT_TRUE(Settle());
    // The notice line as a compare that failed shows it (a session started without files has none to show).
    const wxString said = "The files could not be compared (error -39).";
    session->ShowNotice(said);
    wxStaticText* notice = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        notice = LabelShowing(session, said);
        return notice && notice->IsShown();
    }));

    std::vector<std::string> names;
    for (const auto& item : kortaThemes::ThemeLibrary::Get())
        names.push_back(item->name_);
    ASSERT_GE(names.size(), 9u) << "the built-in themes";
    // Midnight is current from the start: switch away first, so that every step is a real switch.
    std::rotate(names.begin(), std::find(names.begin(), names.end(), "Midnight") + 1, names.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        SwitchTheme(name);
        Pump();
        const auto* theme = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
        ASSERT_EQ(kortaThemes::ThemeLibrary::Get().GetCurrentIterator()->get()->name_, name);
        const wxColour ground = kortaThemes::wxCol(theme->windowLayout_.dockablePanelBackground.color_);
        EXPECT_EQ(session->GetBackgroundColour(), ground);
        EXPECT_GE(Contrast(notice->GetForegroundColour(), ground), 4.5)
            << notice->GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX) << " on "
            << ground.GetAsString(wxC2S_HTML_SYNTAX);
        if (name == "Midnight" || name == "Modern Light")
            TakeScreenshot("session-ground-" + name);
    }
}

TEST_F(SessionPageTest, EmptyPathAndCodePageBoxesShowTheirThemesGroundOnScreenAfterEverySwitch)
{
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-tx"}));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* session = Page(0)->GetSessionFrame();
    ASSERT_TRUE(PumpUntil([&] {
        return session->TextView().m_pTxtCompareFrm2 && session->TextView().m_pTxtCompareFrm2->IsShownOnScreen();
    }));
    const std::string shot = (dir_.path() / "screen.png").string();
    for (const char* name : {"Modern Light", "Midnight", "Modern Light"}) {
        SCOPED_TRACE(name);
        SwitchTheme(name);
        // The native fields repaint over a few passes after a switch.
        for (int pass = 0; pass < 5; ++pass) {
            Pump();
            wxMilliSleep(50);
        }
        ASSERT_EQ(std::system(("import -window root '" + shot + "'").c_str()), 0);
        const wxImage screen(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(screen.IsOk());
        for (vdxComboBox* box : {session->TextView().m_pTxtCompareFrm1->GetFileCombo(),
                                 session->TextView().m_pTxtCompareFrm2->GetFileCombo(),
                                 session->TextView().m_pTxtCompareFrm1->GetCodePageCombo(),
                                 session->TextView().m_pTxtCompareFrm2->GetCodePageCombo()}) {
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->GetValue().empty());
            const kortaThemes::ThemePropertyComboBox fresh(box->GetThemeIndex());
            // Inside the text field, right of any caret and left of the drop-down button.
            const wxRect r = box->GetScreenRect();
            const wxPoint at(r.x + std::min(r.width / 2, (r.width - 30) * 2 / 3), r.y + r.height / 2);
            const wxColour shown(screen.GetRed(at.x, at.y), screen.GetGreen(at.x, at.y), screen.GetBlue(at.x, at.y));
            EXPECT_EQ(shown.GetAsString(wxC2S_HTML_SYNTAX),
                      kortaThemes::wxCol(fresh.color.background).GetAsString(wxC2S_HTML_SYNTAX))
                << "box " << box->GetId() << " at " << at.x << "," << at.y;
        }
    }
}

} // namespace
} // namespace vdtest
