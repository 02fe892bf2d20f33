// The INI engine: reading lines and values, and rewriting a text so that only changed sections change.
#include "git/Ini.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Checks an INI engine on texts held in memory and on files in temporary folders. A text goes in
// through OpenDat, is read and changed by section and key, and comes back from Rewrite, which
// takes the old text again and lays the changes over it. With Open the changes reach the disk
// through Flush, Close or the end of the object, and Current merges them with what was written to
// the file meanwhile. The table of rewrites compares whole texts, so a lost blank, comment or line
// end fails a row just as a wrong value does.
TEST(Ini, ReadingLinesAndValues)
{
    wxIni ini;
    ASSERT_TRUE(ini.OpenDat("top=ignored\n[s]\r\nk=v\r\n  spaced  =  two words  \n"
                            "q = \"  padded \" ; comment\nesc = \"a\\\"b\\\\c\\td\"\nflag\n"
                            "n=12x\nm=-1\nyes=yes\n[ S]\nlate=1\n[s ]\nother=1\n[t]\n=empty key\n"
                            "[x \"a]b\"]\nq=1\n"));
    EXPECT_EQ(ini.GetSections(), 4); // "[ S]" joins "s"; "[s ]" keeps its blank
    EXPECT_EQ(ini.GetString(L"x \"a]b\"", L"q", L""), L"1") << "a bracket inside quotes closes no header";
    EXPECT_EQ(ini.GetString(L"s ", L"other", L""), L"1");
    EXPECT_EQ(ini.GetString(L"S", L"K", L"d"), L"v");
    EXPECT_EQ(ini.GetString(L"s", L"spaced", L""), L"two words");
    EXPECT_EQ(ini.GetString(L"s", L"q", L""), L"  padded ");
    EXPECT_EQ(ini.GetString(L"s", L"esc", L""), L"a\"b\\c\td");
    EXPECT_EQ(ini.GetString(L"s", L"late", L""), L"1");
    EXPECT_EQ(ini.GetString(L"s", L"flag", L"absent"), L"absent"); // kept, but no key
    EXPECT_EQ(ini.GetString(L"s", L"top", L"none"), L"none");
    EXPECT_EQ(ini.GetString(L"t", L"", L"x"), L"empty key");
    // "12x" is neither cut to 12 nor replaced by the default 7: text that is no whole number
    // counts as 0. The default is for a key that is absent, as the next line shows.
    EXPECT_EQ(ini.GetInt(L"s", L"n", 7), 0);
    EXPECT_EQ(ini.GetInt(L"s", L"missing", 7), 7);
    // The key exists, so the default true plays no part, and the word "yes" reads as false. The -1
    // of key m reads as true, so a value need not be 1.
    EXPECT_FALSE(ini.GetBool(L"s", L"yes", true));
    EXPECT_TRUE(ini.GetBool(L"s", L"m", false));
    EXPECT_FALSE(ini.OpenDat(""));
}

struct RewriteCase {
    const char* name;
    std::string before;
    // A plain function pointer, so a row's lambda can capture nothing and must do its work through
    // the wxIni it is given.
    void (*change)(wxIni&);
    std::string after;
};

