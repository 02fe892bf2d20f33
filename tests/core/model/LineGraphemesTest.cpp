// Graphemes found from the characters around a position: the same answers as the rules run over the whole line,
// and positions outside the line held within it first.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "foundation/text/Graphemes.h"
#include "model/LineGraphemes.h"
#include "model/WrappedBlocks.h"

namespace {

// The characters of a UTF-8 line as the panes count them, and where each starts.
std::u32string CharsOf(const std::string& utf8, std::vector<std::size_t>* byteOf = nullptr)
{
    std::u32string chars;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const int size = static_cast<int>(utf8.size());
    for (int i = 0; i < size;) {
        int used = 1;
        if (byteOf)
            byteOf->push_back(static_cast<std::size_t>(i));
        chars.push_back(vd::DecodeUtf8Char(p + i, size - i, used));
        i += used;
    }
    if (byteOf)
        byteOf->push_back(utf8.size());
    return chars;
}

// The answer of the rules run over the whole line.
int WholeLineAnswer(const std::vector<int>& starts, int pos, int step)
{
    pos = std::clamp(pos, 0, starts.back());
    const auto at = std::upper_bound(starts.begin(), starts.end(), pos) - 1;
    if (step < 0 && *at != pos)
        return *at;
    const auto index = std::clamp<std::ptrdiff_t>(at - starts.begin() + step, 0, static_cast<std::ptrdiff_t>(starts.size()) - 1);
    return starts[static_cast<std::size_t>(index)];
}

// Pieces of lines in many scripts, with the sequences whose graphemes need what comes before them: flags (pairs
// of regional indicators), joined emoji, CR LF, Hangul jamo, a prepended sign, Indic conjuncts, and bytes that
// are no character or no scalar.
const std::vector<std::string> kPieces = {
    "a", "Z", " ", "7", "\t", "\r", "\n", "\r\n", std::string(1, '\0'),
    "e\xCC\x81", "\xCC\x81", "\xD0\x96", "\xE4\xB8\xAD", "\xE2\x80\x8C", "\xE2\x80\x8B",
    "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7", "\xE0\xA4\x95", "\xE0\xA5\x8D", "\xE0\xA4\xBF", "\xE0\xB8\x81\xE0\xB8\xB3",
    "\xE1\x84\x80", "\xE1\x85\xA1", "\xE1\x86\xA8", "\xEA\xB0\x80", "\xEA\xB0\x81",
    "\xF0\x9F\x87\xAB", "\xF0\x9F\x87\xB7", "\xF0\x9F\x91\x8D", "\xF0\x9F\x8F\xBD", "\xE2\x80\x8D", "\xF0\x9F\x91\xA8",
    "\xF0\x9F\x91\xA9", "\xEF\xB8\x8F", "\xE2\x9D\xA4", "\xD8\x80", "\xD9\x85",
    "\xFF", "\x80", "\xC3", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80",
};

// Runs longer than the rules' reach around a position: marks stacked on one letter, a row of flags, jamo.
const std::vector<std::string> kLongRuns = {"\xCC\x81", "\xF0\x9F\x87\xAB", "\xE1\x84\x80", "\xE2\x80\x8D", "\xE0\xA4\xBF"};

std::string RandomLine(std::mt19937& random)
{
    std::string line;
    const int pieces = std::uniform_int_distribution<int>(1, 900)(random);
    for (int i = 0; i < pieces; ++i) {
        if (random() % 150 == 0) {
            const std::string& run = kLongRuns[random() % kLongRuns.size()];
            for (int k = 0, n = 200 + static_cast<int>(random() % 200); k < n; ++k)
                line += run;
        }
        line += kPieces[random() % kPieces.size()];
    }
    return line;
}

TEST(LineGraphemes, AnswersAsTheRulesOverTheWholeLine)
{
    std::mt19937 random(20270105);
    for (int n = 0; n < 16; ++n) {
        const std::string line = RandomLine(random);
        std::vector<std::size_t> byteOf;
        const std::u32string chars = CharsOf(line, &byteOf);
        const std::vector<int> starts = vd::GraphemeStarts(chars);
        const int count = static_cast<int>(chars.size());
        for (int pos = -2; pos <= count + 2; ++pos) {
            for (int step = -1; step <= 1; ++step) {
                const int expected = WholeLineAnswer(starts, pos, step);
                ASSERT_EQ(vd::GraphemePos(chars, pos, step), expected) << "code points, line " << n << " at " << pos << " step " << step;
                ASSERT_EQ(vd::GraphemePos(line, pos, step), expected) << "UTF-8, line " << n << " at " << pos << " step " << step;
                if (pos >= 0 && pos <= count)
                    ASSERT_EQ(vd::GraphemeByte(line, byteOf[static_cast<std::size_t>(pos)], step),
                              byteOf[static_cast<std::size_t>(expected)])
                        << "bytes, line " << n << " at " << pos << " step " << step;
            }
        }
    }
}

// Outside the line the position is held at its edge before the step, in every form of the line alike.
TEST(LineGraphemes, APositionOutsideTheLineIsHeldBeforeTheStep)
{
    const std::string accented = "ab" "e\xCC\x81"; // graphemes start at 0, 1, 2 and end at 4
    struct Case {
        std::string line;
        int pos, step, expected;
    } cases[] = {
        {"abc", 10, -1, 2},      {"abc", 10, 1, 3},      {"abc", INT_MAX, 1, 3}, {"abc", INT_MAX, -1, 2},
        {"abc", -5, 1, 1},       {"abc", INT_MIN, -1, 0}, {"abc", INT_MIN, 1, 1}, {"", 3, -1, 0},
        {accented, 10, -1, 2},   {accented, INT_MAX, 1, 4}, {accented, INT_MAX, -1, 2}, {accented, 3, 0, 2},
        {accented, 3, -1, 2},    {accented, 3, 1, 4},    {accented, -1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vd::GraphemePos(c.line, c.pos, c.step), c.expected) << "UTF-8 " << c.line << " at " << c.pos << " step " << c.step;
        EXPECT_EQ(vd::GraphemePos(CharsOf(c.line), c.pos, c.step), c.expected)
            << "code points " << c.line << " at " << c.pos << " step " << c.step;
    }
}

} // namespace
