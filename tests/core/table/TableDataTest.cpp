// One side's table: delimited text loaded into rows and cells (encodings, terminators, quotes, comments, limits),
// its file found by the program's own name converter, written back byte for byte, and its row, column and cell
// edits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/strconv.h>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"
#include "support/TempDir.h"
#include "table/TableData.h"

namespace {

using korta::RowColDataA;
using korta::TableData;

struct Loaded {
    TableData table;
    int result = 0;
    korta::stLoadTableParams params;
};

Loaded Load(const std::string& bytes, wchar_t delimiter = 0, int firstRowMode = 0, wchar_t quote = 0,
            wchar_t comment = 0, unsigned codePage = 0)
{
    Loaded l;
    l.params.wsOriginalName = L"side.csv";
    l.params.wcDelimiterSymbol = delimiter;
    l.params.iFirstRowMode = firstRowMode;
    l.params.wcQuoteSymbol = quote;
    l.params.wcCommentSymbol = comment;
    l.params.uiCodePage = codePage;
    l.result = l.table.LoadTableDataFromBytes(bytes, l.params);
    return l;
}

// Every line's cells, "|" between cells and "/" between rows, the header row first when there is one.
std::string Cells(const TableData& t)
{
    std::string out;
    for (int r = t.HasHeaderRow() ? 0 : 1; r <= t.GetRowCount(); ++r) {
        if (!out.empty())
            out += "/";
        const korta::TableRow* row = t.GetRow(r);
        for (int c = 0; c < row->CellsCount(); ++c) {
            std::string cell;
            EXPECT_TRUE(t.GetCellTextA(r, c, cell));
            out += (c ? "|" : "") + cell;
        }
    }
    return out;
}

std::string Saved(const TableData& t)
{
    std::string out;
    EXPECT_TRUE(t.SaveToBytes(out));
    return out;
}

TEST(TableLoad, DelimitedTextLoadsIntoCellsAndSavesBackByteForByte)
{
    struct Case {
        const char* name;
        std::string bytes;
        wchar_t delimiter, quote, comment;
        std::string cells;
        int columns;
    };
    const std::string longCell(70000, 'x');
    const Case cases[] = {
        {"trailing delimiter and CR LF", "a,b,\r\n", 0, 0, 0, "a|b|", 3},
        {"empty line is one empty cell", "a\n\nb\n", L',', 0, 0, "a//b", 1},
        {"a file that is just CR LF", "\r\n", L',', 0, 0, "", 1},
        {"no final terminator", "a;b\nc;d", 0, 0, 0, "a|b/c|d", 2},
        {"each row keeps its own terminator", "x\ry\r\nz\n", L',', 0, 0, "x/y/z", 1},
        {"semicolons win over commas of equal count", "a;b,c;d,e;f,g\n", 0, 0, 0, "a|b,c|d,e|f,g", 4},
        {"tabs", "a\tb\n1\t2\n", 0, 0, 0, "a|b/1|2", 2},
        {"ragged rows: the widest line counts", "a,b,c\n1\n1,2\n", 0, 0, 0, "a|b|c/1/1|2", 3},
        {"quoting off: a separator inside quotes cuts", "\"a,b\",c\n", L',', 0, 0, "\"a|b\"|c", 3},
        {"quoted separator stays in the cell", "\"a,b\",c\n", L',', L'"', 0, "\"a,b\"|c", 2},
        {"doubled quotes switch twice", "\"a\"\"b,c\",d\n", L',', L'"', 0, "\"a\"\"b,c\"|d", 2},
        {"a line break inside quotes stays in the cell", "\"a\nb\",c\n", L',', L'"', 0, "\"a\nb\"|c", 2},
        {"CR LF inside quotes in a CR LF file", "id,text\r\n1,\"two\r\nlines\",y\r\n2,b,c\r\n", L',', L'"', 0,
         "id|text/1|\"two\r\nlines\"|y/2|b|c", 3},
        {"doubled quotes and a separator over two lines", "k,\"say \"\"hi,\r\nthere\"\"\"\r\nz,w\r\n", L',', L'"', 0,
         "k|\"say \"\"hi,\r\nthere\"\"\"/z|w", 2},
        {"a quote inside a plain cell is a character", "12\" pipe,3\n6\" pipe,4\n", L',', L'"', 0,
         "12\" pipe|3/6\" pipe|4", 2},
        {"text after a closing quote stays in its cell", "\"ab\"c,d\n", L',', L'"', 0, "\"ab\"c|d", 2},
        {"quotes left open at the end: lines are rows", "a,\"b\nc,d\n", L',', L'"', 0, "a|\"b/c|d", 2},
        {"comment keeps the rest of the line in its cell", "a,b#c,d\n", L',', 0, L'#', "a|b#c,d", 2},
        {"a comment inside quotes still keeps the rest of the line", "\"a#b\",c\nd,e\n", L',', L'"', L'#',
         "\"a#b\",c/d|e", 2},
        {"separators on both sides of every 16-byte step", std::string(15, 'a') + "," + std::string(15, 'b') + ",," +
         std::string(14, 'c') + ",d,e,f,g,h,i,j,k,l,m,n,\n", L',', 0, 0,
         std::string(15, 'a') + "|" + std::string(15, 'b') + "||" + std::string(14, 'c') + "|d|e|f|g|h|i|j|k|l|m|n|",
         16},
        {"a two-byte separator with quotes", "a\xC2\xA7\"b\xC2\xA7" "c\"\xC2\xA7" "d\n", L'\u00A7', L'"', 0,
         "a|\"b\xC2\xA7" "c\"|d", 3},
        {"byte order mark dropped and kept", "\xEF\xBB\xBFid,v\n1,2\n", 0, 0, 0, "id|v/1|2", 2},
        {"UTF-8 cells", "n\xC3\xA4me,\xE2\x82\xAC\n", 0, 0, 0, "n\xC3\xA4me|\xE2\x82\xAC", 2},
        {"a cell of 60,000 bytes", std::string(60000, 'y') + ",z\n", 0, 0, 0, std::string(60000, 'y') + "|z", 2},
    };
    for (const Case& c : cases) {
        Loaded l = Load(c.bytes, c.delimiter, 0, c.quote, c.comment);
        ASSERT_EQ(l.result, korta::kLoadOk) << c.name;
        EXPECT_EQ(Cells(l.table), c.cells) << c.name;
        EXPECT_EQ(l.table.GetColumnCount(), c.columns) << c.name;
        EXPECT_EQ(Saved(l.table), c.bytes) << c.name << ": the round trip changed the bytes";
    }
}

// A start-up compare reads its files while the toolkit's start installs a file-name converter of its own (here one
// of an 8-bit encoding, which spells a name's letters in other bytes and has none for a byte that is not UTF-8):
// the file is found by the program's own converter all the same; what is no readable file stays unread.
TEST(TableLoad, AFileIsFoundByTheProgramsOwnNameConverter)
{
    vdtest::TempDir dir;
    const struct {
        const char* name;
        std::string bytes; // the name's bytes in the folder; empty: as made below
        int result;
    } cases[] = {
        {"a name in UTF-8", "\xc3\xa9t\xc3\xa9-\xe5\x90\x8d.csv", korta::kLoadOk},
        {"a name that is not UTF-8", "bad-\xff\xfe.csv", korta::kLoadOk},
        {"a folder", "folder", korta::kLoadNoFile},
        {"no such file", "missing.csv", korta::kLoadNoFile},
    };
    std::filesystem::create_directory(dir / "folder");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.result == korta::kLoadOk)
            dir.write(c.bytes, "id,name\n1,\xc3\xa9t\xc3\xa9\n");
        const std::wstring path = korta_util::NativeToPath((dir / c.bytes).string()).ToStdWstring();
        wxMBConv* const installed = wxConvFileName;
        wxConvBrokenFileNames toolkits("ISO-8859-1");
        wxConvFileName = &toolkits;
        CTextFile file(nullptr, 0, 1, path.c_str(), 1);
        korta::stLoadTableParams p;
        p.wsOriginalName = p.wsRealName = path;
        TableData table;
        const int result = table.LoadTableDataFromFile(&file, p);
        wxConvFileName = installed;
        ASSERT_EQ(result, c.result);
        if (c.result != korta::kLoadOk)
            continue;
        ASSERT_EQ(table.GetRowCount(), 2);
        std::string cell;
        ASSERT_TRUE(table.GetCellTextA(2, 1, cell));
        EXPECT_EQ(cell, "\xc3\xa9t\xc3\xa9");
    }
}