TEST(Ini, RewritesOnlyWhatChanged)
{
    const RewriteCase cases[] = {
        {"changed key keeps its layout and the other lines as they were", "# top\n[a]\n\tx = 1 ; note\n  ;c\n\tk = old\n[b]\n y = 2\n",
         [](wxIni& i) { i.WriteString(L"a", L"k", L"new"); },
         "# top\n[a]\n\tx = 1 ; note\n  ;c\n\tk = new\n[b]\n y = 2\n"},
        {"values with blanks or quotes are quoted", "[a]\nk=v\n",
         [](wxIni& i) { i.WriteString(L"a", L"k", L" pad'\"\\ "); }, "[a]\nk=\" pad'\\\"\\\\ \"\n"},
        {"flags and repeated keys survive", "[r]\n\tflag\n\tfetch = one\n\tfetch = two\n",
         [](wxIni& i) { i.WriteString(L"r", L"new", L"1"); }, "[r]\n\tflag\n\tfetch = one\n\tfetch = two\nnew=1\n"},
        {"new section after a key line", "[a]\nk=v\n", [](wxIni& i) { i.WriteString(L"n", L"x", L"1"); },
         "[a]\nk=v\n\n[n]\nx=1\n"},
        {"new section after blank lines, which stay", "[a]\nk=v\n\n\n\n", [](wxIni& i) { i.WriteString(L"n", L"x", L"1"); },
         "[a]\nk=v\n\n\n\n\n[n]\nx=1\n"},
        {"new section after a last line without terminator", "[a]\nk=v",
         [](wxIni& i) { i.WriteString(L"n", L"x", L"1"); }, "[a]\nk=v\n[n]\nx=1\n"},
        {"new section in an empty text", "", [](wxIni& i) { i.WriteString(L"n", L"x", L"1"); }, "[n]\nx=1\n"},
        {"blank lines after a rewritten body", "[a]\nk=v\n\n\n[b]\ny=2\n",
         [](wxIni& i) {
             // Both neighbours change, so both bodies are written anew. The two blank lines
             // between them must come out once, neither dropped nor doubled.
             i.WriteString(L"a", L"k", L"w");
             i.WriteString(L"b", L"y", L"3");
         },
         "[a]\nk=w\n\n\n[b]\ny=3\n"},
        {"removed section directly before another", "[a]\n[b]\ny=2\n[c]\nz=3\n",
         [](wxIni& i) {
             // Section a is a bare header with nothing under it. Its removal must take that one
             // line and leave the header of b, which is changed in the same pass.
             i.DelSection(L"a");
             i.WriteString(L"b", L"y", L"4");
         },
         "[b]\ny=4\n[c]\nz=3\n"},
        // Git reads every header of one name as one section: a removal takes them all, or one would still be read.
        {"removal takes each header of the section", "[diff]\nk=1\n[Diff]\nk=2\n[x]\nx=1\n",
         [](wxIni& i) { i.DelSection(L"diff"); }, "[x]\nx=1\n"},
        {"a section written twice keeps both places", "[a]\nk=1\n[b]\nb=1\n[a]\nj=2\n\n",
         [](wxIni& i) { i.WriteString(L"a", L"k", L"9"); }, "[a]\nk=9\n[b]\nb=1\n[a]\nj=2\n\n"},
        // The last of a key's lines is the one git reads, and a new key goes to the last header, as git puts it.
        {"the key git reads is set, new keys go last", "[diff]\n\ttool = a\n\n[merge]\nm=1\n[Diff]\n\ttool = b\n\n",
         [](wxIni& i) {
             // The key tool stands under both headers. Setting it turns the later line from b to c
             // and leaves the earlier "tool = a" alone; the new key then lands behind "tool = c",
             // before the closing blank line.
             i.WriteString(L"diff", L"tool", L"c");
             i.WriteString(L"diff", L"new", L"1");
         },
         "[diff]\n\ttool = a\n\n[merge]\nm=1\n[Diff]\n\ttool = c\nnew=1\n\n"},
        {"headers spelled in other ways are the same section",
         "[difftool\t \"veldane\"]\n\tcmd = x\n[DiffTool.VELDANE]\n\tprompt = true\n",
         [](wxIni& i) {
             // One lookup name reaches both headers: cmd is found under the quoted form with
             // blanks before the quote, prompt under the dotted form in capitals. Both values
             // change where they stand and neither header is respelled.
             i.WriteString(L"difftool \"veldane\"", L"cmd", L"y");
             i.WriteString(L"difftool \"veldane\"", L"prompt", L"false");
         },
         "[difftool\t \"veldane\"]\n\tcmd = y\n[DiffTool.VELDANE]\n\tprompt = false\n"},
        {"a quoted subsection keeps its case", "[difftool \"Veldane\"]\n\tcmd = x\n",
         [](wxIni& i) { i.WriteString(L"difftool \"veldane\"", L"cmd", L"y"); },
         "[difftool \"Veldane\"]\n\tcmd = x\n\n[difftool \"veldane\"]\ncmd=y\n"},
        {"blank lines inside a rewritten section stay",
         "[a]\n\tx = 1\n\n\t# why\n  \n\tk = old\n\n\n[b]\ny=2\n",
         [](wxIni& i) {
             // The new key z goes right behind the section's last key line, not behind its blank
             // lines, so the two empty lines still part it from [b].
             i.WriteString(L"a", L"k", L"new");
             i.WriteString(L"a", L"z", L"1");
         },
         "[a]\n\tx = 1\n\n\t# why\n  \n\tk = new\nz=1\n\n\n[b]\ny=2\n"},
        {"a key removed between blank lines leaves them", "[a]\nx=1\n\nk=v\n\ny=2\n",
         [](wxIni& i) { i.DelKey(L"a", L"k"); }, "[a]\nx=1\n\n\ny=2\n"},
        {"a header emptied of keys goes, the section's other header stays", "[d]\nk=1\n\n[x]\nx=1\n[d]\nj=2\n",
         [](wxIni& i) { i.DelKey(L"d", L"k"); }, "[x]\nx=1\n[d]\nj=2\n"},
        {"section emptied of keys goes", "[a]\nk=1\n[b]\nb=1\n", [](wxIni& i) { i.DelKey(L"a", L"k"); },
         "[b]\nb=1\n"},
        {"line ends stay, a new key ends as its header", "[a]\r\nk=1\r\n[b]\r\nb=1\r\nd=0\r\n",
         [](wxIni& i) {
             // c is written before d, yet comes out after it: d already has a line and keeps its
             // place, while a new key follows the existing ones. Its \r\n is taken from the header
             // of b.
             i.WriteString(L"b", L"c", L"2");
             i.WriteString(L"b", L"d", L"1");
         },
         "[a]\r\nk=1\r\n[b]\r\nb=1\r\nd=1\r\nc=2\r\n"},
        {"nothing changed", "[a]\n  k = 1 \n", [](wxIni&) {}, "[a]\n  k = 1 \n"},
        // Taking back what was appended: the empty line before it, or the terminator the last line lacked, goes too;
        // sections in git's form were appended by git, which leaves no empty line, so the line before keeps its end.
        {"appended sections taken back", "[a]\nk=v\n\n[n]\nx=1\n\n[m]\ny=2\n",
         [](wxIni& i) {
             // Deleting a section and deleting the one key of a section end the same way. Both
             // headers go, and with them the empty line before each, which leaves the text that
             // stood there before the two sections were added.
             i.DelSection(L"n");
             i.DelKey(L"m", L"y");
         },
         "[a]\nk=v\n"},
        {"appended after a last line without terminator, taken back", "[a]\nk=v\n[n]\nx=1\n\n[m]\ny=\" 2\"\n",
         [](wxIni& i) {
             // No empty line stands between "k=v" and [n], which is how the engine appends to a
             // text whose last line was open. So the \n after "k=v" goes too, while the
             // tab-indented section of the next row leaves it in place.
             i.DelSection(L"n");
             i.DelSection(L"m");
         },
         "[a]\nk=v"},
        {"git's appended section taken away", "[a]\nk=v\n[n]\n\tx = 1\n", [](wxIni& i) { i.DelSection(L"n"); },
         "[a]\nk=v\n"},
        {"blank lines the file ended with come back", "[a]\nk=v\n\n\n[n]\nx=1\n",
         [](wxIni& i) { i.DelSection(L"n"); }, "[a]\nk=v\n\n"},
        {"blank lines the file ended with come back, CRLF", "[a]\r\nk=v\r\n\r\n\n[n]\nx=1\n",
         [](wxIni& i) { i.DelSection(L"n"); }, "[a]\r\nk=v\r\n\r\n"},
        {"a rewritten last section keeps the blank lines it ended with", "[a]\nk=v\n\n",
         [](wxIni& i) { i.WriteString(L"a", L"k", L"w"); }, "[a]\nk=w\n\n"},
        {"a comment in the tail is the user's", "[a]\nk=v\n[n]\n# mine\nx=1\n", [](wxIni& i) { i.DelSection(L"n"); },
         "[a]\nk=v\n"},
        // A value ended by a backslash goes on over the next line: both are one key, rewritten whole.
        {"a wrapped value is one line", "[t]\n\tcmd = /x \\\n\t  --y ; c\n[u]\n\tk = a\\\r\n[b\r\n",
         [](wxIni& i) {
             // Reading the value and writing it back with a bar at its end shows what was joined.
             // "/x " and "\t  --y" become one line in which the tab is written as a blank, giving
             // four blanks, and the comment stays outside the value. In u the joined value is
             // "a[b": a bracket that opens a continued line starts no section. That line ends in
             // \r\n, as the last of the joined lines did.
             i.WriteString(L"t", L"cmd", i.GetString(L"t", L"cmd", L"") + L"|");
             i.WriteString(L"u", L"k", i.GetString(L"u", L"k", L"") + L"|");
         },
         "[t]\n\tcmd = /x    --y| ; c\n[u]\n\tk = a[b|\r\n"},
        {"a key on its header's line", "[a] k = 1 ; c\n\tj = 2\n[b] flag\n[c]\tz = 3\n",
         [](wxIni& i) {
             // A key on the header's line is changed in place, and deleting a key that is not
             // there alters nothing. Section c loses z and then gains y before the text is
             // rewritten, so its header stays: what counts is whether the section has keys at the
             // end. New keys get lines of their own.
             i.WriteString(L"a", L"k", L"9");
             i.DelKey(L"b", L"missing");
             i.WriteString(L"b", L"n", L"1");
             i.DelKey(L"c", L"z");
             i.WriteString(L"c", L"y", L"1");
         },
         "[a] k = 9 ; c\n\tj = 2\n[b] flag\nn=1\n[c]\ny=1\n"},
        {"a changed value keeps the blanks after it", "[a]\n\tk = v  \t\n", [](wxIni& i) { i.WriteString(L"a", L"k", L"w"); },
         "[a]\n\tk = w  \t\n"},
        // A key added after a last line without terminator becomes that line, and taking it away gives the file back.
        {"a key added at an open end", "[a]\r\nk=1", [](wxIni& i) { i.WriteString(L"a", L"z", L"2"); },
         "[a]\r\nk=1\r\nz=2"},
        {"a key taken from an open end", "[a]\r\nk=1\r\nz=2", [](wxIni& i) { i.DelKey(L"a", L"z"); }, "[a]\r\nk=1"},
    };
    for (const RewriteCase& c : cases) {
        wxIni ini;
        // OpenDat returns false for an empty text, so the row that starts from nothing loads a
        // single line end, which holds no section either. Rewrite below still gets the empty text.
        ini.OpenDat(c.before.empty() ? std::string("\n") : c.before);
        c.change(ini);
        // The old text is handed over a second time because the result is built on it. The row's
        // name in the message tells which case failed, as the loop goes on after a failure.
        EXPECT_EQ(ini.Rewrite(c.before), c.after) << c.name;
    }
}

