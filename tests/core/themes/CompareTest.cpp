// The compare colour set: registration, writing, lenient reading, copying and equality.
#include <gtest/gtest.h>

#include "ThemeXml.h"
#include "themes/Compare.h"

using namespace kortaThemes;

namespace {

// Puts the elements inside a Compare element, which becomes the root that ParseFromXML is given.
std::string Wrap(const std::string& children)
{
    return "<Compare>" + children + "</Compare>";
}

// The index is the link between a colour and its place in the set: 30 single colours and 19 pairs
// of two make 30 + 2 * 19 = 68. Adding, removing or moving an entry shifts the indexes after it
// and so the numbers checked here.
TEST(Compare, RegistersSixtyEightColoursInTableOrder)
{
    const Compare set;
    ASSERT_EQ(set.colorVector_.size(), Compare::kColorCount);
    EXPECT_EQ(set.colors_.size(), 30u);
    EXPECT_EQ(set.colorsBgFg_.size(), 19u);
    // Within a pair the foreground is registered before the background, although ColorBgFg is
    // built the other way round.
    EXPECT_EQ(set.GetColorFromDataIndex(0), &set.textCompare.activeLine.fg_);
    EXPECT_EQ(set.GetColorFromDataIndex(1), &set.textCompare.activeLine.bg_);
    EXPECT_EQ(set.GetColorFromDataIndex(8), &set.textCompare.differenceText.fg_);
    EXPECT_EQ(set.GetColorFromDataIndex(29), &set.binaryCompare.activeLineBackground);
    EXPECT_EQ(set.GetColorFromDataIndex(46), &set.folderCompare.newerText);
    EXPECT_EQ(set.GetColorFromDataIndex(67), &set.tableCompare.ghostCellsBorder);
    // An index past the end gives one shared black colour instead of null, so callers can read the
    // result without a check. 68 is the first such index.
    const Color* past = set.GetColorFromDataIndex(68);
    EXPECT_EQ(past, set.GetColorFromDataIndex(1000));
    EXPECT_EQ(*past, Color(0, 0, 0));
    // Position and dataIndex_ must agree for all entries, as the lookup works in one direction and
    // the stored index in the other.
    for (std::size_t i = 0; i < set.colorVector_.size(); ++i)
        EXPECT_EQ(set.colorVector_[i]->dataIndex_, i);
}

TEST(Compare, WritesThirtyColoursThenNineteenPairsAndNoUnsetFont)
{
    vdtest::XmlOut out;
    Compare().ParseToXML(out.root());
    const std::string text = out.text();
    EXPECT_EQ(text.find("<Font"), std::string::npos);
    const auto first = text.find(R"(<Color ID="ID_TEXT_3WAY_SPLITTER" Value="#000000"/>)");
    const auto lastColour = text.find(R"(<Color ID="ID_TABLE_GHOST_CELLS_BORDER" Value="#000000"/>)");
    const auto firstPair = text.find(R"(<ColorPair ID="ID_TEXT_ACTIVE_LINE_PAIR" Foreground="#000000" Background="#000000"/>)");
    const auto lastPair = text.find(R"(<ColorPair ID="ID_TABLE_LINE_NUMBER_PAIR")");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, lastColour);
    EXPECT_LT(lastColour, firstPair);
    EXPECT_LT(firstPair, lastPair);
}

TEST(Compare, ReadsOnlyKeysOfTheRightKind)
{
    // A key counts only under its own kind of element: a pair's key on a Color and a single
    // colour's key on a ColorPair are passed over without failing the whole read. The names give
    // no sure hint, as ID_BINARY_LINE_NUMBER is a pair without the PAIR ending.
    vdtest::XmlFragment xml(Wrap(R"(
        <Color ID="ID_TEXT_ACTIVE_LINE" Value="#FFFFFF"/>
        <Color ID="ID_TEXT_MATCH_PAIR" Value="#FFFFFF"/>
        <ColorPair ID="ID_FOLDER_NEWER" Foreground="#FFFFFF" Background="#FFFFFF"/>
        <Color ID="ID_FOLDER_OLDER" Value="#111111"/>
        <Color ID="ID_FOLDER_OLDER" Value="#222222"/>
        <Color ID="ID_FOLDER_EXISTING"/>
        <Font Category="Folder Compare Font" Face="Sans" Size="9"/>
        <ColorPair ID="ID_BINARY_LINE_NUMBER" Foreground="#010203" Background="#040506"/>)"));
    Compare set;
    // Set beforehand to tell "left alone" from "overwritten": the match pair must survive the
    // misplaced element, while the existing colour must turn black because its key is present
    // without a Value.
    set.folderCompare.existingText = Color(9, 9, 9);
    set.textCompare.matchText = ColorBgFg(Color(7, 7, 7), Color(8, 8, 8));
    EXPECT_TRUE(set.ParseFromXML(xml.root()));
    EXPECT_EQ(set.textCompare.matchText, ColorBgFg(Color(7, 7, 7), Color(8, 8, 8)));
    EXPECT_EQ(set.folderCompare.newerText, Color(0, 0, 0));
    // The key occurs twice and the later element wins.
    EXPECT_EQ(set.folderCompare.olderText, Color(0x22, 0x22, 0x22));
    EXPECT_EQ(set.folderCompare.existingText, Color(0, 0, 0));
    // An unknown category is dropped. It must not fall back to the text font, which is what a font
    // with no category at all does.
    EXPECT_FALSE(set.textCompare.font || set.binaryCompare.font || set.tableCompare.font);
    EXPECT_EQ(set.binaryCompare.lineNumberPair, ColorBgFg(Color(4, 5, 6), Color(1, 2, 3)));
    // Reading assigns values into the registered colours, so the index stays 32 and lookups by
    // index still find this one.
    EXPECT_EQ(set.binaryCompare.lineNumberPair.fg_.dataIndex_, 32u);
}

TEST(Compare, FontsGoByCategoryAndAFontWithoutOneIsTheTextFont)
{
    vdtest::XmlFragment xml(Wrap(R"(<Font Face="Mono" Size="11"/>
        <Font Category="Table Compare Font" Face="Grid" Size="9"/>
        <Font Category="Binary Compare Font" Face="Hex" Bold="true" Size="10"/>)"));
    Compare set;
    set.ParseFromXML(xml.root());
    EXPECT_EQ(set.textCompare.font.faceName_, "Mono");
    EXPECT_EQ(set.tableCompare.font.faceName_, "Grid");
    EXPECT_EQ(set.binaryCompare.font.faceName_, "Hex");
    EXPECT_TRUE(set.binaryCompare.font.bold_);
}

TEST(Compare, AFaceWithoutSizeComesBackAfterWritingAndReading)
{
    Compare written;
    // Just the face is set and no size, which must be enough for the font to be written; the
    // binary font carries both for contrast.
    written.textCompare.font.faceName_ = "Consolas";
    written.binaryCompare.font.faceName_ = "Courier";
    written.binaryCompare.font.fontSize_ = 12;
    written.folderCompare.stripeColor = Color(1, 2, 3);
    vdtest::XmlOut out;
    written.ParseToXML(out.root());
    Compare read;
    // ParseToXML appends a Compare element to the node it is given, so reading starts at that
    // child and not at the root.
    read.ParseFromXML(out.root()->children);
    EXPECT_EQ(read.textCompare.font.faceName_, "Consolas");
    EXPECT_EQ(read, written);
}

// The registry holds pointers to the set's own members. A plain memberwise copy would leave it
// pointing into the source, and edits by index would then change the wrong set; the address check
// on entry 8 guards against that.
TEST(Compare, CopiesAreIndependentAndKeepTheirOwnIndexes)
{
    Compare source;
    source.textCompare.differenceText = ColorBgFg(Color(1, 1, 1), Color(2, 2, 2));
    Compare copy(source);
    EXPECT_EQ(copy, source);
    copy.textCompare.differenceText.fg_ = Color(3, 3, 3);
    EXPECT_EQ(source.textCompare.differenceText.fg_, Color(2, 2, 2));
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy.GetColorFromDataIndex(8), &copy.textCompare.differenceText.fg_);
    EXPECT_EQ(copy.textCompare.differenceText.fg_.dataIndex_, 8u);
    // Assignment has to bring over the values alone and keep the target's registry and indexes as
    // they were.
    copy = source;
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.textCompare.differenceText.fg_.dataIndex_, 8u);
}

} // namespace