TEST(TableLoad, QuotesOpenPastTheLongestRowLeaveEachLineARow)
{
    // Quotes that would make a row longer than a row can be were no cell's: every line is a row of its own, none
    // of them too long, and the bytes come back.
    std::string bytes = "\"a\n", cells = "\"a";
    for (int i = 0; i < 40; ++i) {
        bytes.append(2000, 'x').append("\n");
        cells += "/" + std::string(2000, 'x');
    }
    bytes += "b\",c\nd,e\n";
    cells += "/b\"|c/d|e";
    Loaded l = Load(bytes, L',', 0, L'"');
    ASSERT_EQ(l.result, korta::kLoadOk);
    EXPECT_EQ(l.table.GetRowCount(), 43);
    EXPECT_EQ(Cells(l.table), cells);
    EXPECT_EQ(Saved(l.table), bytes);
}

TEST(TableLoad, OtherEncodingsLoadAsUtf8AndSaveInTheirOwn)
{
    struct Case {
        const char* name;
        std::string bytes;
        unsigned codePage; // 0: found from the bytes
        unsigned expected;
        std::string saved = {}; // empty: the bytes read
    };
    const Case cases[] = {
        {"UTF-16LE with its mark", std::string("\xFF\xFE" "a\0,\0\xE4\0\n\0", 10), 0, ENC_UTF16LE},
        {"UTF-16BE with its mark", std::string("\xFE\xFF\0a\0,\0\xE4\0\n", 10), 0, ENC_UTF16BE},
        // Told as the text compare tells it, and written back without a mark as it came.
        {"UTF-16LE without a mark", std::string("a\0,\0\xE4\0\n\0", 8), 0, ENC_UTF16LE},
        {"UTF-16BE without a mark", std::string("\0a\0,\0\xE4\0\n", 8), 0, ENC_UTF16BE},
        {"UTF-16LE given, without a mark", std::string("a\0,\0\xE4\0\n\0", 8), ENC_UTF16LE, ENC_UTF16LE},
        // Only the leading mark goes: U+FEFF and U+FFFE inside a cell are its text and come back.
        {"UTF-16LE with U+FEFF and U+FFFE in a cell", std::string("\xFF\xFE" "a\0,\0\xE4\0\xFF\xFE\xFE\xFF\n\0", 14), 0,
         ENC_UTF16LE},
        {"UTF-16BE with U+FEFF in a cell", std::string("\xFE\xFF\0a\0,\0\xE4\xFE\xFF\0\n", 12), 0, ENC_UTF16BE},
        {"UTF-16LE given, a U+FEFF starting the text", std::string("\xFF\xFE\xFF\xFE" "a\0,\0\xE4\0\n\0", 12),
         ENC_UTF16LE, ENC_UTF16LE},
        {"CP1252 found from bytes that are not UTF-8", "a,\xE4\x80\n", 0, ENC_WIN_1252},
        {"CP1252 given", "a,\xE4\n", ENC_WIN_1252, ENC_WIN_1252},
        // A code page that carries a mark keeps it on save, as it came; one without stays without.
        {"UTF-32LE given, with its mark", std::string("\xFF\xFE\0\0" "a\0\0\0,\0\0\0\xE4\0\0\0\n\0\0\0", 20),
         ENC_UTF32LE, ENC_UTF32LE},
        {"UTF-32LE given, without a mark", std::string("a\0\0\0,\0\0\0\xE4\0\0\0\n\0\0\0", 16), ENC_UTF32LE,
         ENC_UTF32LE},
        {"GB18030 given, with its mark", "\x84\x31\x95\x33" "a,\x81\x30\x8A\x31\n", ENC_GB18030, ENC_GB18030},
    };
    for (const Case& c : cases) {
        Loaded l = Load(c.bytes, 0, 0, 0, 0, c.codePage);
        ASSERT_EQ(l.result, korta::kLoadOk) << c.name;
        EXPECT_EQ(l.params.uiCodePage, c.expected) << c.name;
        std::string cell;
        ASSERT_TRUE(l.table.GetCellTextA(1, 1, cell)) << c.name;
        EXPECT_EQ(cell.substr(0, 2), "\xC3\xA4") << c.name << ": the cell is held as UTF-8";
        EXPECT_EQ(Saved(l.table), c.saved.empty() ? c.bytes : c.saved) << c.name;
    }
}

