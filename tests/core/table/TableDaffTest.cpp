// Differential check against daff, the table diff of the npm registry, on random tables with rows and columns
// inserted and deleted and cells changed: both must find the same rows and columns inserted and deleted. daff
// is found on PATH or through VD_DAFF; without it the test is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "table/TableMode.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

// VD_DAFF wins if it names something that exists; otherwise the PATH folders are tried in order
// and the first one holding daff is taken. An empty result tells the test to skip.
std::string Daff()
{
    if (const char* given = std::getenv("VD_DAFF"); given && std::filesystem::exists(given))
        return given;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / "daff"))
            return (std::filesystem::path(dir) / "daff").string();
    return {};
}

// Cells go out without quoting. That holds because the generated texts are just letters and
// digits, such as "t12", "h0" or "new4"; a cell with a comma, quote or line break would need
// quoting here and a real CSV parser in FromDaff.
void WriteCsv(const std::filesystem::path& p, const Table& t)
{
    std::ofstream out(p, std::ios::binary);
    for (const auto& row : t) {
        for (std::size_t c = 0; c < row.size(); ++c)
            out << (c ? "," : "") << row[c];
        out << "\n";
    }
}

// What a tool found: inserted rows and columns of the right, deleted ones of the left (data rows from 1,
// columns from 0).
struct Found {
    // Sets, because the two tools may report the same finds in a different order.
    std::set<int> rowsIn, rowsOut, columnsIn, columnsOut;
    bool operator==(const Found& o) const
    {
        return rowsIn == o.rowsIn && rowsOut == o.rowsOut && columnsIn == o.columnsIn && columnsOut == o.columnsOut;
    }
};

// The sets are sorted, so equal finds give equal strings and a failed check prints both lists. Row
// 3 inserted, row 5 deleted and column 1 deleted read "rows + 3 - 5 columns + - 1".
std::string Describe(const Found& f)
{
    auto list = [](const std::set<int>& s) {
        std::string out;
        for (int n : s)
            out += " " + std::to_string(n);
        return out;
    };
    return "rows +" + list(f.rowsIn) + " -" + list(f.rowsOut) + " columns +" + list(f.columnsIn) + " -" +
           list(f.columnsOut);
}

// Spreadsheet letters as a number in base 26 with A as 1, then shifted to start at 0: "A" gives 0,
// "Z" gives 25 and "AA" gives 1 * 26 + 1 - 1 = 26. Expects capital letters.
int ColumnOf(const std::string& letters)
{
    int n = 0;
    for (char c : letters)
        n = n * 26 + (c - 'A' + 1);
    return n - 1;
}

// daff's indexed output: the first line maps columns ("A:B", "-:C" inserted, "D:-" deleted), each row starts
// with "left:right" ("-:n" inserted, "n:-" deleted).
Found FromDaff(const std::string& output)
{
    Found f;
    std::stringstream lines(output);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        if (fields.empty())
            continue;
        if (first) {
            first = false;
            // Column pairs are read from the third field on. A pair with letters on both sides,
            // like "A:B", is a matched column and goes into neither set.
            for (std::size_t i = 2; i < fields.size(); ++i) {
                const std::size_t colon = fields[i].find(':');
                if (colon == std::string::npos)
                    continue;
                const std::string l = fields[i].substr(0, colon), r = fields[i].substr(colon + 1);
                if (l == "-")
                    f.columnsIn.insert(ColumnOf(r));
                else if (r == "-")
                    f.columnsOut.insert(ColumnOf(l));
            }
            continue;
        }
        const std::size_t colon = fields[0].find(':');
        if (colon == std::string::npos)
            continue;
        const std::string l = fields[0].substr(0, colon), r = fields[0].substr(colon + 1);
        // A row with a number on both sides is matched, whether or not its cells changed, and is
        // not recorded. std::stoi throws if the remaining side does not start with a number.
        if (l == "-" && r != "-")
            f.rowsIn.insert(std::stoi(r));
        else if (r == "-" && l != "-")
            f.rowsOut.insert(std::stoi(l));
    }
    return f;
}

// Walks the aligned rows and columns. An entry marked kVirtDiff on one side alone exists on that
// side: left means deleted, right means inserted. The virtual position is turned into that side's
// real number, since daff reports positions in the files.
Found FromCompare(const CTableWrapper& w)
{
    Found f;
    for (int v = 1; v <= w.GetVirtualRowCount(); ++v) {
        const int k0 = w.GetDiff(0, v), k1 = w.GetDiff(1, v);
        if (k0 == static_cast<int>(kVirtDiff) && k1 != static_cast<int>(kVirtDiff))
            f.rowsOut.insert(w.GetRealRowNum(0, v));
        else if (k1 == static_cast<int>(kVirtDiff) && k0 != static_cast<int>(kVirtDiff))
            f.rowsIn.insert(w.GetRealRowNum(1, v));
    }
    // Columns count from 0 and stop before the count, while the rows above run from 1 up to and
    // including it.
    for (int v = 0; v < w.GetVirtualColumnCount(); ++v) {
        const int k0 = w.GetColumnDiff(0, v), k1 = w.GetColumnDiff(1, v);
        if (k0 == static_cast<int>(kVirtDiff) && k1 != static_cast<int>(kVirtDiff))
            f.columnsOut.insert(w.GetRealColumnNum(0, v));
        else if (k1 == static_cast<int>(kVirtDiff) && k0 != static_cast<int>(kVirtDiff))
            f.columnsIn.insert(w.GetRealColumnNum(1, v));
    }
    return f;
}

