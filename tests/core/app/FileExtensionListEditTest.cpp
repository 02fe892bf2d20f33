// The file extension lists window's edits of its working copy: rows of a kind, the merge by pattern across
// kinds, removal, the active session's pattern and the fields the extensions file can hold.
#include "app/FileExtensionListEdit.h"

#include <gtest/gtest.h>

#include "foundation/encoding/EncodingSniffing.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

stFilesExtensions Entry(const char* pattern, unsigned short kind, const char* desc = "")
{
    stFilesExtensions e;
    e.sExt = pattern;
    e.wAutodetect = kind;
    e.sDesc = desc;
    return e;
}

// Text, binary, folder and archive entries alternating, as the application's list holds them.
void Fill(vdxList<stFilesExtensions>& list)
{
    for (const stFilesExtensions& e : {Entry("*.cpp", 1, "C++"), Entry("*.exe", 2, "Program"), Entry("...", 4),
                                       Entry("*.txt", 2, "Odd"), Entry("*.zip", 5, "Archive"), Entry("*.h", 1, "Header")})
        list.AddTail(e);
}

std::vector<wxString> Patterns(const vdxList<stFilesExtensions>& list, unsigned short kind)
{
    std::vector<wxString> out;
    for (const stFilesExtensions& e : ExtensionsOfKind(list, kind))
        out.push_back(e.sExt + "=" + e.sDesc);
    return out;
}

TEST(FileExtensionListEdit, RowsOfOneKindInListOrder)
{
    vdxList<stFilesExtensions> list;
    Fill(list);
    EXPECT_EQ(Patterns(list, 1), (std::vector<wxString>{"*.cpp=C++", "*.h=Header"}));
    EXPECT_EQ(Patterns(list, 2), (std::vector<wxString>{"*.exe=Program", "*.txt=Odd"}));
}

TEST(FileExtensionListEdit, MergeByPatternWhateverTheKind)
{
    vdxList<stFilesExtensions> list;
    Fill(list);
    // A pattern in capitals turns the binary entry into text; its spelling, icon and flags stay.
    {
        VDX_POSITION pos = list.GetHeadPosition();
        for (int i = 0; i < 3; ++i)
            list.GetNext(pos);
        stFilesExtensions& txt = list.GetAt(pos);
        txt.nFileIconNormal = 7;
        txt.bAddedByVDx = true;
    }
    ASSERT_TRUE(MergeExtension(list, Entry("*.TXT", 1, "Plain text")));
    EXPECT_EQ(Patterns(list, 1), (std::vector<wxString>{"*.cpp=C++", "*.txt=Plain text", "*.h=Header"}));
    EXPECT_EQ(Patterns(list, 2), (std::vector<wxString>{"*.exe=Program"}));
    EXPECT_EQ(list.GetCount(), 6u);
    for (const stFilesExtensions& e : ExtensionsOfKind(list, 1))
        if (e.sExt == "*.txt") {
            EXPECT_EQ(e.nFileIconNormal, 7);
            EXPECT_TRUE(e.bAddedByVDx);
            EXPECT_EQ(e.sType, GetAutodetectTypeDesc(1));
        }
    // An archive entry becomes a binary one; a new pattern goes to the end.
    ASSERT_TRUE(MergeExtension(list, Entry("*.zip", 2, "Zip")));
    EXPECT_TRUE(Patterns(list, 5).empty());
    ASSERT_TRUE(MergeExtension(list, Entry("*.md", 1, "Markdown")));
    EXPECT_EQ(Patterns(list, 1).back(), "*.md=Markdown");
    EXPECT_EQ(list.GetCount(), 7u);
    // A pattern typed as it is, without "*." or with blanks, is kept so; an empty one is refused.
    ASSERT_TRUE(MergeExtension(list, Entry(" log ", 1)));
    EXPECT_EQ(Patterns(list, 1).back(), " log =");
    EXPECT_FALSE(MergeExtension(list, Entry("", 1, "none")));
    EXPECT_EQ(list.GetCount(), 8u);
}

TEST(FileExtensionListEdit, RemoveTakesTheFirstMatchIgnoringCase)
{
    vdxList<stFilesExtensions> list;
    Fill(list);
    EXPECT_TRUE(RemoveExtension(list, "*.CPP"));
    EXPECT_EQ(Patterns(list, 1), (std::vector<wxString>{"*.h=Header"}));
    EXPECT_EQ(list.GetCount(), 5u);
    EXPECT_FALSE(RemoveExtension(list, "*.nope"));
    EXPECT_EQ(list.GetCount(), 5u);
}

TEST(FileExtensionListEdit, ActivePatternAndStoredFields)
{
    vdtest::TempDir dir;
    const wxString withExt = wxString::FromUTF8(dir.write("a.cpp", "x").string());
    const wxString withoutExt = wxString::FromUTF8(dir.write("Makefile", "x").string());
    EXPECT_EQ(ActiveFramePattern(3, withExt), "*.cpp");
    EXPECT_EQ(ActiveFramePattern(6, withExt), "*.cpp");
    EXPECT_EQ(ActiveFramePattern(4, withoutExt), "*.");
    for (const int mode : {1, 2, 7, 8, 9})
        EXPECT_EQ(ActiveFramePattern(mode, withExt), "") << mode;
    EXPECT_EQ(ActiveFramePattern(3, wxString::FromUTF8((dir / "missing.txt").string())), "");
    EXPECT_EQ(ActiveFramePattern(3, ""), "");

    // The window refuses what the list read from the file at the next start would drop.
    for (const char* dropped : {"", "*.", "**", "*"})
        EXPECT_TRUE(IsEmptyExtensionPattern(dropped)) << dropped;
    EXPECT_FALSE(IsEmptyExtensionPattern("*.c"));
    EXPECT_FALSE(IsEmptyExtensionPattern(" *."));
    EXPECT_EQ(StorableExtensionField(wxString("two\r\nlines") + wxUniChar(7) + "bell"), "two  lines bell");
}

} // namespace
