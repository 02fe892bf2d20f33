// The themed choice, combo box and text control: the choice's own painting, the outline containers'
// colours through theme changes, and the text control's colours by theme index.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "PaintProbe.h"
#include "TestThemeFrame.h"
#include "support/PumpUntil.h"
#include "themes/ui/KortaChoice.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/DisabledColours.h"
#include "themes/ui/ToolkitThemeValues.h"

using namespace kortaThemes;

namespace {

// Collects string literals into the array type that the item-taking constructors expect, so a test
// can write its items as a braced list.
wxArrayString Items(std::initializer_list<const char*> items)
{
    wxArrayString array;
    for (const char* item : items)
        array.Add(item);
    return array;
}

class ThemedFields : public vdtest::TestThemeFrame {
protected:
    ThemedFields() : TestThemeFrame(true) {}
    // The base SetUp runs first, then the colours go into theme_ before a test body creates a
    // control, so new controls start with them. The values differ from one another, so a sampled
    // pixel or control colour tells which theme entry it came from.
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        WindowLayout& w = theme_->windowLayout_;
        // This is also the ground that disabled colours move toward: a channel becomes (own x 63 +
        // ground x 192) / 255, rounded down.
        w.dockablePanelBackground.color_ = Color(20, 30, 40);
        w.dockablePanelText.color_ = Color(220, 230, 240);
        w.inputFieldBackground.color_ = Color(250, 250, 250);
        w.inputFieldText.color_ = Color(5, 5, 5);
        w.buttonBorder.color_ = Color(200, 0, 0);
        w.buttonText.color_ = Color(0, 0, 255);
        // Both ends of the gradient are equal, so a button pixel has the same colour wherever it
        // is sampled.
        w.buttonBackground.gradient_ = Gradient(Color(0, 90, 0), Color(0, 90, 0));
        w.focusRectangle.color_ = Color(0, 150, 150);
        theme_->editor_.plainText_.fg_ = Color(11, 12, 13);
        theme_->editor_.plainText_.bg_ = Color(14, 15, 16);
    }
};

// Paints the button alone, without a choice window. The rectangle starts at x = 3 rather than 0,
// so drawing that ignored the offset would miss the sampled column.
TEST_F(ThemedFields, TheChoiceButtonHasTwoTrianglesWithAnExactMiddle)
{
    const Color icon(0, 0, 255);
    const vdtest::PaintProbe probe(wxSize(30, 30), *wxBLACK, [&](wxDC& dc) {
        kortaChoice::PaintButton(dc, wxRect(3, 0, 24, 24), Gradient(Color(0, 90, 0), Color(0, 90, 0)), icon);
    });
    // The middle column of the 7-pixel-wide triangles, offset by the rectangle's x of 3.
    const int middle = 3 + 11;
    // The rows just outside the apexes, 4 and 19, must already show the gradient, which pins the
    // tips to rows 5 and 18 exactly.
    EXPECT_EQ(probe.At(middle, 5), icon) << "the upper apex";
    EXPECT_EQ(probe.At(middle, 4), Color(0, 90, 0));
    EXPECT_EQ(probe.At(middle, 18), icon) << "the lower apex";
    EXPECT_EQ(probe.At(middle, 19), Color(0, 90, 0));
    // The count covers the whole row, so it also fails if icon pixels land outside the triangle.
    EXPECT_EQ(probe.CountInRow(10, icon), 7) << "the upper base";
    EXPECT_EQ(probe.CountInRow(14, icon), 7) << "the lower base";
    EXPECT_EQ(probe.CountInRow(12, icon), 0) << "a gap between them";
}