TEST(TableDiffAgainstDaff, RandomTablesGiveTheSameInsertedAndDeletedRowsAndColumns)
{
    const std::string daff = Daff();
    if (daff.empty())
        GTEST_SKIP() << "daff is not installed (npm install daff; or point VD_DAFF at it)";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vd-table-daff";
    // A fatal assertion returns before the cleanup at the end, so an earlier run may have left
    // files here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The fixed seed gives the same tables on every run, so a failing round can be repeated.
    // Adding or removing a draw changes all the tables after it.
    std::mt19937 rng(20261228);
    int token = 0;
    // No text is handed out twice, so cells of the two tables are equal just where one was copied
    // from the other, and chance matches cannot make the right answer ambiguous.
    auto fresh = [&] { return "t" + std::to_string(++token); };
    for (int round = 0; round < 12; ++round) {
        const int rows = 20 + static_cast<int>(rng() % 40), cols = 3 + static_cast<int>(rng() % 4);
        Table a(1);
        for (int c = 0; c < cols; ++c)
            a[0].push_back("h" + std::to_string(c));
        for (int r = 0; r < rows; ++r) {
            a.emplace_back();
            for (int c = 0; c < cols; ++c)
                a.back().push_back(fresh());
        }
        Table b = a;
        // One cell changed in some rows, rows deleted and inserted, a column deleted and one inserted.
        for (int k = 0; k < rows / 8; ++k)
            b[1 + rng() % (b.size() - 1)][rng() % static_cast<unsigned>(cols)] = fresh();
        // The bound is drawn again at each check: the first check passes for certain, the second
        // two times in three, the third one time in three, so one to three rows go. The 1 + in the
        // position keeps the header row.
        for (int k = 0; k < 1 + static_cast<int>(rng() % 3); ++k)
            b.erase(b.begin() + 1 + static_cast<long>(rng() % (b.size() - 1)));
        for (int k = 0; k < 1 + static_cast<int>(rng() % 3); ++k) {
            std::vector<std::string> row;
            for (int c = 0; c < cols; ++c)
                row.push_back(fresh());
            // The position runs from 1 to b.size(), so a new row can land right below the header
            // or after the last row.
            b.insert(b.begin() + 1 + static_cast<long>(rng() % b.size()), row);
        }
        // Odd rounds lose a column and rounds not divisible by 3 gain one, so six rounds cover
        // each mix: round 0 neither, 1 and 5 both, 2 and 4 a gain, 3 a loss.
        if (round % 2) {
            const std::size_t gone = rng() % static_cast<unsigned>(cols);
            for (auto& row : b)
                row.erase(row.begin() + static_cast<long>(gone));
        }
        if (round % 3) {
            const std::size_t at = rng() % b[0].size();
            // The header gets a name of its own, such as "new4" in round 4, and each row below it
            // a fresh text.
            for (std::size_t r = 0; r < b.size(); ++r)
                b[r].insert(b[r].begin() + static_cast<long>(at), r ? fresh() : "new" + std::to_string(round));
        }
        WriteCsv(dir / "a.csv", a);
        WriteCsv(dir / "b.csv", b);

        CTableMode tm(nullptr);
        // Loading numbers the sides 1 and 2, whereas FromCompare asks for them as 0 and 1; a is
        // the left table in both tools.
        ASSERT_EQ(tm.LoadTable(1, (dir / "a.csv").wstring(), L',', 1), 0);
        ASSERT_EQ(tm.LoadTable(2, (dir / "b.csv").wstring(), L',', 1), 0);
        ASSERT_TRUE(tm.Compare());
        const Found ours = FromCompare(tm.m_TableWrapper);

        const std::string command = "'" + daff + "' diff --index --all-columns --output '" +
                                    (dir / "daff.csv").string() + "' '" + (dir / "a.csv").string() + "' '" +
                                    (dir / "b.csv").string() + "' >/dev/null 2>&1";
        // -1 means that no child process could be started. What daff itself did is judged by the
        // file it wrote.
        ASSERT_NE(std::system(command.c_str()), -1);
        std::ifstream in(dir / "daff.csv");
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(output.empty()) << "daff wrote nothing";
        const Found theirs = FromDaff(output);
        // Not fatal, so the remaining rounds still run.
        EXPECT_EQ(Describe(ours), Describe(theirs)) << "round " << round;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