TEST(Ini, FileWrittenWholeAndLinksKept)
{
    vdtest::TempDir dir;
    dir.write("real.ini", "[a]\nk=1\n");
    ::chmod((dir / "real.ini").c_str(), 0640);
    // The file is opened through the link, so a save that simply put a new file at the opened name
    // would replace the link and leave real.ini as it was.
    fs::create_symlink(dir / "real.ini", dir / "link.ini");
    {
        wxIni ini;
        ASSERT_TRUE(ini.Open((dir / "link.ini").wstring(), wxIni::modeReadWrite));
        ini.WriteString(L"a", L"k", L"2");
        ini.Flush();
        EXPECT_EQ(vdtest::readBytes(dir / "real.ini"), "[a]\nk=2\n");
        // Left unflushed on purpose of the check below: the end of the scope has to write it.
        ini.WriteString(L"a", L"k", L"3");
    } // closing writes too
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(vdtest::readBytes(dir / "real.ini"), "[a]\nk=3\n");
    // The mode set above must survive the save; a file newly created under the usual umask of 022
    // would have 0644 instead.
    EXPECT_EQ(vdtest::ModeOf(dir / "real.ini") & 0777, 0640u);
    EXPECT_EQ(vdtest::Tree(dir.path()), (std::vector<std::string>{"link.ini", "real.ini"})); // no leftovers

    {
        wxIni readOnly;
        ASSERT_TRUE(readOnly.Open((dir / "real.ini").wstring(), wxIni::modeReadonly));
        // The call itself is accepted on a read-only object, but nothing may reach the disk when
        // the scope ends.
        readOnly.WriteString(L"a", L"k", L"4");
    }
    EXPECT_EQ(vdtest::readBytes(dir / "real.ini"), "[a]\nk=3\n");

    wxIni missing;
    EXPECT_FALSE(missing.Open((dir / "none.ini").wstring(), wxIni::modeReadWrite));
    // The object whose Open just failed can be opened again. modeCreate accepts a name that does
    // not exist yet, where modeReadWrite refused one.
    EXPECT_TRUE(missing.Open((dir / "made.ini").wstring(), wxIni::modeCreate));
    missing.WriteString(L"n", L"x", L"1");
    missing.Close();
    EXPECT_EQ(vdtest::readBytes(dir / "made.ini"), "[n]\nx=1\n");
}

} // namespace

