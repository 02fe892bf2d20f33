// The remote-file library's tree, transfer queue and rows as the program's factory makes them: themed all the
// way down, re-themed by a theme switch, and out of the registry once destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "net/NetManager.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetControlsHost.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaStatusBar.h"
#include "themes/ui/RemoteFileControls.h"
#include "themes/ui/ThemedWindowTree.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/ThemedControlsObjectFactory.h"

using namespace kortaThemes;

namespace {

// Each test starts with a fresh theme library on the midnight theme and a shown frame that parents
// the controls. The factories are locals of the tests and the queues keep a pointer to them, so
// rows can be added only while the test body runs.
class ThemedRemoteControls : public testing::Test {
protected:
    void SetUp() override
    {
        // Drops whatever library is up, so that edits a test makes to a theme do not reach the
        // next one.
        ThemeLibrary::Done();
        ThemeLibrary::Init(Theme::MODE_VDX);
        ThemeLibrary::Get().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
        frame_ = new wxFrame(nullptr, wxID_ANY, "remote", wxPoint(0, 0), wxSize(600, 400));
        frame_->Show();
    }
    void TearDown() override
    {
        // Destroying a frame only marks it for deletion; the idle run carries it out. The library
        // goes last, so the themed controls are destroyed while it still exists.
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        ThemeLibrary::Done();
    }
    // Switches the current theme as the View menu does.
    static const WindowLayout& Switch(const char* name)
    {
        // Choosing the theme and applying it are two steps: SetCurrent makes it the current one,
        // and ApplyThemes brings it to the controls already registered. The reference returned is
        // to the layout of the theme now current.
        EXPECT_TRUE(ThemeLibrary::Get().SetCurrent(name)) << name;
        ThemableControl::ApplyThemes();
        return Current();
    }
    static const WindowLayout& Current() { return ThemeLibrary::Get().GetCurrent(false)->windowLayout_; }
    // Looks for the address only and never follows the pointer, so it can also be asked about an
    // object that has been destroyed.
    static bool Registered(const ThemableControl* object)
    {
        const auto all = ThemableControl::Registered();
        return std::find(all.begin(), all.end(), object) != all.end();
    }
    // A row as the queue makes it for a new transfer: through its factory, on top of its sizer.
    static rizorEvoQueueItem* AddRow(NetQueueControl* queue)
    {
        // Going through the queue's own factory is what makes the row themed or plain; with a
        // plain factory the cast at the end would give null.
        wxWindow* row = queue->GetObjectFactory()->CreateNetQueueItem(queue, wxID_ANY, wxDefaultPosition,
                                                                      wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
        queue->GetSizer()->Insert(0, row, 0, wxEXPAND | wxALL, 1);
        // Layout places the rows, and FitInside then sets the scrolled area from the sizer, so a
        // new row counts in the virtual size at once.
        queue->Layout();
        queue->FitInside();
        return dynamic_cast<rizorEvoQueueItem*>(row);
    }
    // Checks the row's background and font and the font of its three texts and gauge against the
    // given layout. The cancel button is left out because it keeps a font of its own.
    static void ExpectRowThemed(const rizorEvoQueueItem* row, const WindowLayout& w)
    {
        const wxFont font = GetWxFont(w.dockableWindowsFont_);
        EXPECT_EQ(FromWxCol(row->GetBackgroundColour()), w.dockablePanelBackground.color_);
        EXPECT_EQ(row->GetFont(), font);
        for (const wxWindow* child : {static_cast<const wxWindow*>(row->GetItemText()),
                                      static_cast<const wxWindow*>(row->GetStatusText()),
                                      static_cast<const wxWindow*>(row->GetProgressText()),
                                      static_cast<const wxWindow*>(row->GetGauge())})
            EXPECT_EQ(child->GetFont(), font) << child->GetClassInfo()->GetClassName();
    }
    wxFrame* frame_ = nullptr;
};

TEST_F(ThemedRemoteControls, TheFactoryMakesThemedTreeQueueRowsAndRowChildren)
{
    vdxThemedControlsObjectFactory factory;
    wxWindow* tree = factory.CreateNetTreeControl(nullptr, frame_, wxID_ANY, wxDefaultPosition, wxSize(200, 200),
                                                  wxTR_DEFAULT_STYLE);
    wxWindow* queueWindow =
        factory.CreateNetQueueControl(nullptr, frame_, wxID_ANY, wxPoint(200, 0), wxSize(400, 300));
    auto* themedTree = dynamic_cast<rizorEvoTreeControl*>(tree);
    auto* queue = dynamic_cast<rizorEvoQueueControl*>(queueWindow);
    ASSERT_TRUE(themedTree);
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->GetObjectFactory(), &factory) << "the rows are made by the same factory";
    // The border bits are cut out with the mask and compared as a whole, since testing for a
    // single flag would miss a second border style set beside it.
    EXPECT_EQ(queue->GetWindowStyleFlag() & wxBORDER_MASK, long(wxBORDER_NONE));
    EXPECT_TRUE(queue->GetWindowStyleFlag() & wxVSCROLL);
    EXPECT_TRUE(queue->GetWindowStyleFlag() & wxHSCROLL);
    EXPECT_EQ(queue->GetPosition(), wxPoint(200, 0)) << "the themed queue keeps the caller's place and size";
    EXPECT_EQ(queue->GetSize(), wxSize(400, 300));
    // The bitmap buttons of the dialogs draw their own face around the bitmap.
    wxBitmapButton* button =
        factory.CreateBitmapButton(frame_, wxID_ANY, wxBitmap(16, 16), wxDefaultPosition, wxDefaultSize);
    EXPECT_TRUE(dynamic_cast<kortaBitmapButton*>(button));
    EXPECT_TRUE(button->GetWindowStyleFlag() & wxBU_AUTODRAW);
    // wxWidgets gives class names as wide strings, hence the wide literal. The name and the
    // IsKindOf checks show that the themed classes have run-time class information of their own
    // that leads back to the library's classes.
    EXPECT_STREQ(tree->GetClassInfo()->GetClassName(), L"rizorEvoTreeControl");
    EXPECT_TRUE(tree->IsKindOf(wxCLASSINFO(NetTreeControl)));
    EXPECT_TRUE(queue->IsKindOf(wxCLASSINFO(NetQueueControl)));

