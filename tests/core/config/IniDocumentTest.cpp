// The store's INI document against the toolkit's INI object: the same bytes and the same reads, writes
// and deletes give the same answers, the same tree and the same saved text.
#include "IniDifferential.h"

#include "config/IniDocument.h"
#include "config/RepeatedSections.h"
#include "support/TestDirs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vdtest {
namespace {

using Op = IniOp;

// What the store does with a file: read a version, write settings into sections it holds and ones it
// does not, delete one again, and save.
const std::vector<Op> kStoreLike = {
    {Op::Read, "Settings/Config Version", "", false},
    {Op::SetPath, "/Settings", "", false},
    {Op::Read, "Config Version", "", false},
    {Op::Write, "Config Version", "5", false},
    {Op::SetPath, "/", "", false},
    {Op::List, "", "", false},
    {Op::Write, "Settings/TabStopValue", "4", false},
    {Op::Write, "Diff Options/Ignore Case", "TRUE", false},
    {Op::Write, "New Section/Key With Space", " leading blank", false},
    {Op::Write, "Recent/File0", "/tmp/a b\\c\"d\te", false},
    {Op::Read, "settings/tabstopvalue", "", false},
    {Op::DeleteEntry, "New Section/Key With Space", "", true},
    {Op::Write, "Settings/TabStopValue", "4", false},
    {Op::Text, "", "", false},
};

// A literal's bytes, zero bytes included.
template <std::size_t N>
std::string Raw(const char (&s)[N])
{
    // N counts the zero that ends the literal, so N - 1 drops just that one and keeps zeros
    // written inside: Raw("a=1\nb=2\0c=3\n") has N = 13 and gives 12 bytes. Building the string
    // from the pointer alone would stop at the first zero, after 7.
    return std::string(s, N - 1);
}

// Binary mode keeps CR LF pairs and other bytes as they are on disk, which matters because line
// ends are part of what is compared. A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each seed is turned into several texts, and each text is run twice through IniDifference: once
// with the fixed store-like ops and once with ops decoded from the seed itself. An empty answer
// means no difference was found. That includes a text both sides refuse, and one left out because
// the toolkit would keep two entries of one name in it.
TEST(IniDocument, EverySeedOfTheSettingsStoreReadsAndWritesAsTheToolkitsObject)
{
    // The corpus is found from the source directory, not the working directory. A missing
    // directory makes the iterator throw, which fails the test.
    const std::filesystem::path corpus = std::filesystem::path(vdtest::SourceDir()) / "fuzz/corpus/config";
    std::size_t seeds = 0;
    // Directory order is unspecified, so the failure messages below carry the file name to tell
    // which seed parted the two sides.
    for (const auto& file : std::filesystem::directory_iterator(corpus)) {
        const std::string bytes = Read(file.path());
        // Without a zero byte this is npos, and substr(0, npos) below then takes the whole seed as
        // the one text.
        const std::size_t zero = bytes.find('\0');
        // The two files a seed holds, each as it is and as the store hands it over, and the seed's bytes
        // whole: the zero byte ends the toolkit's reading.
        std::vector<std::string> texts = {bytes.substr(0, zero)};
        // Only the first zero byte separates the two texts. Later ones stay inside the second text
        // and are tested there as data.
        if (zero != std::string::npos)
            texts.push_back(bytes.substr(zero + 1));
        // The count is taken before the loop because the body appends to the same vector; testing
        // against texts.size() would never end. A seed with a zero byte ends up with 2 texts, 2
        // merged ones and the whole bytes, 5 in all; one without has 3.
        for (std::size_t i = 0, n = texts.size(); i < n; ++i)
            texts.push_back(vdconfig::MergeRepeatedSections(texts[i]));
        // Added after the merging loop, so the whole seed is compared only as it is, with any zero
        // byte still in the middle.
        texts.push_back(bytes);
        for (const std::string& text : texts) {
            EXPECT_EQ(IniDifference(text, kStoreLike), "") << file.path().filename();
            // The seed's bytes as ops as well: arbitrary names, paths and values on the same text.
            EXPECT_EQ(IniDifference(text, IniOpsFromBytes(bytes)), "") << file.path().filename() << " as ops";
        }
        ++seeds;
    }
    // An empty or nearly empty corpus would pass the loop above without comparing much, so at
    // least 101 seeds must have been seen.
    EXPECT_GT(seeds, 100u);
}

// No expected results are written here: the toolkit's object supplies them, and a case passes when
// the document answers alike. Saved text and tree are compared after the last op in any case, so a
// text or list op in the middle serves to catch a difference at that step.
TEST(IniDocument, HardCasesReadAndWriteAsTheToolkitsObject)
{
    const Op text{Op::Text, "", "", false};
    const Op list{Op::List, "", "", false};
    const struct {
        const char* name;
        // A std::string, not a pointer, so that zero bytes from Raw survive. Some literals are
        // split because a hex escape takes in every hex digit after it: "\xfe" followed directly
        // by "a" would be read as one escape, and "\0" followed by "1" as the octal escape \01.
        // The UTF-16 pair differs by one byte: 2 for the mark, 4 for "a=" and 1 for the cut "1"
        // make 7, while the even case adds the last zero and has 8.
        std::string text;
        // Run in order on the same two objects, so each op sees what earlier ones changed. Deletes
        // are compared only while the current path is the root and are skipped elsewhere; their
        // fourth argument, true, asks for a group left empty to go as well. With an empty list,
        // the case checks whether both sides read the text at all and, if they do, the saved text
        // and the tree.
        std::vector<Op> ops;
    } cases[] = {
        {"blank lines go, lines of blanks stay, every line end kind", "a=1\n\n  \r\nb=2\r\rc=3\rd=4\r\n", {text}},
        {"a zero byte ends the text", Raw("a=1\nb=2\0c=3\n"), {list, text}},
        {"bytes that are no UTF-8 read as Latin-1", "k=caf\xe9\n[gr\xfc\xdf]\nx=1\n", {list, {Op::Read, "k"}, text}},
        {"invalid UTF-8 after a zero byte still decides the encoding", Raw("k=\xc3\xa9\0\xff"), {text}},
        {"UTF-8 byte-order mark", "\xef\xbb\xbfk=\xc3\xa9\n", {{Op::Read, "k"}, text}},
        {"cut byte-order mark", "\xef\xbbk=1\n", {list, text}},
        {"UTF-8 byte-order mark before bytes that are no UTF-8", "\xef\xbb\xbfk=\xe9\n", {list, text}},
        {"UTF-16 with an odd byte count", Raw("\xff\xfe" "a\0=\0" "1"), {list, text}},
        {"UTF-16 with an even byte count", Raw("\xff\xfe" "a\0=\0" "1\0"), {text}},
        {"UTF-16 big-endian", Raw("\xfe\xff\0a\0=\0" "1"), {text}},
        {"UTF-32 with a code point UTF-8 cannot write",
         Raw("\xff\xfe\0\0" "a\0\0\0=\0\0\0" "1\0\0\0\0\0\x11\0\n\0\0\0" "b\0\0\0=\0\0\0" "x\0\0"),
         {list, {Op::Read, "a"}, {Op::Write, "c", "2"}, text}},
        {"names with code points above 0x7FFFFFFF keep the order they always sorted in",
         Raw("\xff\xfe\0\0" ".\xff\xff\xff" "=\0\0\0" "1\0\0\0" "\n\0\0\0" "\0\0\0\x80" "=\0\0\0" "2\0\0\0" "\n\0\0"),
         {{Op::Write, "?x", "3"}, {Op::Write, "a", "4"}, list, {Op::Read, "?x"}}},
        {"an encoded surrogate is kept", "k=\xed\xa0\x80\n", {{Op::Read, "k"}, text}},
        {"one byte that could begin a byte-order mark", "\xef", {text}},
        {"dot parts and extra parent parts in headers", "[a/./b]\nk=1\n[../c]\nx=2\n[a\\/d]\n[.]\ny=3\n[./.]\nz=4\n",
         {list, {Op::Write, "a/.b/n", "v"}, {Op::Write, "c/n", "v"}, text}},
        {"a header cut short is no header", "[a]\nk=1\n[b\nj=2\n[c\\]\n", {list, text}},
        {"repeated header", "[a]\nk=1\n[A]\nj=2\n", {}},
        {"repeated header through a path", "[a/b]\n[a]\n[x/../a/b]\n", {}},
        {"entry without a name", "k=1\n=2\n", {}},
        {"key of blanks only", "[s]\n \t =x\n", {}},
        {"fixed entries and their repeats", "!k=1\nk=3\n", {list, {Op::Write, "k", "4"}, {Op::Write, "!j", "1"}, text}},
        {"a fixed name holding the mark", "!!k=1\n!k=2\n", {list, {Op::Read, "!k"}, {Op::Read, "k"}, text}},
        {"repeated key: the last line counts, a delete bares the first",
         "[s]\nk=1\n#c\nk=2\nj=0\n", {{Op::DeleteEntry, "s/k", "", true}, {Op::Read, "s/k"}, {Op::Write, "s/k", "9"}, text}},
        {"a group made by a sub-group's header gets its line after the last group",
         "a=1\n[x]\n#c\n[y/z]\nk=v\n", {{Op::Write, "x/new", "1"}, {Op::Write, "y/new", " s"}, {Op::Write, "top", "1"}, text}},
        {"the last entry deleted with a comment above it",
         "[s]\na=1\n#c\nb=2\n[t]\n", {{Op::DeleteEntry, "s/b", "", true}, {Op::Write, "s/n", "1"}, text}},
        {"the last group deleted: the one above takes its place",
         "[p]\nq=1\n[p/a]\nx=1\n#c\n[p/b]\ny=1\n", {{Op::DeleteGroup, "p/b"}, {Op::Write, "p/c/z", "1"}, text}},
        {"a group emptied by a delete goes, its comments stay",
         "[s]\n; about s\nk=1\n[t]\nj=1\n", {{Op::DeleteEntry, "s/k", "", true}, list, {Op::Write, "s/k", "2"}, text}},
        {"escapes, quotes and dropped characters in values",
         "a=\"  x\\ty\\qz\"\nb=\\\"q\\\" x\nc=tail\\\nd=\\\xc3\xa9x\nf=  lead\ng=\"\"\n",
         {list, {Op::Read, "a"}, {Op::Read, "d"}, {Op::Read, "f"}, {Op::Read, "g"}, text}},
        {"a quote inside a quoted value is dropped", "k=1\ne=\"in\"side\"\nf=\"\"x\n",
         {{Op::Read, "e"}, {Op::Read, "f"}, {Op::Write, "k", "2"}, text}},
        {"values written with escapes and quotes", "",
         {{Op::Write, "a", " lead"}, {Op::Write, "b", "\"q\" \\ \n\r\t"}, {Op::Write, "c", "in \"side\""},
          {Op::Write, "d", ""}, {Op::Write, "e", std::string("cut\0off", 7)}, text}},
        {"names written with escapes", "",
         {{Op::Write, "g h/k=l", "1"}, {Op::Write, "g h/caf\xc3\xa9 [x]", "2"}, {Op::Write, "s/a@_-!.*%()", "3"}, text}},
        {"an unchanged value keeps its line as written", "[s]\nk = v ; note\nj=1\n",
         {{Op::Write, "s/k", "v ; note"}, {Op::Write, "s/j", "2"}, text}},
        {"names compare without case", "[Settings]\nConfig\\ Version=5\n",
         {{Op::Read, "SETTINGS/config version"}, {Op::Write, "settings/CONFIG VERSION", "6"}, list, text}},
        {"a root header", "[a]\nk=1\n[]\nx=1\n", {{Op::Write, "y", "2"}, {Op::Write, "a/j", "3"}, text}},
        {"an empty name writes the group's line", "", {{Op::Write, "g/", ""}, {Op::Write, "g/h/", ""}, text}},
        {"a lookup through a missing path stops part-way", "[a]\nk=1\n",
         {{Op::HasEntry, "a/b/c"}, {Op::Write, "n", "1"}, {Op::HasGroup, "a/b"}, list, text}},
        {"relative paths", "[a]\n[a/b]\nk=1\n",
         {{Op::SetPath, "a"}, {Op::Read, "b/k"}, {Op::SetPath, "../a/./b"}, list, {Op::Write, "../n", "1"}, text}},
        {"renamed entries and groups", "[s]\nk=1\n[s/t]\nj=2\n",
         {{Op::SetPath, "/s"}, {Op::RenameEntry, "k", "m n"}, {Op::RenameGroup, "t", "u v"}, {Op::SetPath, "/"},
          {Op::RenameGroup, "s", "r"}, list, text}},
        {"blanks around names and values", " \tk \t= \t v \t\n[ s ] ; c\n x\\  = y\n",
         {list, {Op::Read, "k"}, {Op::Read, " s /x "}, text}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure. Within one case only
    // the first difference is reported, since IniDifference returns there.
    for (const auto& c : cases)
        EXPECT_EQ(IniDifference(c.text, c.ops), "") << c.name;
}

// A name fixed with "!" is one entry wherever its plain line is: the toolkit's object would keep two and answer
// by where its search lands, which a save that adds entries could change.
TEST(IniDocument, AFixedNameIsOneEntryWhereverItsPlainLineIs)
{
    // The values are spelled out because IniDifference leaves out texts in which the toolkit holds
    // a name twice. The first "!" line decides: in the first row 2 replaces the plain 1 and the
    // later plain 3 is ignored; in the second the first fixed value, 1, stays; in the third "!K"
    // counts as the same name and changes nothing.
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"k=1\n!k=2\nk=3\n", "2"},
        {"!k=1\n!k=2\n", "1"},
        {"!k=1\nk=2\n!K=3\n", "1"},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the text itself is attached to any failure in this round.
        SCOPED_TRACE(c.text);
        const std::unique_ptr<vdconfig::IniDocument> doc = vdconfig::IniDocument::FromUtf8(c.text);
        // ASSERT, since going on would dereference a null document.
        ASSERT_TRUE(doc);
        // Two or three lines in the text, one entry in the document.
        ASSERT_EQ(doc->EntryCount(), 1u);
        for (const char* other : {"a", "b", "c", "d", "e"})
            doc->Write(other, "x"); // more entries move where a search lands
        std::string value;
        EXPECT_TRUE(doc->Read("k", value));
        EXPECT_EQ(value, c.value);
        EXPECT_TRUE(doc->Write("k", "9")) << "a write of a fixed entry is answered as done";
        // Asked in the other case to show that the lookup ignores it. The string still holds the
        // first read's value, so it is the answer of this call that proves the entry was found
        // again.
        EXPECT_TRUE(doc->Read("K", value));
        EXPECT_EQ(value, c.value) << "and the fixed value kept";
    }
}

// "!=" fixes no entry: a later line without a name is refused whether or not such a line came first.
TEST(IniDocument, AFixedLineWithoutANameIsPassedBy)
{
    // Filled by the reader through the optional second argument. The last call below leaves it out
    // and looks only at whether a document comes back.
    std::vector<std::string> problems;
    const std::unique_ptr<vdconfig::IniDocument> doc = vdconfig::IniDocument::FromUtf8("!=1\nk=2\n", &problems);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->EntryCount(), 1u);
    EXPECT_EQ(doc->Text(), "!=1\nk=2\n") << "the line is kept as written";
    // The whole list is compared, so the passed-by line must be reported exactly once, with lines
    // counted from 1, and "k=2" must add nothing.
    EXPECT_EQ(problems, (std::vector<std::string>{"line 1: a fixed entry without a name"}));
    // Differs from the text above only in the missing "k": a plain line without a name refuses the
    // whole text with a null result, where the fixed one is merely reported.
    EXPECT_FALSE(vdconfig::IniDocument::FromUtf8("!=1\n=2\n"));
}

} // namespace
} // namespace vdtest