TEST(TableLoad, BadInputGivesItsErrorAndAnOddUtf16FileLeavesTheTableAsItWas)
{
    Loaded l = Load("a,b\n");
    ASSERT_EQ(l.result, korta::kLoadOk);
    korta::stLoadTableParams p;
    p.wsOriginalName = L"odd.csv";
    EXPECT_EQ(l.table.LoadTableDataFromBytes(std::string("\xFF\xFE" "a\0b", 5), p), korta::kLoadOddUtf16);
    EXPECT_EQ(Cells(l.table), "a|b");

    EXPECT_EQ(Load("only spaces here\n").result, korta::kLoadNoDelimiter);
    Loaded tooLong = Load("a,b\n" + std::string(70000, 'x') + "\nc,d\n");
    EXPECT_EQ(tooLong.result, korta::kLoadLineTooLong);
    EXPECT_EQ(tooLong.params.iLongLine, 2);
    EXPECT_STRNE(TableData::LoadErrorText(korta::kLoadLineTooLong), "");
    korta::stLoadTableParams unnamed;
    EXPECT_EQ(TableData().LoadTableDataFromBytes("a,b\n", unnamed), korta::kLoadNoFile);
    EXPECT_EQ(Load("a,\xE4\n", 0, 0, 0, 0, ENC_UTF8).result, korta::kLoadOk)
        << "bytes that are not UTF-8 in a given UTF-8 file are taken as they are";
}

