// The word-processing readers on zipped documents: one line per paragraph, the unpack folder's name, and what
// counts as a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/DocumentFixtures.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "table/OODocumentProcessor.h"

namespace {

using vdtest::WordRun;

// Builds small zipped documents, has COODocumentProcessor write their text to a file and compares
// that file byte for byte. One helper makes and reads the word-processing form, another the
// open-document form; they share a signature so that one table runner can drive either. Every test
// points TMPDIR into its own folder before the first read, because the archive is unpacked below
// it. The last two tests list that folder afterwards to see what a successful or failed read
// leaves behind.
struct Read {
    // The text is taken whether or not the reader succeeded, so this has to be checked along with
    // it.
    bool ok;
    std::string text;
};

// The unnamed last parameter is ignored; it is there so that the function fits the pointer type
// ExpectLines takes, which Odt needs for its tag.
Read Docx(const vdtest::TempDir& dir, const std::vector<std::string>& paragraphs, const char* = nullptr)
{
    const std::filesystem::path docx = dir / "in.docx";
    EXPECT_TRUE(vdtest::MakeDocx(docx, vdtest::WordBodyXml(paragraphs)));
    const std::filesystem::path out = dir / "out.txt";
    // Several cases run in one folder, so the previous case's result is removed first; otherwise a
    // reader that wrote nothing could pass on old text.
    std::filesystem::remove(out);
    COODocumentProcessor reader;
    const bool ok = reader.GetTextFromDocxFile(docx.string(), "word/document.xml", out.string());
    return {ok, vdtest::readBytes(out)};
}

// Each paragraph string is placed in the XML unescaped, so a case can carry child elements but has
// to write & and < as entities. The tag picks the element around it: "p" gives text:p, "h" gives
// the heading element text:h.
Read Odt(const vdtest::TempDir& dir, const std::vector<std::string>& paragraphs, const char* tag = "p")
{
    const std::filesystem::path odt = dir / "in.odt";
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") +
                      vdtest::kOdfNamespaces +
                      " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\"><office:body><office:text>";
    for (const std::string& p : paragraphs)
        xml += std::string("<text:") + tag + ">" + p + "</text:" + tag + ">";
    xml += "</office:text></office:body></office:document-content>";
    // The mimetype entry is listed ahead of the content, the place the OpenDocument package format
    // gives it.
    EXPECT_TRUE(vdtest::MakeZip(odt, {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", xml}}));
    const std::filesystem::path out = dir / "out.txt";
    std::filesystem::remove(out);
    COODocumentProcessor reader;
    const bool ok = reader.GetTextFromOOFileNew(odt.string(), "content.xml", out.string());
    return {ok, vdtest::readBytes(out)};
}

struct Case {
    const char* name;
    // Inner XML, one string per paragraph; an empty string makes a paragraph without any run.
    std::vector<std::string> paragraphs;
    // The whole expected file, line ends included, so a missing or extra empty line shows up as a
    // difference.
    std::string text;
};

// Each case's document, made and read by the given reader, gives the case's text.
void ExpectLines(const vdtest::TempDir& dir, const std::vector<Case>& cases,
                 Read (*read)(const vdtest::TempDir&, const std::vector<std::string>&, const char*))
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Default arguments do not apply through a function pointer, so the tag must be passed
        // even though Docx ignores it.
        const Read r = read(dir, c.paragraphs, "p");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.text, c.text);
    }
}

TEST(WordDocumentReader, EachParagraphGivesItsLineAsTheDocumentHoldsIt)
{
    vdtest::TempDir dir;
    // Has to be set before a reader runs, as the unpack folder is placed below it. Being declared
    // after dir, it is also destroyed before dir.
    vdtest::ScopedEnv tmp("TMPDIR", (dir / "").string());
    // Empty and invisible paragraphs differ: a, an empty paragraph and b give "a\n\nb\n", but a
    // followed by a tab-only and a break-only paragraph gives just "a\n". A picture stands for one
    // blank, so its line is " \n".
    ExpectLines(dir, {
        {"plain runs join without separator", {WordRun("one ") + WordRun("two"), WordRun("three")}, "one two\nthree\n"},
        {"a run of a lone space keeps it", {WordRun("a") + WordRun(" ") + WordRun("b")}, "a b\n"},
        {"a paragraph without runs is an empty line", {WordRun("a"), "", WordRun("b")}, "a\n\nb\n"},
        {"runs of only a tab or a break give no line", {WordRun("a"), "<w:r><w:tab/></w:r>", "<w:r><w:br/></w:r>"},
         "a\n"},
        {"a picture alone is one blank", {"<w:r><w:drawing><wp:inline xmlns:wp=\"urn:x\"/></w:drawing></w:r>"}, " \n"},
        {"deleted text is left out, inserted text kept",
         {"<w:del><w:r><w:delText>gone</w:delText></w:r></w:del><w:ins><w:r><w:t>new</w:t></w:r></w:ins>" +
          WordRun(" kept")},
         "new kept\n"},
        {"field instructions add nothing", {"<w:r><w:instrText>PAGE</w:instrText></w:r>" + WordRun("7")}, "7\n"},
        {"entities and UTF-8 come through", {WordRun("a &amp; b &lt;c&gt; \xC3\xA9\xE2\x98\x83")},
         "a & b <c> \xC3\xA9\xE2\x98\x83\n"},
        {"no paragraph at all gives one line end", {}, "\n"},
    }, &Docx);
    // A table's cells come one paragraph per line in row order.
    const std::filesystem::path docx = dir / "table.docx";
    const std::string body = vdtest::WordBodyXml({WordRun("before")});
    // Two rows of unequal length, two cells and then one, so the expected a1, b1, a2 can only come
    // from going row by row.
    const std::string cells = "<w:tbl><w:tr><w:tc><w:p>" + WordRun("a1") + "</w:p></w:tc><w:tc><w:p>" + WordRun("b1") +
                              "</w:p></w:tc></w:tr><w:tr><w:tc><w:p>" + WordRun("a2") + "</w:p></w:tc></w:tr></w:tbl>";
    std::string withTable = body;
    // The table goes in front of the section properties, which close the body, and so after the
    // "before" paragraph. The marker must be present: find would otherwise give npos, and insert
    // throws for a position past the end.
    withTable.insert(withTable.find("<w:sectPr>"), cells);
    ASSERT_TRUE(vdtest::MakeDocx(docx, withTable));
    COODocumentProcessor reader;
    ASSERT_TRUE(reader.GetTextFromDocxFile(docx.string(), "word/document.xml", (dir / "t.txt").string()));
    EXPECT_EQ(vdtest::readBytes(dir / "t.txt"), "before\na1\nb1\na2\n");
}

TEST(WordDocumentReader, OpenDocumentParagraphsAndHeadingsAreLines)
{
    vdtest::TempDir dir;
    vdtest::ScopedEnv tmp("TMPDIR", (dir / "").string());
    // The nested note paragraph is counted twice: its text is joined to the outer one as
    // "mainnote", and then it is met as a paragraph of its own and gives "note".
    ExpectLines(dir, {
        {"spans and links join", {"a<text:span>b</text:span><text:a>c</text:a>"}, "abc\n"},
        {"an empty paragraph is an empty line", {"x", "", "y"}, "x\n\ny\n"},
        {"extra spaces and tabs add nothing", {"a<text:s text:c=\"3\"/>b<text:tab/>c"}, "abc\n"},
        {"an image alone is one blank", {"<draw:frame><draw:image/></draw:frame>"}, " \n"},
        {"a note's paragraph adds to its holder and stands as its own line",
         {"main<text:note><text:note-body><text:p>note</text:p></text:note-body></text:note>"}, "mainnote\nnote\n"},
    }, &Odt);
    // Called directly because ExpectLines always passes "p".
    const Read headings = Odt(dir, {"Title", "Part"}, "h");
    EXPECT_TRUE(headings.ok);
    EXPECT_EQ(headings.text, "Title\nPart\n");
    // Unlike a word-processing body, an open-document text without any paragraph is a failure.
    const Read none = Odt(dir, {});
    EXPECT_FALSE(none.ok);
    // Odt removed any earlier result before reading, so the file's absence shows that the failed
    // read left none.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
}

TEST(WordDocumentReader, TheUnpackFolderIsNumberedPastTakenNamesAndRemovedAfterwards)
{
    vdtest::TempDir dir;
    // A folder of its own below dir, so that results and source documents kept in dir do not
    // appear when it is listed.
    const std::string temp = (dir / "tmp").string();
    std::filesystem::create_directories(temp);
    vdtest::ScopedEnv tmp("TMPDIR", temp);
    EXPECT_EQ(COODocumentProcessor::UnpackFolderFor("/home/u/Report.docx"), wxString(temp + "/Report.docx"));
    // From here the plain name is taken by a folder and number 1 by a regular file, which makes 2
    // the first free number.
    std::filesystem::create_directories(temp + "/Report.docx");
    vdtest::WriteText(temp + "/Report1.docx", "a file takes the name as well");
    EXPECT_EQ(COODocumentProcessor::UnpackFolderFor("/home/u/Report.docx"), wxString(temp + "/Report2.docx"));
    // A number ending the name is where the counting starts.
    std::filesystem::create_directories(temp + "/Part7.odt");
    // The trailing 7 is counted up to 8; it is not kept with a further digit appended, which would
    // give Part71.
    EXPECT_EQ(COODocumentProcessor::UnpackFolderFor("/x/Part7.odt"), wxString(temp + "/Part8.odt"));
    // A document in the temporary folder itself does not unpack over itself.
    const std::filesystem::path inTemp = std::filesystem::path(temp) / "Name.docx";
    ASSERT_TRUE(vdtest::MakeDocx(inTemp, vdtest::WordBodyXml({WordRun("here")})));
    EXPECT_EQ(COODocumentProcessor::UnpackFolderFor(inTemp.string()), wxString(temp + "/Name1.docx"));
    COODocumentProcessor reader;
    // The result is written beside the temporary folder, not into it, so it does not disturb the
    // listing below.
    ASSERT_TRUE(reader.GetTextFromDocxFile(inTemp.string(), "word/document.xml", (dir / "o.txt").string()));
    EXPECT_EQ(vdtest::readBytes(dir / "o.txt"), "here\n");
    // Only what the test made is left: the reader's folder went with the reading.
    EXPECT_EQ(vdtest::Tree(temp), (std::vector<std::string>{"Name.docx", "Part7.odt", "Report.docx", "Report1.docx"}));
}

TEST(WordDocumentReader, BrokenDocumentsFailAndLeaveNoFolder)
{
    vdtest::TempDir dir;
    const std::string temp = (dir / "tmp").string();
    std::filesystem::create_directories(temp);
    vdtest::ScopedEnv tmp("TMPDIR", temp);
    dir.write("readme.txt", "x");
    // A sound archive that lacks the requested part, which separates this failure from that of a
    // file that is no archive.
    ASSERT_TRUE(vdtest::RunZip(dir.path(), dir / "nobody.docx", {"readme.txt"}));
    // The XML stops with three elements still open.
    ASSERT_TRUE(vdtest::MakeDocx(dir / "badxml.docx", "<w:document><w:body><w:p>"));
    ASSERT_TRUE(vdtest::MakeDocx(dir / "good.docx", vdtest::WordBodyXml({WordRun("fine")})));
    // Begins with the four signature bytes of a zip entry, so a check of the first bytes alone
    // would take it for an archive.
    dir.write("garbage.docx", std::string("PK\x03\x04", 4) + "not really an archive");
    struct Case {
        const char* name;
        std::string document, part, result;
    };
    // The last row pairs a good document with a result path whose folders do not exist, so its
    // failure can come from the output side only.
    const Case cases[] = {
        {"missing part", (dir / "nobody.docx").string(), "word/document.xml", (dir / "o.txt").string()},
        {"broken XML", (dir / "badxml.docx").string(), "word/document.xml", (dir / "o.txt").string()},
        {"not an archive", (dir / "garbage.docx").string(), "word/document.xml", (dir / "o.txt").string()},
        {"missing document", (dir / "none.docx").string(), "word/document.xml", (dir / "o.txt").string()},
        {"empty part name", (dir / "badxml.docx").string(), "", (dir / "o.txt").string()},
        {"result cannot be opened", (dir / "good.docx").string(), "word/document.xml", (dir / "no/such/o.txt").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COODocumentProcessor reader;
        EXPECT_FALSE(reader.GetTextFromDocxFile(c.document, c.part, c.result));
        EXPECT_FALSE(std::filesystem::exists(dir / "o.txt"));
        // Checked after each case, so a folder left behind is reported under the case that left
        // it.
        EXPECT_TRUE(vdtest::Tree(temp).empty());
    }
}

} // namespace