TEST_F(ThemedFields, TheChoicePaintsButtonAndBorderEvenWithoutASelection)
{
    auto* panel = new kortaPanel(frame_);
    auto* choice = new kortaChoice(panel, wxID_ANY, wxPoint(0, 0), wxSize(160, 30), Items({"one", "two"}));
    // The property comes back as its base type; the cast is valid because a choice carries a combo
    // box property. It is a reference, so all three paints below use the choice's own property,
    // not a copy taken before Disable.
    const ThemePropertyComboBox& theme = static_cast<ThemePropertyComboBox&>(choice->GetThemeProperty());
    const wxSize size = choice->GetClientSize();
    // Each call paints afresh on a black canvas. The flag decides whether the border is drawn and,
    // with it, where the button ends on the right.
    auto paint = [&](bool border) {
        return vdtest::PaintProbe(size, *wxBLACK, [&](wxDC& dc) { kortaChoice::Paint(dc, theme, choice, border); });
    };
    const vdtest::PaintProbe empty = paint(true);
    EXPECT_EQ(empty.At(10, size.y / 2), Color(250, 250, 250)) << "background";
    EXPECT_EQ(empty.At(0, size.y / 2), Color(200, 0, 0)) << "border";
    // Row 2 lies near the top, clear of the triangles, so the pixel is plain button background.
    EXPECT_EQ(empty.At(size.x - 25, 2), Color(0, 90, 0)) << "the button stops one short of the right edge";

    const vdtest::PaintProbe flush = paint(false);
    EXPECT_EQ(flush.At(size.x - 1, 2), Color(0, 90, 0)) << "without the border the button is flush right";
    EXPECT_EQ(flush.At(0, size.y / 2), Color(250, 250, 250));

    // No theme is applied between this and the next paint, so the painting itself has to pick up
    // the disabled state.
    choice->Disable();
    const vdtest::PaintProbe dimmed = paint(true);
    // (250 x 63 + 20 x 192) / 255 = 76, (250 x 63 + 30 x 192) / 255 = 84, (250 x 63 + 40 x 192) / 255 = 91.
    EXPECT_EQ(dimmed.At(10, size.y / 2), Color(76, 84, 91));
}

// The container and its combo refer to each other. The combo is created as the container's child
// and then handed to Init, or the longer constructor does both steps itself.
TEST_F(ThemedFields, TheComboContainerTurnsToTheBorderColourOnAThemeChange)
{
    auto* panel = new kortaPanel(frame_);
    auto* container = new kortaComboBoxOutlineContainer(panel, wxID_ANY, wxSize(200, 40));
    EXPECT_EQ(container->GetComboBox(), nullptr) << "null until Init";
    auto* combo = new kortaComboBox(container, 7, "path");
    container->Init(combo);
    EXPECT_EQ(combo->GetContainer(), container);
    EXPECT_EQ(combo->GetName(), "comboBox");
    EXPECT_EQ(container->GetBackgroundColour(), wxColour(20, 30, 40)) << "the colour around it at first";
    EXPECT_EQ(combo->GetBackgroundColour(), wxColour(250, 250, 250));
    EXPECT_EQ(combo->GetForegroundColour(), wxColour(5, 5, 5));
    EXPECT_EQ(FromWxCol(wxGetParentPanelBgColor(combo)), Color(20, 30, 40)) << "the walk passes the container";

    // The container starts in the colour of its surroundings and takes the border colour only when
    // the themes are applied.
    ThemableControl::ApplyThemes();
    EXPECT_EQ(container->GetBackgroundColour(), wxColour(200, 0, 0));
    // The container's colour is read only after another ApplyThemes. The border colour is then
    // blended with the panel's colour, not with the container's own, which would leave 200 at 200.
    combo->Disable();
    ThemableControl::ApplyThemes();
    // (200 x 63 + 20 x 192) / 255 = 64, (30 x 192) / 255 = 22, (40 x 192) / 255 = 30.
    EXPECT_EQ(container->GetBackgroundColour(), wxColour(64, 22, 30));

    // This constructor creates the combo itself and gives it the id 9, so no Init call follows.
    auto* made = new kortaComboBoxOutlineContainer(0, panel, 9, "x", wxDefaultPosition, wxSize(200, 40), Items({"a"}));
    ASSERT_NE(made->GetComboBox(), nullptr);
    EXPECT_EQ(made->GetComboBox()->GetId(), 9);
    EXPECT_EQ(made->GetComboBox()->GetContainer(), made);
}