TEST(TableLoad, HeaderModeTakesTheFirstLineAsRowZero)
{
    Loaded one = Load("id,name\n", 0, 1);
    ASSERT_EQ(one.result, korta::kLoadOk);
    EXPECT_EQ(one.table.GetRowCount(), 0);
    EXPECT_EQ(one.table.GetColumnCount(), 2);
    RowColDataA column;
    ASSERT_TRUE(one.table.GetColumnA(CELLCOORD{1, 0, true}, column));
    EXPECT_EQ(column.cellList_, (std::vector<std::string>{"name"})) << "the column reads see the header row";

    Loaded two = Load("id,name\n1,a\n", 0, 1);
    EXPECT_EQ(two.table.GetRowCount(), 1);
    EXPECT_EQ(two.table.GetRow(0)->ucDiff, 2);
    EXPECT_EQ(Saved(two.table), "id,name\n1,a\n");
    // A text without a line still has its header row: one empty cell, and no data rows.
    for (const std::string bytes : {"", "\xEF\xBB\xBF"}) {
        Loaded none = Load(bytes, L'z', 1, L'"', L'#');
        ASSERT_EQ(none.result, korta::kLoadOk);
        EXPECT_EQ(none.table.GetRowCount(), 0);
        ASSERT_NE(none.table.GetRow(0), nullptr) << "no row 0 in header mode";
        EXPECT_EQ(none.table.GetRow(0)->CellsCount(), 1);
        EXPECT_EQ(Saved(none.table), bytes);
    }
    // Without a header row, element 0 is an empty placeholder.
    Loaded plain = Load("id,name\n1,a\n");
    EXPECT_EQ(plain.table.GetRowCount(), 2);
    EXPECT_TRUE(plain.table.GetRow(0)->cells.empty());
}

TEST(TableLoad, RowAndColumnTextsLeaveOutIgnoredCells)
{
    Loaded l = Load("a,bx,c\r\nd,e,f\r\n");
    ASSERT_EQ(l.result, korta::kLoadOk);
    std::string text;
    RowColDataA cells;
    ASSERT_TRUE(l.table.GetRowTextA(CELLCOORD{0, 1, true}, &text, -1, -1, &cells, false, nullptr, nullptr, false));
    EXPECT_EQ(text, "a,bx,c\r\n") << "a plain whole-row request is the line with its terminator";
    korta::TableIgnoreItems skip{{2, true}};
    korta::stIgnoreCellData x;
    x.psData = "x";
    ASSERT_TRUE(l.table.GetRowTextA(CELLCOORD{0, 1, true}, &text, 0, -1, nullptr, false, &skip, &x, false));
    EXPECT_EQ(text, "a");
    EXPECT_EQ(skip.count(0) + skip.count(1), 2u) << "every visited cell gets an entry";
    ASSERT_TRUE(l.table.GetColumnTextA(CELLCOORD{1, 0, true}, &text, -1, -1, nullptr, false, nullptr, nullptr, true));
    EXPECT_EQ(text, "bx,e,");
    EXPECT_FALSE(l.table.GetColumnTextA(CELLCOORD{3, 0, true}, &text, -1, -1, nullptr, false, nullptr, nullptr, false));
}

