// Each pair kept in tests/golden/table/<case>/ (first.csv, second.csv, options.txt when the case sets table
// ignore options) compared by rows and columns: the aligned rows, the aligned columns, the changed cells and the
// counts equal the reviewed result.txt beside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "model/Result.h"
#include "support/GoldenFile.h"
#include "TablePairFixture.h"
#include "table/TableIgnoreOptions.h"
#include "table/TableWrapper.h"

namespace {

// options.txt: one option a line, "ignore case", "ignore columns SPEC", "ignore rows SPEC",
// "ignore cells containing TEXT".
stTableIgnoreOptions ReadOptions(const std::filesystem::path& file)
{
    stTableIgnoreOptions o;
    std::istringstream in(std::filesystem::exists(file) ? vdtest::ReadGoldenBytes(file) : std::string());
    const auto after = [](const std::string& line, const std::string& key, wxString& out) {
        if (line.compare(0, key.size(), key) != 0)
            return false;
        out = wxString::FromUTF8(line.substr(key.size()));
        return true;
    };
    for (std::string line; std::getline(in, line);) {
        if (line == "ignore case") {
            o.m_bIgnoreCase = true;
        } else if (!after(line, "ignore columns ", o.m_sIgnoreColumns) &&
                   !after(line, "ignore rows ", o.m_sIgnoreRows)) {
            EXPECT_TRUE(after(line, "ignore cells containing ", o.m_sIgnoreCellsContaining)) << line;
        }
    }
    return o;
}

TEST(GoldenTables, EachPairComparesAsReviewed)
{
    for (const std::filesystem::path& dir : vdtest::GoldenCases("table")) {
        SCOPED_TRACE(dir.filename().string());
        const stTableIgnoreOptions options = ReadOptions(dir / "options.txt");
        CTableWrapper w;
        w.SetIgnoreOptions(&options);
        ASSERT_TRUE(vdtest::CompareTablePair(w, vdtest::ReadGoldenBytes(dir / "first.csv"),
                                             vdtest::ReadGoldenBytes(dir / "second.csv")));
        const stTableDiffCounts n = w.CountDifferences();
        const std::string result = "rows\n" + vdtest::Layout(w, true, "\n") + "\ncolumns\n" +
                                   vdtest::Layout(w, false, "\n") + "\ncells\n" + vdtest::ChangedCells(w, "\n") +
                                   "\nrows +" + std::to_string(n.rowsInserted) + " -" + std::to_string(n.rowsDeleted) +
                                   " ~" + std::to_string(n.rowsChanged) + ", columns +" +
                                   std::to_string(n.columnsInserted) + " -" + std::to_string(n.columnsDeleted) +
                                   " ~" + std::to_string(n.columnsChanged) + ", cells " + std::to_string(n.cells) +
                                   "\n";
        vdtest::ExpectGolden(dir / "result.txt", result);
    }
}

} // namespace
