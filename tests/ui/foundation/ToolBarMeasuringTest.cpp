// The program's tool bars measured with one kept context: every bar, whatever it was measured after and whether
// the window it was first made on still stands, is laid out as the toolkit lays it out with a context of its own.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/bitmap.h>
#include <wx/frame.h>

#include <string>
#include <vector>

#include "foundation/ui/VdxAuiToolBar.h"

namespace {

struct Layout {
    wxSize size;
    wxSize horizontalHint;
    wxSize verticalHint;
    bool operator==(const Layout&) const = default;
};

std::string Text(const Layout& l)
{
    auto of = [](const wxSize& s) { return std::to_string(s.x) + "x" + std::to_string(s.y); };
    return of(l.size) + " h" + of(l.horizontalHint) + " v" + of(l.verticalHint);
}

Layout LayoutOf(const wxAuiToolBar& bar)
{
    return {bar.GetSize(), bar.GetHintSize(wxAUI_DOCK_TOP), bar.GetHintSize(wxAUI_DOCK_LEFT)};
}

struct BarKind {
    const char* name;
    long orientation;
    int points;
    std::vector<const char*> labels;
};

vdxAuiToolBar* MakeBar(wxWindow* parent, const BarKind& kind)
{
    auto* bar = new vdxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, kind.orientation | wxAUI_TB_TEXT);
    bar->GetArtProvider()->SetFont(wxFont(wxFontInfo(kind.points)));
    const wxBitmap picture(16, 16);
    int id = wxID_HIGHEST;
    for (const char* label : kind.labels)
        bar->AddTool(++id, label, picture);
    return bar;
}

class ToolBarMeasuring : public testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "bars", wxDefaultPosition, wxSize(700, 400)); }
    void TearDown() override { frame->Destroy(); }

    // Each bar laid out with the kept context, in turn, then again as the toolkit does it: the same layouts.
    void ExpectToolkitLayouts(const std::vector<BarKind>& kinds, const char* when)
    {
        std::vector<vdxAuiToolBar*> bars;
        std::vector<Layout> kept;
        for (const BarKind& kind : kinds) {
            bars.push_back(MakeBar(frame, kind));
            EXPECT_TRUE(bars.back()->Realize()) << kind.name << ", " << when;
            kept.push_back(LayoutOf(*bars.back()));
        }
        for (std::size_t i = 0; i < bars.size(); ++i) {
            ASSERT_TRUE(bars[i]->wxAuiToolBar::Realize());
            EXPECT_EQ(Text(kept[i]), Text(LayoutOf(*bars[i]))) << kinds[i].name << ", " << when;
            EXPECT_GT(kept[i].size.x, 0) << kinds[i].name;
        }
        for (vdxAuiToolBar* bar : bars)
            bar->Destroy();
        wxTheApp->Yield(true);
    }

    wxFrame* frame = nullptr;
};

TEST_F(ToolBarMeasuring, EveryBarIsLaidOutAsWithAContextOfItsOwn)
{
    // Small text after large and back, and one orientation after the other: nothing of one bar's measuring
    // is left to the next.
    const std::vector<BarKind> kinds = {
        {"large labels", wxAUI_TB_HORIZONTAL | wxAUI_TB_HORZ_LAYOUT, 20, {"Open", "Compare again"}},
        {"small labels", wxAUI_TB_HORIZONTAL | wxAUI_TB_HORZ_LAYOUT, 7, {"Open", "Compare again", "Save"}},
        {"upright", wxAUI_TB_VERTICAL, 12, {"Next", "Previous"}},
        {"pictures under labels", wxAUI_TB_HORIZONTAL, 9, {"Go"}},
    };
    ExpectToolkitLayouts(kinds, "before the window is shown");
    frame->Show();
    wxTheApp->Yield(true);
    ExpectToolkitLayouts(kinds, "in a window on screen");
}

TEST_F(ToolBarMeasuring, ABarOutlivesTheOneItsContextWasMadeOn)
{
    frame->Show();
    wxTheApp->Yield(true);
    const BarKind kind{"labels", wxAUI_TB_HORIZONTAL | wxAUI_TB_HORZ_LAYOUT, 10, {"Open", "Close"}};
    vdxAuiToolBar* first = MakeBar(frame, kind);
    ASSERT_TRUE(first->Realize());
    first->Destroy();
    wxTheApp->Yield(true);
    vdxAuiToolBar* second = MakeBar(frame, kind);
    // Held as the toolkit's bar, it still measures with the kept context.
    wxAuiToolBar& asToolkits = *second;
    ASSERT_TRUE(RealizeToolBar(asToolkits));
    const Layout kept = LayoutOf(*second);
    ASSERT_TRUE(second->wxAuiToolBar::Realize());
    EXPECT_EQ(Text(kept), Text(LayoutOf(*second)));
}

} // namespace