TEST(TableEdits, RowsColumnsAndCellsKeepTextOffsetsAndTerminators)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::function<void(TableData&)> edit;
        std::string saved;
    };
    const Case cases[] = {
        {"append a column to CR LF rows", "a,b\r\nc,d\r\n",
         [](TableData& t) { t.AppendColumn(RowColDataA{{"x", "y"}, false}); }, "a,b,x\r\nc,d,y\r\n"},
        {"remove the last column", "a,b\n",
         [](TableData& t) { t.RemoveColumn(CELLCOORD{1, 0, true}, false); }, "a\n"},
        {"remove the only column keeps the terminator", "a\nb\n",
         [](TableData& t) { t.RemoveColumn(CELLCOORD{0, 0, true}, false); }, "\n\n"},
        // A short row's cell still stands in its column; an empty one is no reason to lengthen the row.
        {"insert a column into short rows", "a,b,c\nd\ne,f\ng\n",
         [](TableData& t) { t.InsertColumn(CELLCOORD{2, 0, true}, RowColDataA{{"x", "y", "z", ""}, false}); },
         "a,b,x,c\nd,,y\ne,f,z\ng\n"},
        {"a table left without columns takes one again", "a\nb",
         [](TableData& t) {
             t.RemoveColumn(CELLCOORD{0, 0, true}, false);
             t.AppendColumn(RowColDataA{{"x", ""}, false});
         },
         "x\n"},
        {"replace a cell of the last column before CR LF", "a,b\r\n",
         [](TableData& t) { t.ReplaceCell(CELLCOORD{1, 1, true}, "zz", 1); }, "a,zz\r\n"},
        {"replace a cell keeps the delimiter after it", "a,b\r\n",
         [](TableData& t) { t.ReplaceCell(CELLCOORD{0, 1, true}, "", 1); }, ",b\r\n"},
        {"a raw line ending in a delimiter gets no empty last cell; columns without a counterpart are padded",
         "a,b\n", [](TableData& t) { t.InsertRowToTable(1, true, "x,", ","); }, ",x\na,b\n"},
        {"a raw line keeps its own terminator", "a,b\n",
         [](TableData& t) { t.InsertRowToTable(2, true, "x;y\r\n", ";"); }, "a,b\nx,y\r\n"},
        {"insert beyond the rows changes nothing", "a\n",
         [](TableData& t) { t.InsertRow(CELLCOORD{0, 5, true}, RowColDataA{{"x"}, true}); }, "a\n"},
        {"insert with a negative row appends", "a\n",
         [](TableData& t) { t.InsertRow(CELLCOORD{0, -1, true}, RowColDataA{{"x"}, true}); }, "a\nx\n"},
        {"remove a middle row", "a\nb\nc\n", [](TableData& t) { t.RemoveRow(CELLCOORD{0, 2, true}, false); },
         "a\nc\n"},
        {"replace a row keeps its terminator", "a,b\r\nc,d\n",
         [](TableData& t) { t.ReplaceRow(CELLCOORD{0, 1, true}, RowColDataA{{"x", "y"}, true}); }, "x,y\r\nc,d\n"},
        {"a committed edit becomes the row's text", "a,b\n",
         [](TableData& t) {
             korta::stSetGetEditedData e;
             e.index = 1;
             e.btEdited = 1;
             e.pStr = "q,r\n";
             t.SetEditedRow(e);
             t.SaveAndValidateChanges();
         },
         "q,r\n"},
    };
    for (const Case& c : cases) {
        Loaded l = Load(c.bytes, L',');
        ASSERT_EQ(l.result, korta::kLoadOk) << c.name;
        c.edit(l.table);
        EXPECT_EQ(Saved(l.table), c.saved) << c.name;
    }
}

