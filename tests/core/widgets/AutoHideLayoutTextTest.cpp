// The slide-out sizes in a saved docking layout: written after "besth", the slid-out bit not kept, and taken out
// again before the toolkit reads the layout.
#include <gtest/gtest.h>

#include "widgets/AutoHideLayoutText.h"

namespace {

// Round-trips a two-pane layout text: AddAutoHideSizes writes the slide-out sizes into it, then
// TakeAutoHideSizes collects them by pane name and returns the text without them. The state bit
// passed to the first call stays cleared, so what comes back equals the saved text except for that
// bit. IsReadableLayout is checked separately, on texts with and without the added keys, cut short
// or of another version.
constexpr unsigned kVisible = 1u << 19;
// Two panes as the toolkit writes them (one name with an escaped separator), and a dock size.
const wxString kSaved =
    "layout2|name=Legend;caption=Legend & Filters;state=" + wxString::Format("%u", (1u << 18) | kVisible | 2044u) +
    ";dir=4;layer=0;row=0;pos=0;prop=100000;bestw=250;besth=400;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;"
    "floaty=-1;floatw=-1;floath=-1|name=a\\;b;caption=x\\|y;state=2044;dir=2;layer=0;row=0;pos=0;prop=100000;"
    "bestw=10;besth=20;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "dock_size(4,0,0)=252|";

TEST(AutoHideLayoutText, SizesFollowBestHeightAndComeBackOut)
{
    // The lookup gets a pane name and gives back width and height, -1 standing for a dimension
    // without a size. The last argument is the mask to clear from the state.
    const wxString written = vd::AddAutoHideSizes(
        kSaved,
        [](const wxString& name) { return name == "Legend" ? vd::AutoHideSize{310, -1} : vd::AutoHideSize{-1, 77}; },
        kVisible);
    // Only bit 19 goes: 788476 becomes 264188, which still holds bit 18 and 2044. The trailing
    // dir=4 ties the match to the first pane.
    EXPECT_NE(written.Find(wxString::Format("state=%u;dir=4", (1u << 18) | 2044u)), wxNOT_FOUND)
        << "auto-hidden kept, slid out dropped: " << written;
    EXPECT_NE(written.Find("bestw=250;besth=400;autow=310;autoh=-1;minw=-1"), wxNOT_FOUND) << written;
    EXPECT_NE(written.Find("name=a\\;b;caption=x\\|y;state=2044;"), wxNOT_FOUND) << "escapes kept: " << written;
    EXPECT_NE(written.Find("besth=20;autow=-1;autoh=77;minw"), wxNOT_FOUND) << "found by its unescaped name";
    EXPECT_TRUE(written.EndsWith("|dock_size(4,0,0)=252|")) << "parts that are no pane unchanged";

    std::map<wxString, vd::AutoHideSize> sizes;
    const wxString read = vd::TakeAutoHideSizes(written, sizes);
    EXPECT_EQ(read.Find("auto"), wxNOT_FOUND) << read;
    // The second key is the unescaped a;b, and a -1 that was written out comes back as -1 instead
    // of being dropped.
    EXPECT_EQ(sizes, (std::map<wxString, vd::AutoHideSize>{{"Legend", {310, -1}}, {"a;b", {-1, 77}}}));
    // What is left is the toolkit's own text, the slid-out bit aside.
    wxString expected = kSaved;
    // The full number occurs once in the saved text, so the second pane's plain 2044 is untouched.
    expected.Replace(wxString::Format("%u", (1u << 18) | kVisible | 2044u), wxString::Format("%u", (1u << 18) | 2044u));
    EXPECT_EQ(read, expected);
}

TEST(AutoHideLayoutText, AnOlderLayoutWithoutTheKeysReadsAsItIs)
{
    std::map<wxString, vd::AutoHideSize> sizes;
    EXPECT_EQ(vd::TakeAutoHideSizes(kSaved, sizes), kSaved);
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(vd::TakeAutoHideSizes("", sizes), "");
    // A value that is no number leaves that dimension to the pane.
    vd::TakeAutoHideSizes("layout2|name=p;state=0;besth=1;autow=x;autoh=5;minw=-1|", sizes);
    EXPECT_EQ(sizes["p"], (vd::AutoHideSize{-1, 5}));
}

TEST(AutoHideLayoutText, OnlyALayoutTheToolkitCanReadWholeIsReadable)
{
    // In the text g\\;h the backslash right before the separator escapes it. Read as an escaped
    // backslash and a real separator, it would leave h as a key without a value, which is refused.
    const struct {
        const char* why;
        wxString text;
        bool readable;
    } cases[] = {
        {"as the toolkit writes it", kSaved, true},
        {"with the slide-out keys", "layout2|name=p;besth=1;autow=5;autoh=-1;minw=-1|", true},
        {"escaped separators in a caption", "layout2|name=p;caption=a\\;b\\|c;state=0|", true},
        {"a backslash before an escaped separator", "layout2|name=g\\\\;h;state=0|", true},
        {"nothing after the version", "layout2", true},
        {"the reader stops at an empty part", "layout2|name=p||junk", true},
        {"another version", "layout1|name=p|", false},
        {"empty", "", false},
        {"a key cut short", "layout2|name=p;state=0;bes", false},
        {"a slide-out key cut before its value", "layout2|name=p;besth=1;autow", false},
        {"a key with no value and no known name", "layout2|name=p;garbage|", false},
        {"a dock size cut short", "layout2|dock_size(4,0|", false},
        {"a dock size without its size", "layout2|dock_size(4,0,0)=|", false},
        {"a dock size with a word", "layout2|dock_size(4,x,0)=10|", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vd::IsReadableLayout(c.text), c.readable) << c.why << ": " << c.text;
}

} // namespace
