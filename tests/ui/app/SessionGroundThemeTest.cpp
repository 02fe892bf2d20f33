// The ground of a session page (the strip under the session tabs, the notice line below the panes) is the
// theme's panel colour in every built-in theme, and the notice on it stays readable, after each View > Themes
// switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "SessionPageFixture.h"
#include "foundation/display/ColourMath.h"
#include "foundation/ui/ToolkitColours.h"
#include "support/Screenshot.h"
#include "themes/ui/ToolkitThemeValues.h"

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
    // A text session without files cannot compare: its notice line shows.
    ASSERT_TRUE(RunCommandLine({"-tx"}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    vdMDIChildFrame* session = Page(0)->GetSessionFrame();
    wxStaticText* notice = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        notice = session->GetErrorNotice().empty() ? nullptr : LabelShowing(session, session->GetErrorNotice());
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

} // namespace
} // namespace vdtest