TEST(TableEdits, HeaderRowsAndPendingEdits)
{
    Loaded l = Load("h\n1\n", L',', 1);
    l.table.InsertRow(CELLCOORD{0, 1, true}, RowColDataA{{"0"}, true});
    EXPECT_EQ(Saved(l.table), "h\n0\n1\n") << "row 1 is the first data row, after the header";
    korta::stSetGetEditedData e;
    e.index = 1;
    e.btEdited = 1;
    e.pStr = "zero\n";
    l.table.SetEditedRow(e);
    std::string cell;
    ASSERT_TRUE(l.table.GetCellTextA(1, 0, cell));
    EXPECT_EQ(cell, "zero") << "reads see the pending edit";
    EXPECT_TRUE(l.table.GetRow(1)->HasEdit());
    l.table.SaveAndValidateChanges();
    EXPECT_FALSE(l.table.GetRow(1)->HasEdit());
    EXPECT_EQ(l.table.GetRow(1)->text.View(), "zero\n");
}

// A pending edit is read in place of a loaded row's text, which stays as it was until the edit is taken; copies of
// the table carry it, and a table copied over another takes the other's rows as they are, edit or none.
TEST(TableEdits, APendingEditLeavesTheRowsTextAndTravelsWithCopies)
{
    Loaded l = Load("a,b\nc,d\n", L',');
    ASSERT_EQ(l.result, korta::kLoadOk);
    korta::stSetGetEditedData e;
    e.index = 2;
    e.btEdited = 1;
    e.pStr = "x,y\n";
    l.table.SetEditedRow(e);
    const auto pending = [](const TableData& t, const char* current, const char* text) {
        const korta::TableRow* row = t.GetRow(2);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->HasEdit());
        EXPECT_EQ(row->Current(), current);
        EXPECT_EQ(row->text.View(), text);
    };
    pending(l.table, "x,y\n", "c,d\n");
    std::string cell;
    ASSERT_TRUE(l.table.GetCellTextA(2, 1, cell));
    EXPECT_EQ(cell, "y");
    TableData copy = l.table;
    l.table.SaveAndValidateChanges();
    EXPECT_FALSE(l.table.GetRow(2)->HasEdit());
    EXPECT_EQ(l.table.GetRow(2)->text.View(), "x,y\n");
    pending(copy, "x,y\n", "c,d\n");
    e.pStr = "p,q\n";
    copy.SetEditedRow(e);
    pending(copy, "p,q\n", "c,d\n");
    copy = l.table;
    EXPECT_FALSE(copy.GetRow(2)->HasEdit()) << "the row copied over the edited one has no edit";
    EXPECT_EQ(Cells(copy), "a|b/x|y");
    TableData fresh = Load("a,b\nc,d\n", L',').table;
    copy.SetEditedRow(e);
    copy = fresh;
    EXPECT_FALSE(copy.GetRow(2)->HasEdit());
    EXPECT_EQ(Cells(copy), "a|b/c|d");
}

// Loaded rows show stretches of the text they were loaded from; edits give a row a text of its own. A copy of the
// table must keep reading its own rows when the original drops its text or is edited, and edit marks travel with
// the cells.
TEST(TableEdits, ACopyKeepsItsRowsWhenTheOriginalChanges)
{
    Loaded l = Load("a,b,c\r\nd,e,f\r\ng,h,i\r\n", L',');
    ASSERT_EQ(l.result, korta::kLoadOk);
    ASSERT_TRUE(l.table.ReplaceCell(CELLCOORD{1, 2, true}, "E", 1));
    TableData copy = l.table;
    ASSERT_TRUE(l.table.ReplaceCell(CELLCOORD{0, 1, true}, "A", 1));
    l.table.RemoveRow(CELLCOORD{0, 3, true}, false);
    EXPECT_EQ(Cells(l.table), "A|b|c/d|E|f");
    EXPECT_EQ(Cells(copy), "a|b|c/d|E|f/g|h|i") << "the copy is the table as it was copied";
    EXPECT_TRUE(copy.GetRow(2)->cells.Edited(1)) << "the mark of the edited cell was copied";
    EXPECT_FALSE(copy.GetRow(2)->cells.Edited(0));
    EXPECT_FALSE(copy.GetRow(1)->cells.Edited(0)) << "an edit after the copy leaves the copy's marks alone";
    EXPECT_EQ(Saved(copy), "a,b,c\r\nd,E,f\r\ng,h,i\r\n");
    // The original reads another text: the copy's rows still show theirs.
    l.table = Load("x;y\n", L';').table;
    EXPECT_EQ(Cells(l.table), "x|y");
    EXPECT_EQ(Cells(copy), "a|b|c/d|E|f/g|h|i");
    EXPECT_EQ(Saved(copy), "a,b,c\r\nd,E,f\r\ng,h,i\r\n");
}

