// The themed dock art (sash metric, pane buttons, captions, side-bar colours) and the themed tree and
// folder control.
#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>

#include "PaintProbe.h"
#include "TestThemeFrame.h"
#include "themes/ui/KortaDockArt.h"
#include "themes/ui/KortaTreeCtrl.h"

using namespace kortaThemes;

namespace {

// Exercises the dock art by direct calls and through a PaintProbe, and the folder control, its
// tree and its filter list as live windows on the test frame. Dock art objects are created after
// SetUp has set the colours. For the windows, ThemableControl::ApplyThemes carries a theme change
// to the registered controls, and the last test checks that a destroyed control is no longer
// reached.
class ThemedDockAndTree : public vdtest::TestThemeFrame {
protected:
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        WindowLayout& w = theme_->windowLayout_;
        w.dockablePanelCaptionButton.color_ = Color(255, 255, 255);
        w.dockablePanelCaptionButtonBackgroundHighlighted.color_ = Color(0, 0, 200);
        w.dockablePanelCaptionButtonBackgroundPressed.color_ = Color(200, 0, 0);
        w.dockablePanelCaptionBackground.gradient_ = Gradient(Color(20, 20, 20), Color(20, 20, 20));
        w.dockablePanelCaptionText.color_ = Color(250, 250, 0);
        // The ends differ, unlike the caption's, so the caption test can tell which end each
        // side-bar colour takes.
        w.dockablePaneHiddenBackground.gradient_ = Gradient(Color(1, 1, 1), Color(2, 2, 2));
        w.dockablePanelBackground.color_ = Color(30, 40, 50);
        w.dockablePanelText.color_ = Color(200, 210, 220);
    }
};

TEST_F(ThemedDockAndTree, TheSashIsAThirdOfTheToolkitsButNeverBelowThree)
{
    // 6 gives its plain third, 2; 5 and 1, whose thirds are 1 and 0, give 3; and 0 stays 0.
    const std::pair<int, int> cases[] = {{9, 3}, {6, 2}, {5, 3}, {1, 3}, {0, 0}};
    for (const auto& [toolkit, thin] : cases)
        EXPECT_EQ(kortaDockArt::ThinSash(toolkit), thin) << toolkit;
    kortaDockArt art;
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE), 0);
    // The toolkit's size goes in and the thinned one comes out: 9 reads back as 3.
    art.SetMetric(wxAUI_DOCKART_SASH_SIZE, 9);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_SASH_SIZE), 3);
}

