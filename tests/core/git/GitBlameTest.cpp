// Blame lines parsed into records (a table of shapes, and real output with hostile authors and a renamed
// file), and the per-line store of one side's records.
#include "git/GitBlame.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/GitTestRepo.h"

using vdtest::TestRepo;

namespace {

// When taken is false the expected strings stay empty and unread, since the loop moves on after
// checking the count.
struct BlameRow {
    const char* name;
    std::wstring line;
    bool taken;
    std::wstring hash, lineNum, author, number, text;
};

TEST(GitBlame, LinesOfBlameShape)
{
    // The date holds blanks of its own, and the parser keeps it joined to the author as one field,
    // so the rows expect "Author One 2021-03-04 10:11:12 +0100" in wsAuthor_.
    const std::wstring date = L"2021-03-04 10:11:12 +0100";
    const BlameRow rows[] = {
        {"plain", L"1a2b3c4d 12 (Author One " + date + L" 15) int x = 0;", true, L"1a2b3c4d", L"12",
         L"Author One " + date, L"15", L"int x = 0;"},
        {"boundary commit", L"^1a2b3c4 1 (A " + date + L" 1) x", true, L"^1a2b3c4", L"1", L"A " + date, L"1", L"x"},
        {"one character of text", L"1a2b3c4d 2 (A " + date + L" 2) y", true, L"1a2b3c4d", L"2", L"A " + date, L"2",
         L"y"},
        {"empty text", L"1a2b3c4d 2 (A " + date + L" 2) ", false, {}, {}, {}, {}, {}},
        {"no commit line number", L"1a2b3c4d (A " + date + L" 2) y", false, {}, {}, {}, {}, {}},
        {"author holding \") \"", L"1a2b3c4d 3 (Ann O) Ne " + date + L" 3) z) w", true, L"1a2b3c4d", L"3",
         L"Ann O) Ne " + date, L"3", L"z) w"},
        {"renamed file's old name", L"1a2b3c4d old name.c 7 (A " + date + L" 9) q", true, L"1a2b3c4d", L"7",
         L"A " + date, L"9", L"q"},
        {"carriage return dropped", L"1a2b3c4d 4 (A " + date + L" 4) crlf\r", true, L"1a2b3c4d", L"4",
         L"A " + date, L"4", L"crlf"},
        {"blanks before the parenthesis", L"1a2b3c4d 12  (A " + date + L" 2) y", true, L"1a2b3c4d", L"12",
         L"A " + date, L"2", L"y"},
        {"only blanks for the commit line number", L"1a2b3c4d     (A " + date + L" 2) y", false, {}, {}, {}, {}, {}},
        {"no parenthesis", L"1a2b3c4d 4 A 4 x", false, {}, {}, {}, {}, {}},
        {"empty", L"", false, {}, {}, {}, {}, {}},
    };
    for (const BlameRow& row : rows) {
        std::vector<stBlameLogItem> items;
        const CStringListW one{row.line};
        vdgit::ParseGitBlameLog(&one, items);
        // An ASSERT, because items[0] is read below; a wrong count ends the test here, and the
        // rows after it are not run.
        ASSERT_EQ(items.size(), row.taken ? 1u : 0u) << row.name;
        if (!row.taken)
            continue;
        const stBlameLogItem& it = items[0];
        EXPECT_EQ(it.wsHash_, row.hash) << row.name;
        EXPECT_EQ(it.wsLineNum_, row.lineNum) << row.name;
        EXPECT_EQ(it.wsAuthor_, row.author) << row.name;
        EXPECT_EQ(it.wsNumber_, row.number) << row.name;
        EXPECT_EQ(it.wsCommit_, row.text) << row.name;
        // The numeric fields must agree with their text forms: "12" has to give 12 as well.
        EXPECT_EQ(it.uiLineNumber_, std::wcstoul(row.lineNum.c_str(), nullptr, 10)) << row.name;
        EXPECT_EQ(it.uiNumber_, std::wcstoul(row.number.c_str(), nullptr, 10)) << row.name;
    }
    std::vector<stBlameLogItem> none;
    // A null list is valid input and yields no records.
    vdgit::ParseGitBlameLog(nullptr, none);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(vdgit::BlameBordersAreValid(0, 1, 2));
    // Equal neighbours are refused on either side: 1, 1 here and 5, 5 in the next case.
    EXPECT_FALSE(vdgit::BlameBordersAreValid(1, 1, 5));
    EXPECT_FALSE(vdgit::BlameBordersAreValid(0, 5, 5));
    // Heading 20 and margin 10: a cell of 25 leaves the heading's 30, a cell of 40 wins; a margin is added.
    EXPECT_EQ(vdgit::BlameColumnWidth(20, 25, 10), 40);
    EXPECT_EQ(vdgit::BlameColumnWidth(20, 40, 10), 50);
}

TEST(GitBlame, PorcelainBecomesBlameLines)
{
    // Git gives lines not yet committed a hash of forty zeros.
    const std::string a(40, 'a'), z(40, '0');
    // A header line holds the hash, the line's number in the commit that introduced it and its
    // number in the blamed file. The file's text follows a tab, which is how it is told from the
    // header fields.
    const std::string porcelain = a + " 1 1 2\nauthor Ann O) Ne\nauthor-mail <a@b>\nauthor-time 1614836472\n"
                                      "author-tz +0530\nsummary one\nboundary\nfilename f.c\n\tfirst\n" +
                                  a + " 2 2\n\t\n" + // the commit is told once; an empty line's text
                                  z + " 5 3 1\nauthor Not Committed Yet\nauthor-time 0\nauthor-tz -0100\n"
                                      "filename f.c\n\tnew \xc3\xa9\n" +
                                  "garbage line\n";
    EXPECT_EQ(vdgit::BlameLinesFromPorcelain(porcelain),
              (CStringListW{L"^aaaaaaa 1 (Ann O) Ne 2021-03-04 11:11:12 +0530 1) first",
                            L"^aaaaaaa 2 (Ann O) Ne 2021-03-04 11:11:12 +0530 2) ",
                            L"00000000 5 (Not Committed Yet 1969-12-31 23:00:00 -0100 3) new \u00e9"}));
    EXPECT_TRUE(vdgit::BlameLinesFromPorcelain("").empty());
    // A time no clock shows is read as the epoch, never overflowing when the zone is added.
    const std::string far = a + " 1 1 1\nauthor A\nauthor-time 9223372036854775807\nauthor-tz +0530\n\tx\n";
    // The time is the largest signed 64-bit value; it becomes 0, and only then are the zone's five
    // and a half hours added, giving 05:30:00.
    EXPECT_EQ(vdgit::BlameLinesFromPorcelain(far), (CStringListW{L"aaaaaaaa 1 (A 1970-01-01 05:30:00 +0530 1) x"}));
}

TEST(GitBlame, RealBlameOfARenamedFile)
{
    TestRepo r;
    r.Write("old name.c", "first\nsecond\n");
    ASSERT_EQ(r.Git({"add", "-A"}), 0);
    // The name is set for this one commit, so its ") " reaches the parser through real output.
    ASSERT_EQ(r.Git({"-c", "user.name=Ann O) Ne", "commit", "-qm", "one"}), 0);
    // The new name starts with a dash, so "--" must come before it or git would read it as
    // options. The content is unchanged, which lets blame follow the first line back to the old
    // name.
    ASSERT_EQ(r.Git({"mv", "--", "old name.c", "-new name.c"}), 0);
    r.Commit("move");
    r.Write("-new name.c", "first\nSECOND\nthird\n");
    r.Commit("two");
    // Written but not committed: the fourth line has to come out under the all-zero hash.
    r.Write("-new name.c", "first\nSECOND\nthird\nuncommitted\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);

    CStringListW lines;
    ASSERT_TRUE(r.wrapper.GetGitBlameLog(r.Path("-new name.c"), lines, L""));
    std::vector<stBlameLogItem> items;
    vdgit::ParseGitBlameLog(&lines, items);
    ASSERT_EQ(items.size(), 4u);
    // HEAD~2 is commit "one", the root, hence the caret expected below. Git may lengthen a short
    // hash that is ambiguous and ends its output with a newline; substr cuts both off.
    const std::wstring first = TestRepo::Wide(r.Output({"rev-parse", "--short=7", "HEAD~2"}).substr(0, 7));
    EXPECT_EQ(items[0].wsHash_, L"^" + first);
    // rfind from position 0 can match only at the start, so this tests a prefix; the date behind
    // it changes from run to run.
    EXPECT_EQ(items[0].wsAuthor_.rfind(L"Ann O) Ne ", 0), 0u);
    EXPECT_EQ(items[0].wsCommit_, L"first");
    EXPECT_EQ(items[1].wsCommit_, L"SECOND");
    EXPECT_EQ(items[2].uiNumber_, 3u);
    EXPECT_EQ(items[3].wsHash_, L"00000000");
    EXPECT_EQ(items[3].wsCommit_, L"uncommitted");

    // The same records as git's own "blame -n" lines give, but for the blanks that align its authors.
    const std::string human = r.Output({"blame", "-n", "--abbrev=7", "--", "-new name.c"});
    CStringListW humanLines;
    for (const std::string& l : vdgit::SplitLines(human))
        humanLines.push_back(TestRepo::Wide(l));
    std::vector<stBlameLogItem> expected;
    // Both lists go through the same parser, so a difference below comes from how the lines were
    // made.
    vdgit::ParseGitBlameLog(&humanLines, expected);
    ASSERT_EQ(expected.size(), items.size());
    auto squeeze = [](std::wstring s) {
        // Two neighbours count as equal only if both are blanks, so "A  2021" becomes "A 2021"
        // while doubled letters survive. The erase drops the tail that unique leaves behind.
        s.erase(std::unique(s.begin(), s.end(), [](wchar_t a, wchar_t b) { return a == L' ' && b == L' '; }),
                s.end());
        return s;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].wsHash_, expected[i].wsHash_) << i;
        EXPECT_EQ(items[i].wsLineNum_, expected[i].wsLineNum_) << i;
        EXPECT_EQ(items[i].wsNumber_, expected[i].wsNumber_) << i;
        EXPECT_EQ(items[i].wsCommit_, expected[i].wsCommit_) << i;
        // Git stamps a line not committed yet with the time it runs, so two runs may fall in different seconds.
        if (items[i].wsHash_ == L"00000000") {
            EXPECT_EQ(items[i].wsAuthor_.rfind(L"Not Committed Yet", 0), 0u) << i;
            EXPECT_EQ(expected[i].wsAuthor_.rfind(L"Not Committed Yet", 0), 0u) << i;
        } else {
            EXPECT_EQ(squeeze(items[i].wsAuthor_), squeeze(expected[i].wsAuthor_)) << i;
        }
    }

