// Keys typed into a file's lines: characters replace the selection, Backspace and Delete remove it or the
// character beside the caret, counted in characters over multi-byte text; at a line's edge they join lines, Enter
// splits one, and a selection over lines is replaced by one line, each line keeping the file's own terminator.
#include <gtest/gtest.h>

#include "textview/LineTyping.h"

using namespace vd;

namespace {

// The lines an edit over several lines writes, and where it leaves the caret.
void ExpectEdit(const stLinesTyping& out, int first, int last, const std::vector<std::string>& lines, int caretLine,
                int caret, const char* name)
{
    EXPECT_EQ(out.first, first) << name;
    EXPECT_EQ(out.last, last) << name;
    EXPECT_EQ(out.lines, lines) << name;
    EXPECT_EQ(out.caretLine, caretLine) << name;
    EXPECT_EQ(out.caret, caret) << name;
}

} // namespace

TEST(LineTyping, KeysOverTheCaretAndTheSelection)
{
    struct Case {
        const char* name;
        const char* line;
        int start, end;
        LineTypingKey key;
        const char* typed;
        bool changes;
        const char* text;
        int caret;
    } cases[] = {
        {"type at the caret", "beta", 2, 2, TYPE_CHAR, "x", true, "bexta", 3},
        {"type at the end", "beta", 4, 4, TYPE_CHAR, "!", true, "beta!", 5},
        {"type over a selection", "beta two", 1, 4, TYPE_CHAR, "X", true, "bX two", 2},
        {"selection given end first", "beta two", 4, 1, TYPE_CHAR, "X", true, "bX two", 2},
        {"backspace at the caret", "beta", 2, 2, TYPE_BACKSPACE, "", true, "bta", 1},
        {"backspace removes the selection only", "beta two", 5, 8, TYPE_BACKSPACE, "", true, "beta ", 5},
        {"delete at the caret", "beta", 0, 0, TYPE_DELETE, "", true, "eta", 0},
        {"delete removes the selection only", "beta two", 0, 5, TYPE_DELETE, "", true, "two", 0},
        {"backspace at the line's start", "beta", 0, 0, TYPE_BACKSPACE, "", false, "", 0},
        {"delete at the line's end", "beta", 4, 4, TYPE_DELETE, "", false, "", 0},
        {"delete in an empty line", "", 0, 0, TYPE_DELETE, "", false, "", 0},
        {"positions past the end are cut", "beta", 9, 9, TYPE_CHAR, "s", true, "betas", 5},
        {"multi-byte characters count once", "gr\xC3\xBC\xC3\x9F" "e", 4, 4, TYPE_BACKSPACE, "", true,
         "gr\xC3\xBC" "e", 3},
        {"a multi-byte character typed", "ab", 1, 1, TYPE_CHAR, "\xE2\x82\xAC", true, "a\xE2\x82\xAC" "b", 2},
        {"a tab stays one character", "a\tb", 1, 2, TYPE_DELETE, "", true, "ab", 1},
    };
    for (const Case& c : cases) {
        stLineTyping out;
        out.text = "<untouched>";
        EXPECT_EQ(TypeIntoLine(c.line, c.start, c.end, c.key, c.typed, out), c.changes) << c.name;
        if (!c.changes)
            continue;
        EXPECT_EQ(out.text, c.text) << c.name;
        EXPECT_EQ(out.caret, c.caret) << c.name;
    }
}