namespace {

TEST(Ini, StructsRenamesAndLookups)
{
    wxIni ini;
    ini.OpenDat("[a]\nk=1\nj=Two\n[b]\nx=1\ny=two\n[c]\nk=3\n");
    const unsigned char abc[3] = {0x41, 0x42, 0x43};
    ASSERT_TRUE(ini.WriteStruct(L"s", L"v", abc, 3));
    // The bytes are stored as hex digits followed by one check byte, the low eight bits of their
    // sum: 0x41 + 0x42 + 0x43 = 0xC6.
    EXPECT_EQ(ini.GetString(L"s", L"v", L""), L"414243C6");
    unsigned char out[3] = {};
    // The size asked for must match what is stored: three bytes do not fit a request for two.
    EXPECT_FALSE(ini.GetStruct(L"s", L"v", out, 2));
    EXPECT_TRUE(ini.GetStruct(L"s", L"v", out, 3));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 3), "ABC");
    ini.WriteString(L"s", L"v", L"414243C7");
    unsigned char filled[3] = {};
    EXPECT_FALSE(ini.GetStruct(L"s", L"v", filled, 3));
    EXPECT_EQ(filled[2], 0x43); // filled before the check byte is tested
    const unsigned char two[2] = {0x01, 0xff};
    ini.WriteStruct(L"s", L"w", two, 2);
    // 0x01 + 0xff is 0x100, of which the check byte keeps 00.
    EXPECT_EQ(ini.GetString(L"s", L"w", L""), L"01FF00");
    EXPECT_FALSE(ini.WriteStruct(L"s", L"x", nullptr, 2));

    // The keys of a and b have different names, so the comparison rests on the values, 1 and Two
    // against 1 and two, without regard to case. Section c has a single value, 3, and differs.
    EXPECT_TRUE(ini.EqualSections(L"a", L"B"));
    EXPECT_FALSE(ini.EqualSections(L"a", L"c"));
    // The sections are tried in the order of the list and the first one that has the key wins:
    // "missing" is passed over and c answers 3 before a is reached.
    EXPECT_EQ(ini.GetStringEx({L"missing", L"c", L"a"}, L"k", L"d"), L"3");
    EXPECT_EQ(ini.GetStringEx({L"b"}, L"k", L"d"), L"d");
    EXPECT_TRUE(ini.RenameKey(L"a", L"j", L"jay"));
    EXPECT_EQ(ini.GetString(L"a", L"jay", L""), L"Two");
    EXPECT_FALSE(ini.RenameKey(L"a", L"none", L"x"));

    const std::string text = "[a]\nk=1\n[b]\nx=1\n";
    wxIni file;
    file.OpenDat(text);
    // Renaming onto a name already in use replaces that section and does not merge the two: k
    // moves over, the old x is gone and one section remains.
    ASSERT_TRUE(file.RenameSection(L"a", L"b"));
    EXPECT_EQ(file.GetSections(), 1);
    EXPECT_EQ(file.GetString(L"b", L"k", L""), L"1");
    EXPECT_EQ(file.GetString(L"b", L"x", L"gone"), L"gone");
    EXPECT_EQ(file.Rewrite(text), "[b]\nk=1\n");
    EXPECT_FALSE(file.RenameSection(L"zz", L"y"));
}