    rizorEvoQueueItem* row = AddRow(queue);
    ASSERT_TRUE(row);
    EXPECT_TRUE(dynamic_cast<kortaStaticText*>(row->GetItemText()));
    EXPECT_TRUE(dynamic_cast<kortaStaticText*>(row->GetStatusText()));
    EXPECT_TRUE(dynamic_cast<kortaStaticText*>(row->GetProgressText()));
    EXPECT_TRUE(dynamic_cast<kortaGauge*>(row->GetGauge()));
    EXPECT_TRUE(dynamic_cast<kortaBitmapButton*>(row->GetCancelButton()));
    // The standard cancel id has to survive the themed replacement, because code that looks for
    // the button by wxID_CANCEL depends on it.
    EXPECT_EQ(row->GetCancelButton()->GetId(), wxID_CANCEL);
    EXPECT_EQ(row->GetGauge()->GetRange(), 100);

    const WindowLayout& w = Current();
    EXPECT_EQ(FromWxCol(tree->GetBackgroundColour()), w.dockablePanelBackground.color_);
    EXPECT_EQ(FromWxCol(tree->GetForegroundColour()), w.dockablePanelText.color_);
    // The trough takes the panel's background so that it blends into the tree, while the thumb has
    // a colour for rest and another under the pointer.
    EXPECT_EQ(themedTree->GetThemedScrollbars().trough, w.dockablePanelBackground.color_);
    EXPECT_EQ(themedTree->GetThemedScrollbars().thumb, w.scrollBarKnob.color_);
    EXPECT_EQ(themedTree->GetThemedScrollbars().thumbHovered, w.scrollBarKnobHighlighted.color_);
    EXPECT_EQ(FromWxCol(queue->GetBackgroundColour()), w.dockablePanelBackground.color_);
    EXPECT_EQ(queue->GetThemedScrollbars().trough, w.dockablePanelBackground.color_);
    EXPECT_EQ(queue->GetThemedScrollbars().thumb, w.scrollBarKnob.color_);
    ExpectRowThemed(row, w);

