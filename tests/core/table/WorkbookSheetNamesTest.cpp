// The sheet names of workbooks the real spreadsheet libraries wrote, read from their list part alone, and
// files that are no workbook or a damaged one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/DocumentFixtures.h"
#include "support/TempDir.h"
#include "table/WorkbookSheetNames.h"

namespace {

// Asks vd::doc::WorkbookSheetNames for the sheet names of files made on the spot and checks both
// the list and the success flag. The fixture supplies a temporary folder and one helper through
// which every test goes. Sound workbooks must give their names in order and unaltered. Damaged or
// foreign files must give an empty list together with a false result, so a caller can tell them
// from a workbook that was read.
class WorkbookSheetNamesTest : public testing::Test {
protected:
    // The flag pointer may be left null by a test that cares about the names alone; the names are
    // returned on failure too.
    std::vector<std::wstring> Names(const std::filesystem::path& file, bool* read = nullptr)
    {
        // The list goes in with an entry already in it, so an old name that survives a call,
        // successful or failed, makes the comparison fail.
        std::vector<std::wstring> names = {L"left over"};
        const bool ok = vd::doc::WorkbookSheetNames(wxString::FromUTF8(file.string()), names);
        if (read)
            *read = ok;
        return names;
    }
    vdtest::TempDir dir_;
};

TEST_F(WorkbookSheetNamesTest, SheetsComeInTheWorkbooksOrderWithTheirNamesWhole)
{
    const std::vector<std::wstring> expected = {L"Zeta", L"A & <b> \"q\"", L"\u00dcml\u00e4ut", L"alpha"};
    ASSERT_TRUE(vdtest::MakeXlsxWith(dir_ / "book.xlsx",
                                     "for n in ['Zeta', 'A & <b> \"q\"', '\\u00dcml\\u00e4ut', 'alpha']:\n"
                                     "    wb.create_sheet(n)['A1'] = n\n"));
    ASSERT_TRUE(vdtest::MakeOdsWith(dir_ / "book.ods",
                                    "for n in ['Zeta', 'A & <b> \"q\"', '\\u00dcml\\u00e4ut', 'alpha']:\n"
                                    "    t = Table(name=n)\n    r = TableRow()\n    c = TableCell()\n"
                                    "    c.addElement(P(text=n))\n    r.addElement(c)\n    t.addElement(r)\n"
                                    "    doc.spreadsheet.addElement(t)\n"));
    for (const char* name : {"book.xlsx", "book.ods"}) {
        SCOPED_TRACE(name);
        bool read = false;
        EXPECT_EQ(Names(dir_ / name, &read), expected);
        EXPECT_TRUE(read);
    }
}

TEST_F(WorkbookSheetNamesTest, AThousandSheetsAreAllListed)
{
    // Only the list part gets a thousand entries; the script itself adds just S1. The names S2 to
    // S1000 therefore have no sheet part behind them and can come from nowhere but the list.
    std::string sheets;
    for (int i = 1; i <= 1000; ++i)
        sheets += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\"/>";
    ASSERT_TRUE(vdtest::MakeXlsxWith(dir_ / "many.xlsx", "wb.create_sheet('S1')\n"));
    ASSERT_TRUE(vdtest::ReplaceZipParts(
        dir_ / "many.xlsx",
        {{"xl/workbook.xml",
          "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheets>" + sheets +
              "</sheets></workbook>"}}));
    const std::vector<std::wstring> names = Names(dir_ / "many.xlsx");
    ASSERT_EQ(names.size(), 1000u);
    EXPECT_EQ(names.front(), L"S1");
    EXPECT_EQ(names.back(), L"S1000");
}

TEST_F(WorkbookSheetNamesTest, WhatIsNoReadableWorkbookGivesNoNames)
{
    ASSERT_TRUE(vdtest::MakeXlsxWith(dir_ / "good.xlsx", "wb.create_sheet('One')\nwb.create_sheet('Two')\n"));
    std::ifstream in(dir_ / "good.xlsx", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    // The central directory and the last parts gone.
    std::ofstream(dir_ / "cut.xlsx", std::ios::binary) << whole.substr(0, whole.size() / 2);
    vdtest::WriteText(dir_ / "text.xlsx", "a,b\n1,2\n");
    std::filesystem::copy_file(dir_ / "good.xlsx", dir_ / "notxml.xlsx");
    // The archive stays intact and only the list part breaks off inside a tag, so it is the XML
    // parse that has to fail.
    ASSERT_TRUE(vdtest::ReplaceZipParts(dir_ / "notxml.xlsx", {{"xl/workbook.xml", "<workbook><sheets><sheet"}}));
    ASSERT_TRUE(vdtest::MakeZip(dir_ / "nolist.xlsx", {{"xl/other.xml", "<x/>"}}));
    std::filesystem::copy_file(dir_ / "good.xlsx", dir_ / "nosheets.xlsx");
    // Well-formed XML with an empty sheet list counts as a failure as well, so success implies at
    // least one name.
    ASSERT_TRUE(vdtest::ReplaceZipParts(dir_ / "nosheets.xlsx", {{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}));
    vdtest::WriteText(dir_ / "text.ods", "not a zip");
    // The last name, missing.xlsx, is never written and covers a path with no file.
    for (const char* name : {"cut.xlsx", "text.xlsx", "notxml.xlsx", "nolist.xlsx", "nosheets.xlsx", "text.ods",
                             "missing.xlsx"}) {
        SCOPED_TRACE(name);
        bool read = true;
        EXPECT_TRUE(Names(dir_ / name, &read).empty());
        EXPECT_FALSE(read);
    }
    // The workbook the damaged ones were made from still reads, so the failures above come from
    // the damage and not from the source.
    EXPECT_EQ(Names(dir_ / "good.xlsx"), (std::vector<std::wstring>{L"One", L"Two"}));
}

} // namespace