TEST(Ini, ChangesOnDiskAgainstChangesInMemory)
{
    vdtest::TempDir dir;
    const fs::path path = dir.write("c.ini", "[a]\nk=1\n[b]\nx=1\n");
    wxIni ini;
    ASSERT_TRUE(ini.Open(path.wstring(), wxIni::modeReadWrite));
    ini.WriteString(L"a", L"k", L"memory");
    ASSERT_TRUE(ini.Open(path.wstring(), wxIni::modeReadWrite)); // unchanged on disk: the change stays
    EXPECT_EQ(ini.GetString(L"a", L"k", L""), L"memory");

    // Another program changes the file: Current writes the change into it first, then reads it again.
    dir.write("c.ini", "[a]\nk=1\n[b]\nx=2\n");
    ASSERT_TRUE(ini.Current());
    // The new text is as long as the old one, with x=2 for x=1, so the change on disk has to be
    // noticed by more than the file's size.
    EXPECT_EQ(ini.GetString(L"b", L"x", L""), L"2");
    // Both changes are in the file without a call to Flush: k from memory and x from the disk.
    EXPECT_EQ(vdtest::readBytes(path), "[a]\nk=memory\n[b]\nx=2\n");

    // Open with the name reloads and drops the change.
    ini.WriteString(L"b", L"x", L"dropped");
    // This text has no section b, so neither the dropped value nor the earlier 2 can be found
    // after the reload, and the default comes back.
    dir.write("c.ini", "[a]\nk=other program, longer\n");
    ASSERT_TRUE(ini.Open(path.wstring(), wxIni::modeReadWrite));
    EXPECT_EQ(ini.GetString(L"b", L"x", L"none"), L"none");
}

} // namespace