    // The library's own factory makes the plain classes, its queue at its own place and size.
    korta::ControlsObjectFactory plain;
    // The plain queue comes out at 500 by 300 although 10 by 10 was asked for. The themed one
    // above keeps the caller's size, so the two factories differ in more than colours.
    wxWindow* plainQueue = plain.CreateNetQueueControl(nullptr, frame_, wxID_ANY, wxPoint(7, 7), wxSize(10, 10));
    EXPECT_FALSE(dynamic_cast<ThemableControl*>(plainQueue));
    EXPECT_EQ(plainQueue->GetSize(), wxSize(500, 300));
    wxWindow* plainRow = plain.CreateNetQueueItem(static_cast<NetQueueControl*>(plainQueue), wxID_ANY,
                                                  wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    EXPECT_TRUE(dynamic_cast<NetQueueItem*>(plainRow));
    EXPECT_FALSE(dynamic_cast<ThemableControl*>(plainRow));
    // A fixed light blue, whatever theme is current: plain rows take nothing from the theme
    // library.
    EXPECT_EQ(plainRow->GetBackgroundColour(), wxColour(236, 244, 255));
}

TEST_F(ThemedRemoteControls, ASwitchReThemesEveryRowAndNewRowsStartInTheNewTheme)
{
    vdxThemedControlsObjectFactory factory;
    auto* queue = static_cast<rizorEvoQueueControl*>(
        factory.CreateNetQueueControl(nullptr, frame_, wxID_ANY, wxDefaultPosition, wxSize(400, 300)));
    auto* tree = static_cast<rizorEvoTreeControl*>(factory.CreateNetTreeControl(
        nullptr, frame_, wxID_ANY, wxDefaultPosition, wxSize(200, 200), wxTR_DEFAULT_STYLE));
    // Two rows exist before the switch, so that restyling just the first or the last one would be
    // noticed.
    rizorEvoQueueItem* older = AddRow(queue);
    rizorEvoQueueItem* old = AddRow(queue);
    // The cancel button keeps a font of its own: the row leaves it alone.
    const wxFont buttonFont(wxFontInfo(21).Family(wxFONTFAMILY_SWISS));
    // A size and family unlike the pane font, so a row that pushed its own font onto all its
    // children would be caught after the switch.
    old->GetCancelButton()->SetFont(buttonFont);
    // Copied by value, because it is compared with the new theme's colour after the switch.
    const Color midnight = Current().dockablePanelBackground.color_;

    const WindowLayout& light = Switch(ThemeLibrary::MODERN_LIGHT);
    ASSERT_NE(light.dockablePanelBackground.color_, midnight) << "the two themes must tell the rows apart";
    for (const rizorEvoQueueItem* row : {older, old})
        ExpectRowThemed(row, light);
    EXPECT_EQ(old->GetCancelButton()->GetFont(), buttonFont);
    EXPECT_EQ(FromWxCol(tree->GetBackgroundColour()), light.dockablePanelBackground.color_);
    EXPECT_EQ(FromWxCol(tree->GetForegroundColour()), light.dockablePanelText.color_);
    EXPECT_EQ(FromWxCol(queue->GetBackgroundColour()), light.dockablePanelBackground.color_);
    EXPECT_EQ(queue->GetThemedScrollbars().thumb, light.scrollBarKnob.color_);
    // No ApplyThemes runs between making this row and checking it: a row has to take the current
    // theme while it is being made.
    ExpectRowThemed(AddRow(queue), light);

    // The way back is tested too, since a control that restyles itself only once would pass the
    // first switch and fail here.
    const WindowLayout& dark = Switch(ThemeLibrary::MIDNIGHT);
    ExpectRowThemed(older, dark);
    EXPECT_EQ(FromWxCol(tree->GetBackgroundColour()), dark.dockablePanelBackground.color_);
}

TEST_F(ThemedRemoteControls, ALargerFontGrowsTheRowsAndTheQueuesScrolledArea)
{
    vdxThemedControlsObjectFactory factory;
    auto* queue = static_cast<rizorEvoQueueControl*>(
        factory.CreateNetQueueControl(nullptr, frame_, wxID_ANY, wxDefaultPosition, wxSize(400, 300)));
    for (int i = 0; i < 4; ++i)
        AddRow(queue);
    // Lets pending layout work finish, so that the height taken next is the settled one.
    wxTheApp->ProcessIdle();
    const int before = queue->GetVirtualSize().y;
    // Changes the font inside the current theme instead of switching to another, so a larger font
    // is the only difference the rows see when ApplyThemes runs. The const_cast is needed because
    // the library hands out its current theme as const.
    Font& font = const_cast<Theme*>(ThemeLibrary::Get().GetCurrent(false))->windowLayout_.dockableWindowsFont_;
    font.faceName_ = "Sans";
    font.fontSize_ = 30;
    ThemableControl::ApplyThemes();
    // The toolkit measures a label in its new font once it has restyled it.
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield(true);
    // The rows grew with their texts; the queue was never laid out by hand after the switch. (The queue's own
    // spare rows wait outside its layout.)
    int rows = 0;
    // Adds up the height the sizer needs: the best height of each row plus 2, as AddRow gives it a
    // border of 1 above and below. A row of 60 counts as 62. Items that hold no window are
    // skipped.
    for (const wxSizerItem* item : queue->GetSizer()->GetChildren())
        if (const wxWindow* row = item->GetWindow())
            rows += row->GetBestSize().y + 2;
    // The virtual size is never less than the visible area, so "before" may simply be the height
    // of the queue's window. Asking for 40 more makes sure that the rows really outgrow it;
    // otherwise the next check would hold without the queue having followed them.
    EXPECT_GT(rows, before + 40);
    EXPECT_GE(queue->GetVirtualSize().y, rows);
}

// The browser's home and arrow pictures are grey glyphs made for dark grounds: the themed buttons draw them in
// the theme's button text, dark on a light theme, and dimmed while disabled.
TEST_F(ThemedRemoteControls, GlyphButtonsDrawTheirGlyphInTheButtonTextOfEachTheme)
{
    // An opaque square of 8 by 8, from 4 to 11 both ways, in a transparent picture of 16 by 16.
    // The grey of 190 must not show in any theme, as the button recolours the glyph.
    wxImage grey(16, 16);
    grey.SetRGB(wxRect(0, 0, 16, 16), 190, 190, 190);
    grey.InitAlpha();
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            grey.SetAlpha(x, y, x >= 4 && x < 12 && y >= 4 && y < 12 ? 255 : 0);
    vdxThemedControlsObjectFactory factory;
    wxBitmapButton* button = factory.CreateGlyphButton(frame_, wxID_ANY, wxBitmap(grey));
    // The size fixes where the glyph lies. Centred in 40 by 30, the picture starts at (12, 7) and
    // its opaque square covers x 16 to 23 and y 11 to 18. The point (20, 15) is therefore inside
    // the glyph, and (20, 4) is above the whole picture, on the button's face.
    button->SetSize(40, 30);
    auto* themed = dynamic_cast<kortaBitmapButton*>(button);
    ASSERT_NE(themed, nullptr);
    // Two points of the button as it paints itself: the glyph's middle and the ground above it.
    const auto painted = [&](int y) {
        wxBitmap canvas(40, 30, 24);
        {
            // The inner block ends the device context before the bitmap is read; a bitmap still
            // selected into one should not be converted.
            wxMemoryDC dc(canvas);
            themed->ThemedPaint(dc);
        }
        const wxImage image = canvas.ConvertToImage();
        return Color(image.GetRed(20, y), image.GetGreen(20, y), image.GetBlue(20, y));
    };
    // The weights add up to 1000, so the result stays between 0 and 255: white gives 255, pure
    // green 587 * 255 / 1000 = 149.
    const auto luminance = [](const Color& c) { return (299 * c.r_ + 587 * c.g_ + 114 * c.b_) / 1000; };
    // The distance in brightness between the middle of the glyph and the point at height y,
    // whichever of the two is lighter, so that it serves dark and light themes alike.
    const auto contrast = [&](int y) { return std::abs(luminance(painted(15)) - luminance(painted(y))); };
    // The fixture starts on midnight, so the light theme comes first and both steps are real
    // switches.
    for (const char* theme : {ThemeLibrary::MODERN_LIGHT, ThemeLibrary::MIDNIGHT}) {
        SCOPED_TRACE(theme);
        const WindowLayout& w = Switch(theme);
        // The first round leaves the button disabled, so it has to be enabled again before the
        // second theme is measured.
        button->Enable();
        const wxImage shown = button->GetBitmapLabel().ConvertToImage();
        // Reads the bitmap held by the button, not the painted face: the label itself is
        // recoloured, so the check does not depend on how the button is drawn.
        EXPECT_EQ(Color(shown.GetRed(8, 8), shown.GetGreen(8, 8), shown.GetBlue(8, 8)), w.buttonText.color_);
        EXPECT_EQ(painted(15), w.buttonText.color_);
        // Has to be measured before Disable, as painted() shows the button in the state it has at
        // the moment of the call.
        const int enabledContrast = contrast(4);
        button->Disable();
        EXPECT_NE(painted(15), w.buttonText.color_);
        EXPECT_LT(contrast(4), enabledContrast) << "a disabled glyph stands out less from its ground";
        if (std::string(theme) == ThemeLibrary::MODERN_LIGHT) {
            EXPECT_LT(luminance(w.buttonText.color_), 128) << "dark glyphs on the light theme";
        }
    }
}

// The browser as the program makes it: its lists in the theme's field colours, kept so across a switch (the
// toolkit's own list colours stay those of the look it was made in), and its refresh arrows glyphs in the button
// text like the home button, not the desktop's pale green.
TEST_F(ThemedRemoteControls, TheBrowsersListsAndArrowsFollowEveryTheme)
{
    korta::NetManager manager{korta::NET_MANAGER_PARAMS{}};
    vdxThemedControlsObjectFactory factory;
    // Declared after the manager and the factory it is given, and so destroyed before them.
    korta::NetControlsHost controls(manager, &factory);
    // Set before the dialog is shown, so that the browser is passed to the hook when it is made
    // and its whole window tree follows the themes.
    controls.SetWindowMade([](wxWindow* window) { ThemedWindowTree::Attach(window); });
    ASSERT_TRUE(controls.ShowNetBrowserDialog(frame_));
    NetBrowserDialog* browser = controls.GetBrowser();
    ASSERT_NE(browser, nullptr);
    // The colour of the first pixel, row by row from the top, that is more than half opaque; faint
    // edge pixels are passed over. A bitmap without such a pixel, or without alpha, gives (1, 2,
    // 3), which should match no theme's button text and so fails the comparison.
    const auto glyph = [](const wxBitmap& bitmap) {
        const wxImage image = bitmap.ConvertToImage();
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.HasAlpha() && image.GetAlpha(x, y) > 128)
                    return Color(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        return Color(1, 2, 3);
    };
    const Color midnight = Current().inputFieldBackground.color_;
    for (const char* theme : {ThemeLibrary::MODERN_LIGHT, ThemeLibrary::MIDNIGHT}) {
        SCOPED_TRACE(theme);
        const WindowLayout& w = Switch(theme);
        if (std::string(theme) == ThemeLibrary::MODERN_LIGHT) {
            // Without this difference, lists that had kept their first colours would pass the
            // light round unnoticed.
            ASSERT_NE(w.inputFieldBackground.color_, midnight) << "the two themes must tell the lists apart";
        }
        for (const wxListCtrl* list : {browser->RemoteList(), browser->LocalList()}) {
            EXPECT_EQ(FromWxCol(list->GetBackgroundColour()), w.inputFieldBackground.color_);
            EXPECT_EQ(FromWxCol(list->GetForegroundColour()), w.inputFieldText.color_);
        }
        // The refresh buttons are found by id, as the toolkit would find them, and a window of
        // another class under that id ends the test before its bitmap is read.
        for (const int id : {korta::ID_BITMAPBUTTON_LOCAL_REFRESH, korta::ID_BITMAPBUTTON_REMOTE_REFRESH}) {
            const auto* button = dynamic_cast<const wxBitmapButton*>(browser->FindWindow(id));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(glyph(button->GetBitmapLabel()), w.buttonText.color_) << id;
        }
    }
    // Dialogs are deleted at idle time. Running it here has the browser gone while the host, the
    // factory and the manager are still in scope.
    browser->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(ThemedRemoteControls, ADestroyedRowLeavesTheRegistryAndTheOthersStay)
{
    vdxThemedControlsObjectFactory factory;
    auto* queue = static_cast<rizorEvoQueueControl*>(
        factory.CreateNetQueueControl(nullptr, frame_, wxID_ANY, wxDefaultPosition, wxSize(400, 300)));
    rizorEvoQueueItem* kept = AddRow(queue);
    rizorEvoQueueItem* gone = AddRow(queue);
    // Converted to the registry's pointer type while the row is alive; after that only the address
    // is compared.
    const ThemableControl* goneEntry = gone;
    ASSERT_TRUE(Registered(goneEntry));
    // Detach takes the row out of the layout without deleting it, so the deletion is left to
    // Destroy alone.
    queue->GetSizer()->Detach(gone);
    gone->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(Registered(goneEntry));
    EXPECT_TRUE(Registered(kept));
    EXPECT_TRUE(Registered(queue));
    // A switch after the row went reaches the others and nothing gone.
    ExpectRowThemed(kept, Switch(ThemeLibrary::MODERN_LIGHT));
}

} // namespace
