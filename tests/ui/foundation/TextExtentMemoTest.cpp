// Texts' extents kept for a window: the same as the window measures, in each font it is given.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "foundation/ui/TextExtentMemo.h"

namespace {

TEST(TextExtentMemo, MeasuresAsTheWindowDoesAcrossFontChanges)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "extents", wxDefaultPosition, wxSize(400, 200));
    auto* panel = new wxPanel(frame);
    frame->Show();
    wxTheApp->Yield(true);
    const wxString texts[] = {"", "x", "Compare folders", "12/31/2026 12:59:59 PM", "\u00dcber \u00e9t\u00e9 \u4e2d\u6587"};
    // One memo serves all three fonts, so an extent left over from an earlier font would differ
    // from the panel's own measure below.
    vdTextExtentMemo memo;
    auto expectAsWindow = [&](const char* what) {
        memo.KeepFor(*panel);
        for (const wxString& text : texts)
            for (const char* round : {"first", "again"}) {
                // Asked twice in a row, so an answer the memo kept from the first round is checked
                // against the panel too.
                const wxSize kept = memo.Of(*panel, text), measured = panel->GetTextExtent(text);
                EXPECT_EQ(std::pair(kept.x, kept.y), std::pair(measured.x, measured.y))
                    << what << ", '" << text << "', " << round;
            }
        return memo.Of(*panel, "Compare folders");
    };
    const wxSize first = expectAsWindow("the window's own font");

    panel->SetFont(wxFontInfo(20).Bold());
    EXPECT_GT(expectAsWindow("a larger bold font").x, first.x);

    // A null font puts the panel back to its default font, so the width must return to the first
    // one.
    panel->SetFont(wxNullFont);
    EXPECT_EQ(expectAsWindow("the window's own font again").x, first.x);
    // Destroy only queues a top-level window for deletion; the idle pass after it deletes the
    // frame and its panel.
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