TEST_F(ThemedDockAndTree, PaneButtonsShowTheirStateAndSmoothGlyphs)
{
    kortaDockArt art;
    wxAuiPaneInfo pane;
    struct Case {
        const char* name;
        int button, state;
        Color background;
    };
    // Hover wins when both state bits are set, so the first case expects the highlight colour, not
    // the pressed one. With no bits set the probe's background stays.
    const Case cases[] = {
        {"hover and pressed", wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED,
         Color(0, 0, 200)},
        {"pressed", wxAUI_BUTTON_PIN, wxAUI_BUTTON_STATE_PRESSED, Color(200, 0, 0)},
        {"normal", wxAUI_BUTTON_MAXIMIZE_RESTORE, 0, Color(9, 9, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vdtest::PaintProbe probe(wxSize(16, 16), wxColour(9, 9, 9), [&](wxDC& dc) {
            art.DrawPaneButton(dc, frame_, c.button, c.state, wxRect(0, 0, 15, 15), pane);
        });
        EXPECT_EQ(probe.At(1, 1), c.background) << "one pixel inside";
        EXPECT_EQ(probe.At(0, 0), Color(9, 9, 9));
    }
    // A 15-pixel button: glyph area 5 x 5 at (5, 5), so nothing of the cross lies beyond (10, 10).
    const vdtest::PaintProbe close(wxSize(16, 16), wxColour(9, 9, 9), [&](wxDC& dc) {
        art.DrawPaneButton(dc, frame_, wxAUI_BUTTON_CLOSE, 0, wxRect(0, 0, 15, 15), pane);
    });
    // Asks only for a change, since a smoothed pixel may be a blend and not the pure button
    // colour.
    EXPECT_NE(close.At(7, 7), Color(9, 9, 9)) << "the cross's middle";
    EXPECT_EQ(close.At(11, 11), Color(9, 9, 9));
    EXPECT_EQ(close.At(4, 4), Color(9, 9, 9));
}

TEST_F(ThemedDockAndTree, ACaptionIsDrawnOnItsGradientInTheCaptionColour)
{
    kortaDockArt art;
    wxAuiPaneInfo pane;
    pane.CloseButton(true);
    const vdtest::PaintProbe probe(wxSize(200, 20), *wxBLACK, [&](wxDC& dc) {
        art.DrawCaption(dc, frame_, "Output", wxRect(0, 0, 200, 20), pane);
    });
    EXPECT_EQ(probe.At(199, 10), Color(20, 20, 20));
    // Exact matches are summed over all rows, so the text's height and its blended edges do not
    // matter. The button colour is white and cannot be counted by mistake.
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        lit += probe.CountInRow(y, Color(250, 250, 0));
    EXPECT_GT(lit, 0) << "the caption text";
    // The side bar takes the gradient in reverse: its first colour is the gradient's second end.
    EXPECT_EQ(art.GetThemeColorAutoHideBarBackground1(), wxColour(2, 2, 2));
    EXPECT_EQ(art.GetThemeColorAutoHideBarBackground2(), wxColour(1, 1, 1));
}

TEST_F(ThemedDockAndTree, TheFolderControlsTreeIsThemedAndBorderless)
{
    auto* folders = new kortaDirCtrl();
    ASSERT_TRUE(folders->Create(frame_, wxID_ANY, wxGetHomeDir()));
    // Read after Create, which builds the tree. The cast shows that the folder control made the
    // themed class and not the toolkit's own.
    auto* tree = dynamic_cast<kortaTreeCtrl*>(folders->GetTreeCtrl());
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->HasFlag(wxBORDER_NONE));
    EXPECT_EQ(tree->GetBackgroundColour(), wxColour(30, 40, 50));
    EXPECT_EQ(tree->GetForegroundColour(), wxColour(200, 210, 220));
    EXPECT_EQ(folders->GetFilterListCtrl(), nullptr) << "no filters asked for";

    theme_->windowLayout_.dockablePanelBackground.color_ = Color(5, 6, 7);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(folders->GetBackgroundColour(), wxColour(5, 6, 7));
    EXPECT_EQ(tree->GetBackgroundColour(), wxColour(5, 6, 7));
    EXPECT_EQ(tree->GetThemedScrollbars().trough, Color(5, 6, 7));
}

TEST_F(ThemedDockAndTree, ADestroyedFilterDropDownIsNoLongerThemed)
{
    struct Counting : kortaDirFilterListCtrl {
        Counting(wxGenericDirCtrl* parent, int* count) : kortaDirFilterListCtrl(parent, wxID_ANY), count_(count) {}
        void ApplyTheme() override { ++*count_; }
        // Points to a counter outside the object, so the count can still be read once the window
        // is gone.
        int* count_;
    };
    auto* folders = new kortaDirCtrl();
    ASSERT_TRUE(folders->Create(frame_, wxID_ANY, wxGetHomeDir()));
    int applied = 0;
    // Virtual calls made while the base constructor runs do not reach Counting's override, so
    // applied is still 0 after this line.
    auto* filter = new Counting(folders, &applied);
    EXPECT_TRUE(filter->HasFlag(wxBORDER_NONE));
    ThemableControl::ApplyThemes();
    EXPECT_EQ(applied, 1);
    // Destroy deletes a child window at once, so filter must not be used afterwards. Were it still
    // registered, the next ApplyThemes would call into a deleted object.
    EXPECT_TRUE(filter->Destroy());
    ThemableControl::ApplyThemes();
    EXPECT_EQ(applied, 1) << "left the registry before the window went";
}

} // namespace