    // At HEAD the uncommitted line is not there. The list still held four lines from the first
    // call, so a size of 3 also shows that the call replaces its content.
    ASSERT_TRUE(r.wrapper.GetGitBlameLog(r.Path("-new name.c"), lines, L"HEAD"));
    EXPECT_EQ(lines.size(), 3u);
    // A revision that looks like an option is refused, and so is a path outside a repository.
    EXPECT_FALSE(r.wrapper.GetGitBlameLog(r.Path("-new name.c"), lines, L"--help"));
    EXPECT_FALSE(r.wrapper.GetGitBlameLog(L"/not/in/a/repository.c", lines, L""));
}

// Fills the text fields alone; the hash number checked below has to come from the wrapper.
stBlameLogItem Item(const std::wstring& hash, const std::wstring& text)
{
    stBlameLogItem item;
    item.wsHash_ = hash;
    item.wsLineNum_ = L"1";
    item.wsAuthor_ = L"A";
    item.wsNumber_ = L"1";
    item.wsCommit_ = text;
    return item;
}

TEST(GitBlame, WrapperKeepsOneItemPerHashNumber)
{
    CGitBlameWrapper w;
    stBlameLogItem got;
    EXPECT_FALSE(w.GetBlameItem(3, got, L""));
    w.AddBlameItem(3, Item(L"abcdef12", L"old"), L"shown");
    // The number is read from the hex digits whatever their case, so ABCDEF12 and abcdef12 are
    // both 0xabcdef12.
    w.AddBlameItem(3, Item(L"ABCDEF12", L"shown"), L"shown"); // the same number: replaces the first
    w.AddBlameItem(3, Item(L"^abcdef1", L"b1"), nullptr);
    w.AddBlameItem(3, Item(L"^1234567", L"b2"), nullptr); // boundary commits share the number 0
    // A negative line number stores nothing, nor does the item without an author further down; the
    // lookups for lines -1 and 4 check both.
    w.AddBlameItem(-1, Item(L"11111111", L"x"), L"x");
    stBlameLogItem noAuthor = Item(L"22222222", L"x");
    noAuthor.wsAuthor_.clear();
    w.AddBlameItem(4, noAuthor, L"x");

    ASSERT_TRUE(w.GetBlameItem(3, got, L"abcdef12"));
    EXPECT_EQ(got.wsCommit_, L"shown");
    EXPECT_EQ(got.ullHashNum_, 0xabcdef12u);
    ASSERT_TRUE(w.GetBlameItem(3, got, L"^1234567"));
    EXPECT_EQ(got.wsCommit_, L"b2");
    EXPECT_EQ(got.ullHashNum_, 0u);
    ASSERT_TRUE(w.GetBlameItem(3, got, L"99999999")); // no such hash: the active item
    EXPECT_EQ(got.wsCommit_, L"shown");
    // The commit lists name a commit by its full or short hash, blame by eight digits: the same commit.
    for (const wchar_t* named : {L"1234567", L"12345678c0ffee00c0ffee00c0ffee00c0ffee00", L"^1234567"}) {
        // The stored hash has seven digits behind its caret, so a full hash matches on those
        // seven, and a caret in the name asked for makes no difference.
        ASSERT_TRUE(w.GetBlameItem(3, got, named)) << named;
        EXPECT_EQ(got.wsCommit_, L"b2") << named;
    }
    // Seven digits also find an item stored with eight, in either case.
    ASSERT_TRUE(w.GetBlameItem(3, got, L"abcdef1"));
    EXPECT_EQ(got.wsCommit_, L"shown");
    ASSERT_TRUE(w.GetBlameItem(3, got, L"123456")); // too short to name a commit: the active item
    EXPECT_EQ(got.wsCommit_, L"shown");
    EXPECT_FALSE(w.GetBlameItem(4, got, L""));
    EXPECT_FALSE(w.GetBlameItem(-1, got, L""));

    w.ResetLineActiveItems(3);
    // Emptied first, so that a failed lookup writing to it would show.
    got = {};
    EXPECT_FALSE(w.GetBlameItem(3, got, L""));
    EXPECT_TRUE(got.wsHash_.empty()); // left unchanged
    // The item is picked by its text. It was not added again, so the reset above took away the
    // line's active mark and kept its items.
    w.SetActiveItem(3, L"b2");
    ASSERT_TRUE(w.GetBlameItem(3, got, L""));
    EXPECT_EQ(got.wsCommit_, L"b2");
    w.ResetActiveItems();
    EXPECT_FALSE(w.GetBlameItem(3, got, L""));
    w.ClearAllItems();
    // Asked by hash, because an empty hash already fails after the reset and would not show that
    // the items are gone.
    EXPECT_FALSE(w.GetBlameItem(3, got, L"^1234567"));

    // The result tells whether the name equals the one set before, ignoring case: the first path
    // is new, the same path in other case is not, and a different file is new again.
    EXPECT_FALSE(w.SetCurrentName(nullptr));
    EXPECT_FALSE(w.SetCurrentName(L"/a/File.c"));
    EXPECT_TRUE(w.SetCurrentName(L"/A/file.C"));
    EXPECT_FALSE(w.SetCurrentName(L"/a/other.c"));
}

} // namespace
