// Measuring on a window with a fixed-pitch font: widths, path shortening as the box narrows, wrapped labels.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <cstdlib>

#include "foundation/ui/ComboPathShortening.h"
#include "foundation/ui/TextMeasure.h"
#include "foundation/ui/WrappedLabel.h"

namespace {

// Each test gets a visible frame whose fixed-pitch font lets expected widths be written as
// character counts times one character's width. The tests measure text through a client DC or the
// window itself and compare the results with the toolkit's own extents. Path shortening is driven
// by boxes of chosen widths, and label wrapping by a control's width and a parent length. Most
// tests also pass null or empty arguments and check what is returned and which outputs are written
// or left alone.
class FixedFontWindow : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "measure", wxDefaultPosition, wxSize(600, 200));
        frame->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
        frame->Show();
        // Handles the events raised by showing the frame, so the tests measure on a window that is
        // already up.
        wxTheApp->Yield(true);
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
};

TEST_F(FixedFontWindow, StringAndCharacterWidths)
{
    wxClientDC dc(frame);
    dc.SetFont(frame->GetFont());
    wxSize size;
    // The count limits the measuring: 3 of the six characters, so the width is that of "abc".
    EXPECT_EQ(korta_util::GetStringWidth(&dc, L"abcdef", 3, &size), dc.GetTextExtent("abc").x);
    EXPECT_EQ(size, dc.GetTextExtent("abc"));
    // A value no measurement here would leave behind, so the zero size below shows that the output
    // was written even for a count of 0.
    size = wxSize(9, 9);
    EXPECT_EQ(korta_util::GetStringWidth(&dc, L"abcdef", 0, &size), 0);
    EXPECT_EQ(size, wxSize(0, 0));
    size = wxSize(9, 9);
    // Without a DC the width is 0, and the size is still reset rather than left at 9 by 9.
    EXPECT_EQ(korta_util::GetStringWidth(nullptr, L"abc", 3, &size), 0);
    EXPECT_EQ(size, wxSize(0, 0));

    // A character has a fallback of 7 by 7 where a string without a DC has 0.
    EXPECT_EQ(korta_util::GetCharSize(nullptr, L'x'), wxSize(7, 7));
    EXPECT_EQ(korta_util::GetCharSize(&dc, L'x'), dc.GetTextExtent("x"));
    EXPECT_EQ(korta_util::GetCharSize(&dc, L'\u200B').x, 7) << "a zero-width character counts as 7";
}

TEST_F(FixedFontWindow, WindowTextSizeRestoresTheFontAndNeedsAFirstText)
{
    const wxFont own = frame->GetFont();
    wxFont big(wxFontInfo(24).Family(wxFONTFAMILY_TELETYPE));
    wxSize first;
    wxSize second;
    // Both texts are measured in the 24-point font passed in, while the frame itself keeps its
    // 10-point one.
    ASSERT_TRUE(korta_util::VD_GetWindowTextSize(frame, L"abc", &first, &big, L"abcdef", &second));
    EXPECT_EQ(frame->GetFont(), own);
    // The frame's own extent is taken in its 10-point font, so this comparison also relies on the
    // font having been put back.
    EXPECT_GT(first.x, frame->GetTextExtent("abc").x) << "measured in the font passed";
    EXPECT_GT(second.x, first.x);

    // Marker values that no measurement yields: if they are still there after the call, neither
    // output was touched.
    first = second = wxSize(-3, -3);
    EXPECT_FALSE(korta_util::VD_GetWindowTextSize(frame, L"", &first, nullptr, L"abc", &second));
    EXPECT_EQ(first, wxSize(-3, -3));
    EXPECT_EQ(second, wxSize(-3, -3)) << "nothing measured, not even the second text";
    // The window and the first size are required; the font, the second text and its size may be
    // null, as the last call's false comes from the missing first size.
    EXPECT_FALSE(korta_util::VD_GetWindowTextSize(nullptr, L"abc", &first, nullptr, nullptr, nullptr));
    EXPECT_FALSE(korta_util::VD_GetWindowTextSize(frame, L"abc", nullptr, nullptr, nullptr, nullptr));
}