// A loaded row keeps its cells' offsets a byte each while it is short; rows reaching past 255 bytes keep them
// wider. Either way every cell reads back, takes an edit mark, and a copy reads what the original read.
TEST(TableEdits, CellsOfShortAndLongRowsReadBackAndTakeMarks)
{
    // The last cells of rows 2 and 3 start at 255 and 256.
    const std::string w252(252, 'w'), w253(253, 'w'), w400(400, 'w');
    const std::string text = "a,b\n" + w252 + ",x,y\n" + w253 + ",x,y\n" + w400 + "," + w400 + ",z\n";
    Loaded l = Load(text, L',');
    ASSERT_EQ(l.result, korta::kLoadOk);
    const std::vector<std::vector<std::string>> rows = {
        {"a", "b"}, {w252, "x", "y"}, {w253, "x", "y"}, {w400, w400, "z"}};
    auto readsBack = [&](const TableData& t, const char* what) {
        ASSERT_EQ(t.GetRowCount(), 4) << what;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                std::string cell;
                ASSERT_TRUE(t.GetCellTextA(static_cast<int>(r) + 1, static_cast<int>(c), cell)) << what;
                EXPECT_EQ(cell, rows[r][c]) << what << ": row " << r + 1 << ", cell " << c;
            }
    };
    readsBack(l.table, "loaded");
    korta::TableRow* longRow = l.table.RowRecord(4);
    longRow->cells.SetEdited(2, true);
    EXPECT_TRUE(longRow->cells.Edited(2));
    EXPECT_FALSE(longRow->cells.Edited(1));
    EXPECT_EQ(longRow->cells.Pos(2), 802u) << "a marked row keeps its offsets";
    l.table.RowRecord(2)->cells.SetEdited(1, true);
    EXPECT_EQ(l.table.GetRow(2)->cells.Pos(2), 255u);
    EXPECT_EQ(l.table.GetRow(3)->cells.Pos(2), 256u);
    readsBack(l.table, "marked");
    const TableData copy = l.table;
    l.table = Load("x;y\n", L';').table;
    readsBack(copy, "copied");
    EXPECT_TRUE(copy.GetRow(4)->cells.Edited(2));
    EXPECT_TRUE(copy.GetRow(2)->cells.Edited(1));
    EXPECT_FALSE(copy.GetRow(3)->cells.Edited(1));
    EXPECT_EQ(Saved(copy), text) << "untouched cells save as loaded";
}

TEST(TableSave, WritesThroughASideFileAndRefusesWhatItCannotWrite)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vd-table-save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path dest = dir / "out.csv";
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    Loaded l = Load("\xEF\xBB\xBF" "a;b\r\nc;d");
    korta::stSaveTableParams tsp;
    tsp.wsDestinationName = dest.wstring();
    ASSERT_TRUE(l.table.SaveTableDataToFile(tsp));
    EXPECT_EQ(read(dest), "\xEF\xBB\xBF" "a;b\r\nc;d");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.csv.SBK")) << "the side file is gone";

    std::filesystem::permissions(dest, std::filesystem::perms::owner_read);
    std::wstring why;
    EXPECT_FALSE(l.table.SaveTableDataToFile(tsp, &why));
    EXPECT_NE(why.find(L"read only"), std::wstring::npos);
    std::filesystem::permissions(dest, std::filesystem::perms::owner_all);

    Loaded header = Load("id,name\n", 0, 1);
    std::ofstream(dest, std::ios::binary) << "kept";
    EXPECT_FALSE(header.table.SaveTableDataToFile(tsp)) << "a table without data rows is not written";
    EXPECT_EQ(read(dest), "kept");

    // A character the file's code page cannot hold fails the save and leaves the file alone.
    Loaded cp = Load("a,\xE4\n", 0, 0, 0, 0, ENC_WIN_1252);
    cp.table.ReplaceCell(CELLCOORD{1, 1, true}, "\xE2\x98\x83", 1);
    EXPECT_FALSE(cp.table.SaveTableDataToFile(tsp));
    EXPECT_EQ(read(dest), "kept");
    std::filesystem::remove_all(dir);
}

} // namespace