TEST_F(ThemedFields, AComboWithoutAContainerErasesItsCornersInThePanelsColour)
{
    // The path combos stand straight on a panel: their corners must not show as a black frame.
    struct Painted : kortaComboBox {
        using kortaComboBox::kortaComboBox;
        // The counter goes up after the base painting, so a positive value means that one late
        // paint has run to its end.
        void ThemedPaintLate(wxDC& dc) override
        {
            kortaComboBox::ThemedPaintLate(dc);
            ++late;
        }
        int late = 0;
    };
    auto* panel = new kortaPanel(frame_);
    // The panel must cover the combo's place, from (10, 10) and 200 wide, for the toolkit to paint
    // it there.
    panel->SetSize(frame_->GetClientSize());
    auto* combo = new Painted(panel, wxID_ANY, "path", wxPoint(10, 10), wxSize(200, -1));
    // Painted once by the toolkit: its size is allocated.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return combo->late > 0; }));
    // The height was left to the toolkit (-1), so the size is read only after the first paint.
    const wxSize size = combo->GetSize();
    // The canvas is white, so a spot left unpainted shows white and a black frame shows black;
    // neither can pass for the panel's colour.
    const vdtest::PaintProbe painted(size, *wxWHITE, [&](wxDC& dc) { combo->ThemedPaintLate(dc); });
    EXPECT_EQ(painted.At(0, 0), Color(20, 30, 40));
    EXPECT_EQ(painted.At(1, size.y / 2), Color(20, 30, 40));
    EXPECT_EQ(painted.At(size.x / 2, size.y - 1), Color(20, 30, 40));
}

TEST_F(ThemedFields, TheComboLatePaintRunsAfterTheNativeDrawing)
{
    struct Counting : kortaComboBox {
        using kortaComboBox::kortaComboBox;
        // Only counts and leaves out the base painting; the test is about the order of the two
        // hooks, not about pixels.
        void ThemedPaint(wxDC&) override { ++early; }
        void ThemedPaintLate(wxDC& dc) override
        {
            // Recorded before the base call and before late goes up, so once the wait below sees
            // late > 0 the flag is already set.
            lateAfterEarly = early > 0;
            kortaComboBox::ThemedPaintLate(dc);
            ++late;
        }
        int early = 0, late = 0;
        bool lateAfterEarly = false;
    };
    auto* combo = new Counting(frame_, wxID_ANY, "value", wxPoint(10, 10), wxSize(200, -1));
    ASSERT_TRUE(vdtest::PumpUntil([&] { return combo->late > 0; }));
    EXPECT_TRUE(combo->lateAfterEarly);
}