// A letter with its marks, an emoji with its modifier or joined to another, and a flag are each one grapheme:
// Backspace and Delete take them whole, and a selection whose edge falls inside one takes it whole, so no edit
// leaves a mark or half an emoji behind. Positions count code points.
TEST(LineTyping, KeysTakeWholeGraphemes)
{
    const std::string accent = "e\xCC\x81", thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
                      family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    // Code points: a 0, accent 1-2, thumb 3-4, family 5-7, flag 8-9, z 10.
    const std::string line = "a" + accent + thumb + family + flag + "z";
    struct Case {
        const char* name;
        int start, end;
        LineTypingKey key;
        const char* typed;
        std::string text;
        int caret;
    } cases[] = {
        {"backspace after a letter with its accent", 3, 3, TYPE_BACKSPACE, "", "a" + thumb + family + flag + "z", 1},
        {"backspace inside the letter: the caret stands before it", 2, 2, TYPE_BACKSPACE, "",
         accent + thumb + family + flag + "z", 0},
        {"delete before the accented letter", 1, 1, TYPE_DELETE, "", "a" + thumb + family + flag + "z", 1},
        {"delete inside it", 2, 2, TYPE_DELETE, "", "a" + thumb + family + flag + "z", 1},
        {"delete before the thumb with its skin tone", 3, 3, TYPE_DELETE, "", "a" + accent + family + flag + "z", 3},
        {"backspace after the joined family", 8, 8, TYPE_BACKSPACE, "", "a" + accent + thumb + flag + "z", 5},
        {"delete inside the joined family", 6, 6, TYPE_DELETE, "", "a" + accent + thumb + flag + "z", 5},
        {"backspace after the flag", 10, 10, TYPE_BACKSPACE, "", "a" + accent + thumb + family + "z", 8},
        {"a selection ending inside the flag", 5, 9, TYPE_DELETE, "", "a" + accent + thumb + "z", 5},
        {"a selection starting inside the thumb", 4, 5, TYPE_CHAR, "Q", "a" + accent + "Q" + family + flag + "z", 4},
        {"typed inside the accented letter goes before it", 2, 2, TYPE_CHAR, "Q", "aQ" + accent + thumb + family +
                                                                                     flag + "z", 2},
    };
    for (const Case& c : cases) {
        stLineTyping out;
        ASSERT_TRUE(TypeIntoLine(line, c.start, c.end, c.key, c.typed, out)) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
        EXPECT_EQ(out.caret, c.caret) << c.name;
    }
    // Over lines, and dragged: the edges that fall inside a grapheme take it whole as well.
    const std::string first = "b" + accent, second = flag + "c";
    const std::vector<stTypedLine> lines = {{first, "\n"}, {second, "\n"}};
    stLinesTyping over;
    ASSERT_TRUE(TypeIntoLines(lines, 0, 2, 1, 1, TYPE_DELETE, "", over));
    EXPECT_EQ(over.lines, std::vector<std::string>{"bc\n"});
    stLinesTyping moved;
    ASSERT_TRUE(MoveTextInLines(lines, 1, 1, 1, 2, 0, 2, moved));
    EXPECT_EQ(moved.lines, (std::vector<std::string>{"b" + flag + accent + "\n", "c\n"}));
}

