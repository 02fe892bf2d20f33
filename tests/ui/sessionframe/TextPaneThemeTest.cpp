// A text pane is a themed panel in the text-compare colours: its background is the compared text's, and a
// theme change recolours it.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "sessionframe/ui/TextCompareFrm.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"

namespace {

TEST(TextPaneTheme, TakesTheTextCompareBackgroundAndFollowsTheTheme)
{
    using namespace kortaThemes;
    ThemeLibrary::Done();
    ThemeLibrary::Init(Theme::MODE_VDX);
    Theme* theme = (*ThemeLibrary::Get().Add("Test", true))->GetTheme();
    theme->compare_.textCompare.matchText.bg_ = Color(12, 34, 56);
    theme->windowLayout_.dockablePanelBackground.color_ = Color(200, 200, 200);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane");
    auto* pane = new vdxTextCompareFrm(frame, 2, true);
    EXPECT_EQ(pane->GetBackgroundColour(), wxColour(12, 34, 56));
    EXPECT_EQ(pane->GetName(), "TextFrame");
    EXPECT_EQ(pane->GetFrameNum(), 2);

    theme->compare_.textCompare.matchText.bg_ = Color(90, 80, 70);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(pane->GetBackgroundColour(), wxColour(90, 80, 70));
    frame->Destroy();
    wxTheApp->ProcessIdle();
    ThemeLibrary::Done();
}

} // namespace