TEST_F(ThemedFields, TheTextControlTakesItsColoursByIndexAndItsContainerOutlinesIt)
{
    struct Case {
        int index;
        wxColour text, background;
    };
    // Index 0 takes the input field colours, the editor index the plain text style of the editor,
    // and the dockable index the panel colours.
    const Case cases[] = {
        {0, wxColour(5, 5, 5), wxColour(250, 250, 250)},
        {ThemePropertyTextCtrl::HV_TEXT_EDITOR, wxColour(11, 12, 13), wxColour(14, 15, 16)},
        {ThemePropertyTextCtrl::HV_DOCKABLE_TEXT_CTRL, wxColour(220, 230, 240), wxColour(20, 30, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* text = new kortaTextCtrl(c.index, frame_, wxID_ANY, "x");
        EXPECT_EQ(text->GetForegroundColour(), c.text);
        EXPECT_EQ(text->GetBackgroundColour(), c.background);
        // The control has no native border; the one-pixel outline comes from the container showing
        // around it.
        EXPECT_TRUE(text->HasFlag(wxBORDER_NONE));
    }

    auto* panel = new kortaPanel(frame_, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* container = new kortaTextCtrlOutlineContainer(0, panel, 5, "text", wxPoint(0, 0), wxDefaultSize);
    // The container is created with the default size and then fixed at 200 x 80, which the layout
    // figures below depend on.
    container->SetSize(200, 80);
    kortaTextCtrl* text = container->GetTextControl();
    EXPECT_EQ(text->GetContainer(), container);
    EXPECT_EQ(container->GetBackgroundColour(), wxColour(200, 0, 0)) << "the outline is the background";
    container->Layout();
    EXPECT_EQ(text->GetPosition().x, 1);
    EXPECT_LT(text->GetSize().y, 78) << "its own height, bands of border above and below";
    // MakeExpanded changes how the field is laid out, and Layout then moves it. From 200 x 80, one
    // pixel on each side leaves 198 x 78.
    container->MakeExpanded();
    container->Layout();
    EXPECT_EQ(text->GetRect(), wxRect(1, 1, 198, 78)) << "exactly one pixel all round";

    // Unlike in the combo test, the container is checked before any ApplyThemes: disabling the
    // field alone must recolour its outline.
    text->Disable();
    EXPECT_EQ(container->GetBackgroundColour(), wxColour(64, 22, 30)) << "the outline dims with the field";
    ThemableControl::ApplyThemes();
    EXPECT_EQ(container->GetBackgroundColour(), wxColour(64, 22, 30)) << "and stays dimmed after a change";

    // SetSizer deletes the previous sizer by default, so the container has none when MakeExpanded
    // is called again.
    container->SetSizer(nullptr);
    container->MakeExpanded(); // without a sizer: nothing to do, and no crash
}

TEST_F(ThemedFields, DisabledEntryFieldsShowDimmedAndComeBackWhenEnabled)
{
    // A disabled page (Git support off) disables its fields through their parent; they must not look enabled.
    const wxColour dimmedBackground(76, 84, 91); // (250 x 63 + 20 x 192) / 255 and so on
    // The division drops the fraction: (5 x 63 + 30 x 192) / 255 = 23.8 gives 23.
    const wxColour dimmedText(16, 23, 31);       // (5 x 63 + 20 x 192) / 255 and so on
    auto* panel = new kortaPanel(frame_, wxID_ANY, wxPoint(0, 0), frame_->GetClientSize());
    auto* text = new kortaTextCtrl(0, panel, wxID_ANY, "", wxPoint(10, 10), wxSize(200, -1));
    auto* combo = new kortaComboBox(panel, wxID_ANY, "", wxPoint(10, 60), wxSize(200, -1));
    struct Field {
        const char* name;
        wxWindow* window;
    };
    const Field fields[] = {{"text", text}, {"combo", combo}};
    // Comparing the colours as #RRGGBB strings makes a failure message readable.
    const auto html = [](const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string(); };

    // Only the parent is disabled. The fields' own enabled flags stay set, so they have to react
    // to the state they inherit.
    panel->Disable();
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(html(f.window->GetBackgroundColour()), html(dimmedBackground));
        EXPECT_EQ(html(f.window->GetForegroundColour()), html(dimmedText));
    }
    const ThemePropertyComboBox& comboTheme = combo->GetThemePropertyLocal();
    const wxSize size = combo->GetClientSize();
    // The late paint measures the native widget: wait for the toolkit to allocate it.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return gtk_widget_get_allocated_width(combo->GetHandle()) == size.x; }));
    // Calls the late paint directly, so the button is checked apart from what the toolkit draws.
    // The sample lies five pixels from the right edge, where the button is.
    const vdtest::PaintProbe late(size, *wxBLACK, [&](wxDC& dc) { combo->ThemedPaintLate(dc); });
    // The button's green (0, 90, 0) dims to (15, 44, 30) as a disabled choice's does.
    EXPECT_EQ(late.At(size.x - 5, size.y / 2), GetDisabledColor(Color(20, 30, 40), comboTheme.gradient.button.background.from_));

    panel->Enable();
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(html(f.window->GetBackgroundColour()), "#FAFAFA");
        EXPECT_EQ(html(f.window->GetForegroundColour()), "#050505");
    }

    text->Disable();
    EXPECT_EQ(html(text->GetBackgroundColour()), html(dimmedBackground)) << "disabled on its own";
    // Applying a theme sets the colours anew, so it must look at the enabled state or the field
    // would turn back to #050505 while still disabled.
    ThemableControl::ApplyThemes();
    EXPECT_EQ(html(text->GetForegroundColour()), html(dimmedText)) << "a theme change keeps the disabled look";
}

} // namespace
