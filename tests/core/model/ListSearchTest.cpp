// Finding a text in a list of texts regardless of case.
#include <gtest/gtest.h>

#include "model/ListSearch.h"

using korta_util::FindInListIgnoreCase;

// List positions kept from each insertion are compared with what the search returns, so the test
// can tell which of two equal texts was found. The search only reads: the stored spelling and the
// count are checked afterwards.
TEST(ListSearch, FindsFirstCaseInsensitiveMatchOrNull)
{
    vdxList<wxString> list;
    const VDX_POSITION path = list.AddTail(L"/home/Ann/a.txt");
    const VDX_POSITION firstDup = list.AddTail(L"Readme");
    list.AddTail(L"README"); // a later equal-ignoring-case entry never wins
    const VDX_POSITION empty = list.AddTail(L"");
    const VDX_POSITION head = list.AddHead(L"Straße");

    // Whole texts must match, so a missing letter or a trailing space fails, and "ß" does not
    // equal "SS". A null text is looked up as an empty one.
    struct Case {
        const wchar_t* text;
        VDX_POSITION expected;
    } cases[] = {
        {L"readme", firstDup},      {L"README", firstDup}, {L"Straße", head}, {L"STRASSE", nullptr},
        {L"/HOME/ANN/A.TXT", path},
        {L"readm", nullptr},        {L"readme ", nullptr}, {L"", empty},      {nullptr, empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? wxString(c.text).ToStdString() : std::string("(null)"));
        EXPECT_EQ(FindInListIgnoreCase(&list, c.text), c.expected);
    }
    EXPECT_EQ(list.GetAt(FindInListIgnoreCase(&list, L"readme")), L"Readme");
    EXPECT_EQ(list.GetCount(), 5u);
}

// Even an empty text finds nothing without an entry to match, and a list emptied by RemoveAll
// behaves like a new one.
TEST(ListSearch, EmptyOrMissingListFindsNothing)
{
    vdxList<wxString> list;
    EXPECT_EQ(FindInListIgnoreCase(&list, L""), nullptr);
    EXPECT_EQ(FindInListIgnoreCase(&list, nullptr), nullptr);
    EXPECT_EQ(FindInListIgnoreCase(nullptr, L"x"), nullptr);
    list.AddTail(L"x");
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(FindInListIgnoreCase(&list, L"x"), nullptr);
}