TEST(LineTyping, KeysOverLinesJoinSplitAndReplaceThem)
{
    // Lines of a file: CR LF, LF, then a last line without a terminator.
    const std::vector<stTypedLine> file{{"one", "\r\n"}, {"two", "\r\n"}, {"thr\xC3\xA9\xC3\xA9", "\n"}, {"four", ""}};
    struct Case {
        const char* name;
        int startLine, start, endLine, end;
        LineTypingKey key;
        bool changes;
        int first, last;
        std::vector<std::string> lines;
        int caretLine, caret;
    } cases[] = {
        {"backspace at a line's start joins it to the one above", 1, 0, 1, 0, TYPE_BACKSPACE, true, 0, 1,
         {"onetwo\r\n"}, 0, 3},
        {"backspace at the first line's start", 0, 0, 0, 0, TYPE_BACKSPACE, false, 0, 0, {}, 0, 0},
        {"delete at a line's end joins the next one", 2, 5, 2, 5, TYPE_DELETE, true, 2, 3,
         {"thr\xC3\xA9\xC3\xA9" "four"}, 0, 5},
        {"delete at the last line's end", 3, 4, 3, 4, TYPE_DELETE, false, 0, 0, {}, 0, 0},
        {"enter keeps the line's CR LF on both halves", 0, 1, 0, 1, TYPE_ENTER, true, 0, 0, {"o\r\n", "ne\r\n"}, 1, 0},
        {"enter after multi-byte characters", 2, 4, 2, 4, TYPE_ENTER, true, 2, 2,
         {"thr\xC3\xA9\n", "\xC3\xA9\n"}, 1, 0},
        {"enter at a line's end adds an empty line", 1, 3, 1, 3, TYPE_ENTER, true, 1, 1, {"two\r\n", "\r\n"}, 1, 0},
        {"enter at a line's start leaves an empty line", 1, 0, 1, 0, TYPE_ENTER, true, 1, 1, {"\r\n", "two\r\n"}, 1, 0},
        {"enter on a last line without a terminator breaks as the line above", 3, 2, 3, 2, TYPE_ENTER, true, 3, 3,
         {"fo\n", "ur"}, 1, 0},
        {"enter over a selection within the line", 0, 1, 0, 3, TYPE_ENTER, true, 0, 0, {"o\r\n", "\r\n"}, 1, 0},
        {"a character over lines", 0, 2, 2, 4, TYPE_CHAR, true, 0, 2, {"onX\xC3\xA9\n"}, 0, 3},
        {"delete over lines keeps the last line's terminator", 1, 1, 3, 1, TYPE_DELETE, true, 1, 3, {"tour"}, 0, 1},
        {"backspace over a line break only", 0, 3, 1, 0, TYPE_BACKSPACE, true, 0, 1, {"onetwo\r\n"}, 0, 3},
        {"enter over lines", 0, 3, 1, 1, TYPE_ENTER, true, 0, 1, {"one\r\n", "wo\r\n"}, 1, 0},
        {"within a line the one-line rules hold", 1, 1, 1, 1, TYPE_CHAR, true, 1, 1, {"tXwo\r\n"}, 0, 2},
        {"lines out of order", 2, 0, 1, 0, TYPE_CHAR, false, 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        stLinesTyping out;
        EXPECT_EQ(TypeIntoLines(file, c.startLine, c.start, c.endLine, c.end, c.key, "X", out), c.changes) << c.name;
        if (!c.changes)
            continue;
        ExpectEdit(out, c.first, c.last, c.lines, c.caretLine, c.caret, c.name);
    }
    // A lone last line without a terminator breaks with LF.
    stLinesTyping out;
    ASSERT_TRUE(TypeIntoLines({{"ab", ""}}, 0, 1, 0, 1, TYPE_ENTER, "", out));
    EXPECT_EQ(out.lines, (std::vector<std::string>{"a\n", "b"}));
}

TEST(LineTyping, DroppedCharactersMoveWithTheirLineBreaks)
{
    // Lines of a file: CR LF, LF, then a last line without a terminator.
    const std::vector<stTypedLine> file{{"one", "\r\n"}, {"two", "\r\n"}, {"thr\xC3\xA9\xC3\xA9", "\n"}, {"four", ""}};
    struct Case {
        const char* name;
        int startLine, start, endLine, end, dropLine, dropPos;
        bool changes;
        int first, last;
        std::vector<std::string> lines;
        int caretLine, caret;
    } cases[] = {
        {"behind the selection in its own line", 0, 0, 0, 1, 0, 3, true, 0, 0, {"neo\r\n"}, 0, 2},
        {"a whole line's text to a line above", 1, 0, 1, 3, 0, 0, true, 0, 1, {"twoone\r\n", "\r\n"}, 0, 0},
        {"over a line break to a later line", 0, 2, 1, 1, 2, 5, true, 0, 2,
         {"onwo\r\n", "thr\xC3\xA9\xC3\xA9" "e\r\n", "t\n"}, 1, 5},
        {"multi-byte characters to the line's start", 2, 3, 2, 5, 2, 0, true, 2, 2, {"\xC3\xA9\xC3\xA9thr\n"}, 0, 0},
        {"onto the end of a last line without a terminator", 0, 0, 1, 0, 3, 4, true, 0, 3,
         {"two\r\n", "thr\xC3\xA9\xC3\xA9\n", "fourone\r\n", ""}, 2, 4},
        {"a drop within the selection", 0, 1, 1, 2, 1, 0, false, 0, 0, {}, 0, 0},
        {"a drop at the selection's end", 1, 0, 1, 2, 1, 2, false, 0, 0, {}, 0, 0},
        {"nothing selected", 1, 1, 1, 1, 0, 0, false, 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        stLinesTyping out;
        EXPECT_EQ(MoveTextInLines(file, c.startLine, c.start, c.endLine, c.end, c.dropLine, c.dropPos, out), c.changes)
            << c.name;
        if (!c.changes)
            continue;
        ExpectEdit(out, c.first, c.last, c.lines, c.caretLine, c.caret, c.name);
    }
    // A move that ends with the text as it was is no edit.
    stLinesTyping out;
    EXPECT_FALSE(MoveTextInLines({{"aa", ""}}, 0, 0, 0, 1, 0, 2, out));
}
