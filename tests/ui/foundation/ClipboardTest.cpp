// Copy and paste through the desktop clipboard inside the process: UTF-8 text, line lists, the empty test.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>

#include "foundation/ui/Clipboard.h"

namespace {

// The tests put text on the one desktop clipboard and read it back through the korta_util
// functions, as a single UTF-8 string or as a list of lines. That clipboard outlives each test, so
// every test first writes or clears what it relies on. Outputs start as "stale" to show that a
// paste replaces old content.
void EmptyClipboard()
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
}

TEST(Clipboard, CopiedTextPastesBackAsUtf8AndAsNonEmptyLines)
{
    // The breaks are CR LF, then LF LF CR, then LF. The string paste keeps them all, while the
    // list paste drops the empty lines between them and gives three entries.
    const wxString text = wxString::FromUTF8("h\xC3\xA9llo\r\nw\xC3\xB6rld\n\n\r\xE2\x82\xAC last\n");
    ASSERT_EQ(korta_util::CopyFunctionS(text), 1);
    EXPECT_FALSE(korta_util::KORTA_IsClipboardEmpty());

    std::string utf8 = "stale";
    ASSERT_TRUE(korta_util::PasteFunction(utf8));
    EXPECT_EQ(utf8, "h\xC3\xA9llo\r\nw\xC3\xB6rld\n\n\r\xE2\x82\xAC last\n");

    std::vector<std::string> lines{"stale"};
    ASSERT_TRUE(korta_util::PasteFunctionAsList(lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"h\xC3\xA9llo", "w\xC3\xB6rld", "\xE2\x82\xAC last"}));
}

TEST(Clipboard, OpenClipboardReadAndWriteHelpers)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    ASSERT_TRUE(korta_util::SetClipboardData("first"));
    wxTheClipboard->Close();

    // The read helper needs a clipboard that is already open, and closes it itself.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxString read = "unchanged";
    EXPECT_TRUE(korta_util::GetClipboardData(read));
    EXPECT_EQ(read, "first");
    EXPECT_FALSE(wxTheClipboard->IsOpened()) << "reading closes the clipboard";
}

TEST(Clipboard, PastingStopsAtAZeroAndLineBreaksAloneGiveAnEmptyList)
{
    // The explicit length 5 carries the zero and "cd" into the copied text; without it the string
    // would end at "ab" anyway.
    ASSERT_EQ(korta_util::CopyFunctionS(wxString(L"ab\0cd", 5)), 1);
    std::string utf8;
    ASSERT_TRUE(korta_util::PasteFunction(utf8));
    EXPECT_EQ(utf8, "ab");

    ASSERT_EQ(korta_util::CopyFunctionS("\r\n\n\r"), 1);
    std::vector<std::string> lines{"stale"};
    EXPECT_TRUE(korta_util::PasteFunctionAsList(lines));
    EXPECT_TRUE(lines.empty());
}

TEST(Clipboard, EmptyClipboardPastesNothingAndEmptiesTheOutputs)
{
    EmptyClipboard();
    EXPECT_TRUE(korta_util::KORTA_IsClipboardEmpty());
    std::string utf8 = "stale";
    EXPECT_FALSE(korta_util::PasteFunction(utf8));
    EXPECT_TRUE(utf8.empty());
    std::vector<std::string> lines{"stale"};
    EXPECT_FALSE(korta_util::PasteFunctionAsList(lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(wxTheClipboard->IsOpened());
}

} // namespace