TEST_F(FixedFontWindow, PathShortensStepByStepAsTheBoxNarrows)
{
    wxClientDC dc(frame);
    dc.SetFont(frame->GetFont());
    const int w = dc.GetCharWidth();
    // The marker is measured with its slash because it replaces whole components together with the
    // slash that follows them.
    const int marker = dc.GetTextExtent("(...)/").x;
    const wxString original = "/home/user/projects/app/src/file.txt"; // 36 characters in 7 components
    constexpr int kButton = 20; // the box's height, taken off its width for the drop-down button
    struct Case {
        int room;
        const char* expected;
    };
    // The factors count the characters kept beside the marker: "/home/user/" is 11 and
    // "app/src/file.txt" 16, so 27 * w + marker is an exact fit. One pixel less drops "app/" and
    // leaves 23. After that "user/" goes, leaving 18, and then "src/", leaving 14. Components are
    // thus taken from alternating sides of the marker.
    const Case cases[] = {
        {36 * w, "/home/user/projects/app/src/file.txt"}, // not narrower than the path: unchanged
        {27 * w + marker, "/home/user/(...)/app/src/file.txt"},
        {27 * w + marker - 1, "/home/user/(...)/src/file.txt"},
        {23 * w + marker, "/home/user/(...)/src/file.txt"},
        {18 * w + marker, "/home/(...)/src/file.txt"},
        {14 * w + marker, "/home/(...)/file.txt"},
        {1, "/home/(...)/file.txt"}, // three components are the least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        wxString path = original;
        // Null again for every case, so a pointer from an earlier path cannot pass for one set by
        // this call.
        wchar_t* full = nullptr;
        // The height is added to the width because the shortening takes it off again, which leaves
        // exactly c.room pixels for the text.
        const wxRect box(0, 0, c.room + kButton, kButton);
        korta_util::GetShortenPath(path, &box, &dc, &full);
        EXPECT_EQ(path, c.expected);
        if (path == original) {
            EXPECT_EQ(full, nullptr) << "an unchanged path leaves the full-path pointer alone";
        } else {
            ASSERT_NE(full, nullptr);
            EXPECT_EQ(wxString(full), original);
        }
        // The full path comes back in memory the caller owns and releases with free; for the
        // unchanged path this is free of null, which does nothing.
        std::free(full);
    }
}

TEST_F(FixedFontWindow, PathShorteningLeavesShortPathsAndDropsATrailingSlash)
{
    wxClientDC dc(frame);
    dc.SetFont(frame->GetFont());
    // Leaves 30 - 20 = 10 pixels for text, so the paths below are cut as far as they can be.
    const wxRect tiny(0, 0, 30, 20);
    wxString three = "/a/b/c";
    // The full-path pointer is optional: null is passed when the original is not wanted back.
    korta_util::GetShortenPath(three, &tiny, &dc, nullptr);
    EXPECT_EQ(three, "/a/b/c");

    wxString slashed = "/home/user/projects/app/src/";
    korta_util::GetShortenPath(slashed, &tiny, &dc, nullptr);
    // The slash at the end does not count as an empty last component: "src" is kept as the final
    // name.
    EXPECT_EQ(slashed, "/home/(...)/src");

    wxString untouched = "/home/user/projects/app/src/file.txt";
    // First no box, then no DC: either one missing leaves the path as it was.
    korta_util::GetShortenPath(untouched, nullptr, &dc, nullptr);
    korta_util::GetShortenPath(untouched, &tiny, nullptr, nullptr);
    EXPECT_EQ(untouched, "/home/user/projects/app/src/file.txt");
}

TEST_F(FixedFontWindow, WrappedSectionsOfALabel)
{
    auto* label = new wxStaticText(frame, wxID_ANY, "x", wxDefaultPosition, wxSize(50, -1));
    const int lineHeight = label->GetTextExtent("one").y;

    std::vector<stWrappedLabelItem> sections;
    // 1000 is far more than the text needs, so both words share row 0 and the height is a single
    // line.
    EXPECT_EQ(korta_util::GetWrappedSections(label, "one two", sections, 1000), lineHeight);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].wsText_, "one");
    // The space belongs to the word after it, so the sections joined together give the text again.
    EXPECT_EQ(sections[1].wsText_, " two");
    EXPECT_EQ(sections[1].iRow_, 0);
    // A section's length is the growth of the whole row's extent, here including the space, not
    // the extent of the word alone.
    EXPECT_EQ(sections[1].iPixLength_, label->GetTextExtent("one two").x - label->GetTextExtent("one").x);

    // Rows as wide as the larger of the parent length and the control's own width: a tiny control
    // with a parent length of five characters moves each word down one row.
    auto* tiny = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(4, 4));
    // A row holds five characters: "aaaa" takes four, and " bbbb" would bring it to nine, so every
    // further word starts a new row.
    const int w = tiny->GetTextExtent("M").x;
    sections.clear();
    const int height = korta_util::GetWrappedSections(tiny, "aaaa bbbb cccc dddd", sections, 5 * w);
    ASSERT_EQ(sections.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sections[i].iRow_, i);
    EXPECT_EQ(height, 5 * lineHeight) << "three row changes: one line more than the four rows used";
    // With the control wider than the parent length, the control's width counts.
    tiny->SetSize(wxSize(100 * w, 4));
    sections.clear();
    // All 19 characters fit in the control's 100, though the parent length is still five.
    EXPECT_EQ(korta_util::GetWrappedSections(tiny, "aaaa bbbb cccc dddd", sections, 5 * w), lineHeight);

    // No control or no text gives a height of 0.
    EXPECT_EQ(korta_util::GetWrappedSections(nullptr, "one", sections, 100), 0);
    EXPECT_EQ(korta_util::GetWrappedSections(label, "", sections, 100), 0);
}

} // namespace
