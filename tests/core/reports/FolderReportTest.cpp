// Reports of a folder compare: the text report's table of the shown rows and the HTML page's table, each
// pane's cells classed by the row's state, under the folder show filter.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>
#include <set>
#include <string>

#include "ComparedFiles.h"
#include "app/FolderPairReportWriter.h"
#include "app/FolderRowTextMaker.h"
#include "folders/DirModes.h"
#include "folders/FilePairText.h"
#include "folders/FolderColumns.h"
#include "folders/FolderRecords.h"
#include "folders/FolderResult.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "folders/FolderSettings.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "foundation/paths/ArchiveKind.h"
#include "reports/FolderPairReports.h"
#include "reports/HtmlReport.h"
#include "reports/TextReport.h"
#include "session/DiffInfo.h"
#include "session/SessionHost.h"
#include "support/GoldenFile.h"
#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TestDirs.h"

namespace vdtest {
namespace {

class FolderReport : public ComparedFiles {
protected:
    FolderReport()
    {
        Config().SetDisableHeader(true);
        Config().SetDisableFooter(true);
        InstallFolderRowTextMaker(nullptr);
    }
    ~FolderReport() override
    {
        vd::SetFolderRowTextMaker({});
        vd::SetFolderSideTextFormats({});
        vd::SetFolderPairReportWriter({});
    }
    // The files of each pair a report appends, recorded in place of their reports.
    std::vector<std::vector<std::wstring>>& RecordPairs()
    {
        vd::SetFolderPairReportWriter([this](const vdSessionDetails&, const std::vector<std::wstring>& files,
                                             const wxString&) {
            pairs_.push_back(files);
            return true;
        });
        return pairs_;
    }
    std::vector<std::vector<std::wstring>> pairs_;
    // Compares the trees below the folders named (files and their texts), every folder row open, and takes the
    // outcome into the record as the folder panes do.
    void CompareFolders(int mode, const std::vector<std::map<std::string, std::string>>& trees)
    {
        session_ = std::make_unique<vdWindowlessSession>(mode);
        session_->InitModes();
        vdSessionDetails& d = *session_->GetSessionDetails();
        CDirModes* dm = d.GetDirModes();
        ASSERT_NE(dm, nullptr);
        dm->Session().View().SetRecursy(1);
        session_->SetRecursy(true); // the record says so too, as every session that compares recursively
        dm->Session().View().SetFMSCompareMode(method_);
        dm->Session().Settings().m_bTextModeCompareResultInDirMode = textResults_ ? 1 : 0;
        // Text files found and compared as text, as a session's folder compare has them.
        vd::UsePlainTextCompare(dm->Session(), d.m_stTMSIgnoreOptions);
        for (std::size_t i = 0; i < trees.size(); ++i) {
            const std::string folder = "side" + std::to_string(i + 1);
            std::filesystem::create_directories(home_ / folder);
            for (const auto& [name, text] : trees[i])
                home_.write(folder + "/" + name, text);
            if (inputTime_) {
                for (const auto& entry : std::filesystem::recursive_directory_iterator(home_ / folder))
                    std::filesystem::last_write_time(entry.path(), *inputTime_);
                std::filesystem::last_write_time(home_ / folder, *inputTime_);
            }
            for (const auto& [name, offset] : timeOffsets_)
                if (name.rfind(folder + "/", 0) == 0 && inputTime_)
                    std::filesystem::last_write_time(home_ / name, *inputTime_ + offset);
            d.SetFileName(static_cast<int>(i + 1), (home_ / folder).wstring() + L"/");
            dm->SetSidePath(static_cast<int>(i + 1), (home_ / folder).string() + "/");
        }
        ASSERT_TRUE(dm->Compare(0, 0, false));
        ASSERT_EQ(dm->WaitForCompare(), 1);
        dm->InitAll();
        CDirResultNewList* list = dm->GetDirResult()->GetList();
        directory_result_file_data* root = list->GetFirstFolderItem();
        dm->GetDirResult()->ResetExpanded(root, true);
        std::uint32_t counter = 1;
        bool hidden = false;
        root->pPrevVisibleItem = root->pNextVisibleItem = nullptr;
        root->nItemNum = 0;
        list->ReNumber(root, counter, hidden, false, root, 0);
        d.m_bCompareNothing = dm->CompareNothing();
        if (const int* counts = vd::folderrow::NumFiles(root))
            std::copy(counts, counts + d.m_pnNumFilesD3M.size(), d.m_pnNumFilesD3M.begin());
    }
    std::string Text(int show = -1)
    {
        std::wstring error;
        EXPECT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(Path("report.txt")), show, 0, &error))
            << wxString(error).ToStdString();
        return ReadGoldenBytes(Path("report.txt"));
    }
    std::string Page(int show = -1)
    {
        std::wstring error;
        EXPECT_TRUE(CHTMLSaver(*session_).SaveResToFile(wxString::FromUTF8(Path("report.html")), true, show, &error))
            << wxString(error).ToStdString();
        return ReadGoldenBytes(Path("report.html"));
    }
    std::string Side(int n) { return (home_ / ("side" + std::to_string(n))).string() + "/"; }
    // The compare's method: smart compares contents as text, and with text results the folder rows take them.
    void prepareMethod(int method, bool textResults)
    {
        method_ = method;
        textResults_ = textResults;
    }
    int method_ = kFMSFull;
    bool textResults_ = false;
    // The time every compared file and folder is given before the compare: files written a moment apart on a
    // busy machine straddle a second and compare as older and newer where their contents are to decide.
    // 2026-12-01 10:00:00 UTC.
    std::optional<std::filesystem::file_time_type> inputTime_ =
        std::filesystem::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(1796119200));
    // Files ("side1/f") dated that far from the others.
    std::map<std::string, std::chrono::seconds> timeOffsets_;
};

const std::map<std::string, std::string> kLeft = {
    {"same", "1"}, {"diff", "1"}, {"left<&", "x"}, {"s/t/deep", "1"}, {"s/kept", "k"}};
const std::map<std::string, std::string> kRight = {
    {"same", "1"}, {"diff", "22"}, {"right", "r"}, {"s/t/deep", "2"}, {"s/kept", "k"}};

// The lines of the text report's table: its rule, header and rule, then its rows up to the rule that closes it.
std::vector<std::string> Table(const std::string& report)
{
    std::vector<std::string> lines;
    int rules = 0;
    for (std::size_t at = 0; at < report.size() && rules < 3;) {
        const std::size_t end = report.find('\n', at);
        const std::string line = report.substr(at, end - at);
        at = end == std::string::npos ? report.size() : end + 1;
        const bool rule = line.rfind("---", 0) == 0;
        rules += rule;
        if (rules > 0 && !(rule && rules == 3))
            lines.push_back(line);
    }
    return lines;
}

// How many columns each row of the page's result table spans: a cell counts its colspan, else one.
std::vector<int> RowWidths(const std::string& page)
{
    std::vector<int> widths;
    const std::size_t table = page.find("<table class=\"vd\"");
    const std::size_t end = page.find("</table>", table);
    for (std::size_t row = page.find("<tr", table); row < end; row = page.find("<tr", row + 1)) {
        const std::size_t close = page.find("</tr>", row);
        int width = 0;
        for (std::size_t cell = page.find("<t", row + 1); cell < close; cell = page.find("<t", cell + 1)) {
            if (page.compare(cell, 3, "<td") && page.compare(cell, 3, "<th"))
                continue;
            const std::size_t tagEnd = page.find('>', cell);
            const std::size_t span = page.find("colspan=\"", cell);
            width += span < tagEnd ? std::stoi(page.substr(span + 9)) : 1;
        }
        widths.push_back(width);
    }
    return widths;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

TEST_F(FolderReport, TheTextTableHasAColumnPerShownPaneColumnAndALinePerShownRow)
{
    CompareFolders(VD_MODE_FOLDER, {kLeft, kRight});
    const std::string report = Text();
    const std::vector<std::string> lines = Table(report);
    const std::string table = Joined(lines);
    ASSERT_GE(lines.size(), 4u) << report;
    // The header between rules of its own length; the columns as wide as their widest cell.
    EXPECT_EQ(lines[0], std::string(lines[1].size(), '-'));
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(lines[1].rfind("| File/Folder | Size ", 0), 0u) << lines[1];
    // Cells end with " | " (names carry "|" and "+" of their depth, with no space after them).
    const auto cells = [](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = line.find(" | "); at != std::string::npos; at = line.find(" | ", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(cells(lines[1]), 7u) << "name, size, date and action on each pane: " << lines[1];
    for (std::size_t i = 3; i < lines.size(); ++i) {
        EXPECT_EQ(cells(lines[i]), 7u) << lines[i];
        EXPECT_EQ(lines[i].find_last_not_of(' '), lines[i].size() - 1) << "trailing spaces: " << lines[i];
    }
    // The rows below the compared folders' in the panes' order, folders before files, the missing side "none".
    const auto rowOf = [&lines](const std::string& part) {
        for (std::size_t i = 3; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos)
                return i;
        return std::string::npos;
    };
    EXPECT_LT(rowOf("--+s "), rowOf("----+t "));
    EXPECT_LT(rowOf("----+t "), rowOf("      |deep "));
    EXPECT_LT(rowOf("      |deep "), rowOf("  |diff "));
    ASSERT_NE(rowOf("|left<& "), std::string::npos) << table;
    EXPECT_NE(lines[rowOf("|left<& ")].find("| none "), std::string::npos) << "the right pane lacks it";
    EXPECT_NE(lines[rowOf("  |diff ")].find("| 2    |"), std::string::npos) << "its size on the right";
    // The footer's rule and the summary's take the table's width.
    EXPECT_NE(report.find("\nFiles:\n"), std::string::npos) << report;
    EXPECT_EQ(report.substr(report.size() - lines[0].size() - 1), lines[0] + "\n");

    // A row the filter shows comes under its own folder's row, though the filter leaves that folder out (s
    // differs below t); a folder with nothing shown below it stays out (t).
    struct Filter {
        int show;
        std::vector<const char*> shown, hidden, pageShown, pageHidden;
    };
    const Filter filters[] = {
        {33, {"|diff ", "|left<& ", "|deep ", "--+s ", "----+t "}, {"|same ", "|kept "}, {"s", "t"}, {"kept"}},
        {342, {"|same ", "--+s ", "    |kept "}, {"|diff ", "|left<& ", "|deep ", "+t "}, {"s", "kept"}, {"t"}},
    };
    // A page's name cell: the name right after its icon.
    const auto cell = [](const char* name) { return std::string("</span>") + name + "</td>"; };
    for (const Filter& f : filters) {
        const std::string filtered = Joined(Table(Text(f.show)));
        for (const char* part : f.shown)
            EXPECT_NE(filtered.find(part), std::string::npos) << f.show << " shows " << part << "\n" << filtered;
        for (const char* part : f.hidden)
            EXPECT_EQ(filtered.find(part), std::string::npos) << f.show << " hides " << part << "\n" << filtered;
        if (f.show == 342) {
            EXPECT_LT(filtered.find("--+s "), filtered.find("    |kept ")) << "the folder before its row\n" << filtered;
        }
        const std::string page = Page(f.show);
        for (const char* name : f.pageShown)
            EXPECT_NE(page.find(cell(name)), std::string::npos) << f.show << " shows " << name << "\n" << page;
        for (const char* name : f.pageHidden)
            EXPECT_EQ(page.find(cell(name)), std::string::npos) << f.show << " hides " << name << "\n" << page;
    }
}

TEST_F(FolderReport, ThePageClassesEachPanesCellsByTheRowsStateThere)
{
    CompareFolders(VD_MODE_FOLDER, {kLeft, kRight});
    const std::string page = Page();
    EXPECT_NE(page.find("<td class=\"summary_label\">Left folder:</td>\r\n        <td class=\"summary_value\">" +
                        Side(1) + "</td>"),
              std::string::npos);
    EXPECT_EQ(page.find("spacestabs"), std::string::npos);
    const std::string name = "        <th colspan=\"4\" class=\"filename\">";
    const std::string between = "</th>\r\n        <th class=\"separator\"></th>\r\n";
    EXPECT_NE(page.find(name + Side(1) + between + name + Side(2) + "</th>\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("      <tr class=\"col_header\">\r\n        <td>File/Folder</td>\r\n        <td>Size</td>\r\n"
                        "        <td>Date</td>\r\n        <td>Action</td>\r\n        <td></td>\r\n"
                        "        <td>File/Folder</td>\r\n"),
              std::string::npos);
    const std::string indent = "&nbsp;&nbsp;&nbsp;";
    struct Cell {
        const char* name;
        std::string cell;
    };
    const std::string file = "<span class=\"i_file\">&#8288;</span>";
    const std::string folder = "<span class=\"i_folder\">&#8288;</span>";
    const Cell cells[] = {
        {"an equal file", "<td class=\"same f_name\">" + indent + file + "same</td>"},
        {"a differing file", "<td class=\"different f_name\">" + indent + file + "diff</td>"},
        {"a file on the left alone, its name escaped",
         "<td class=\"missing f_name\">" + indent + file + "left&lt;&amp;</td>"},
        {"its place on the right", "<td class=\"missing f_name\">" + indent + file + "</td>"},
        {"a folder", "<td class=\"different f_name\">" + indent + folder + "s</td>"},
        {"a file two folders down", "<td class=\"different f_name\">" + indent + indent + indent + file + "deep</td>"},
        {"the compared folders' row", "      <tr class=\"root\">\r\n        <td class=\"different f_name\">" + folder},
        {"a size", "<td class=\"different right_align\">2</td>"},
    };
    for (const Cell& c : cells)
        EXPECT_NE(page.find(c.cell), std::string::npos) << c.name << "\n" << page;
    // The rows alternate, the root row counted.
    const std::size_t root = page.find("<tr class=\"root\">");
    const std::size_t second = page.find("      <tr", root + 1), third = page.find("      <tr", second + 1);
    EXPECT_EQ(page.substr(second, 26), "      <tr class=\"stripe\">\r") << page.substr(second, 40);
    EXPECT_EQ(page.substr(third, 12), "      <tr>\r\n");

    const std::string differences = Page(33), matches = Page(342);
    EXPECT_EQ(differences.find("</span>same</td>"), std::string::npos);
    EXPECT_NE(differences.find("</span>diff</td>"), std::string::npos);
    EXPECT_NE(matches.find("</span>same</td>"), std::string::npos);
    EXPECT_EQ(matches.find("</span>diff</td>"), std::string::npos);
    EXPECT_NE(matches.find("<tr class=\"root\">"), std::string::npos) << "the root row stands under any filter";
    Page();
    const std::string check =
        vdtest::SourceDir() + "/tests/scripts/check_html.py '" + Path("report.html") + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << "the parsers' complaints are above";
}

TEST_F(FolderReport, AThreeWayPageHasThreePanes)
{
    CompareFolders(VD_MODE_FOLDER_3WAY, {{{"f", "1"}}, {{"f", "1"}}, {{"f", "2"}}});
    const std::string page = Page();
    EXPECT_NE(page.find("<td class=\"summary_label\">Central folder:</td>"), std::string::npos);
    const std::size_t header = page.find("<tr class=\"col_header\">");
    const std::string captions = page.substr(header, page.find("</tr>", header) - header);
    std::size_t gaps = 0;
    for (std::size_t at = captions.find("<td></td>"); at != std::string::npos; at = captions.find("<td></td>", at + 1))
        ++gaps;
    EXPECT_EQ(gaps, 2u) << captions;
    const std::size_t row = page.find("      <tr", header + 1);
    const std::string cells = page.substr(row, page.find("</tr>", row) - row);
    std::size_t separators = 0;
    for (std::size_t at = cells.find("separator"); at != std::string::npos; at = cells.find("separator", at + 1))
        ++separators;
    EXPECT_EQ(separators, 2u) << cells;
}

// Every file row belongs to one line of the summary: links whose targets are gone and pipes on both sides, which
// are named alike but have no content to compare, are counted as such, beside the identical file.
TEST_F(FolderReport, EveryFileRowIsCountedInTheSummary)
{
    inputTime_.reset(); // a dangling link has no target to date
    for (const char* side : {"side1", "side2"}) {
        std::filesystem::create_directories(home_ / side);
        std::filesystem::create_symlink("/nonexistent/target", home_ / side / "gone");
        ASSERT_EQ(::mkfifo((home_ / side / "pipe").c_str(), 0600), 0);
    }
    CompareFolders(VD_MODE_FOLDER, {{{"same", "1"}}, {{"same", "1"}}});
    const std::string report = Text();
    EXPECT_NE(report.find("\nIdentical: 1  1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nSame Name, Content Not Compared: 2  2\n"), std::string::npos) << report;
    // The folders' lines are not the files' (the compared folder itself is no row of its own).
    EXPECT_EQ(report.find("Same Name, Content Not Compared"), report.rfind("Same Name, Content Not Compared"))
        << report;
}

// A three-way compare judges the pairs 1-2 and 2-3 apart, each side taking the verdict of every pair it is in,
// and the summary counts those verdicts per side (the different line adds a side's newer and older counts).
TEST_F(FolderReport, AThreeWaySummaryCountsTheVerdictOfEachPairOnItsSides)
{
    using namespace std::chrono_literals;
    // a: 1-2 identical, 2-3 side 3 newer; b: 1-2 same time other bytes, 2-3 identical; c: 1-2 side 1 newer,
    // 2-3 side 2 newer.
    timeOffsets_ = {{"side3/a", 100s}, {"side1/c", 200s}, {"side3/c", -100s}};
    CompareFolders(VD_MODE_FOLDER_3WAY, {{{"a", "same"}, {"b", "xx"}, {"c", "c1"}},
                                         {{"a", "same"}, {"b", "yy"}, {"c", "c2"}},
                                         {{"a", "diff"}, {"b", "yy"}, {"c", "c3"}}});
    namespace st = vd::folderstatus;
    struct Row {
        const char* name;
        std::vector<int> verdicts; // the bits of the newer, older, identical and content-different groups
    };
    const Row rows[] = {
        {"a", {st::kIdentical, st::kIdentical + 1, st::kNewer + 2, st::kOlder + 1}},
        {"b", {st::kContentDiff, st::kContentDiff + 1, st::kIdentical + 1,
               st::kIdentical + 2}},
        {"c", {st::kNewer, st::kOlder + 1, st::kNewer + 1, st::kOlder + 2}},
    };
    const directory_result_file_data* root =
        session_->GetSessionDetails()->GetDirModes()->GetDirResult()->GetList()->GetFirstFolderItem();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const directory_result_file_data* row = root->pFirstFile;
        while (row && vd::folderrow::Name(row, 1) != wxString(r.name))
            row = row->pNextItem;
        ASSERT_NE(row, nullptr);
        std::set<int> expected(r.verdicts.begin(), r.verdicts.end()), shown;
        for (const int first : {st::kNewer, st::kOlder, st::kIdentical, st::kContentDiff})
            for (int bit = first; bit < first + 3; ++bit)
                if (row->dwStatus & (std::uint64_t(1) << bit))
                    shown.insert(bit);
        EXPECT_EQ(shown, expected);
    }
    const std::string report = Text();
    EXPECT_NE(report.find("\nIdentical: 1  2  1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nDifferent: 1  3  2\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nContent Different: 1  1  0\n"), std::string::npos) << report;
}

// The text report and the page of a two-way and a three-way compare equal the reviewed files in
// tests/golden/folder-reports/<case>/, the run's folder read as "@FOLDER@" and every input dated alike; the pages
// pass the three HTML parsers.
TEST_F(FolderReport, TheReportsOfEachCaseAreAsReviewed)
{
    const ScopedEnv utc("TZ", "UTC"); // the rows' dates are local times
    struct Case {
        const char* name;
        int mode;
        std::vector<std::map<std::string, std::string>> trees;
    };
    const Case cases[] = {
        {"two-way", VD_MODE_FOLDER, {kLeft, kRight}},
        {"three-way", VD_MODE_FOLDER_3WAY, {{{"f", "1"}, {"d/g", "1"}}, {{"f", "1"}, {"h", "2"}}, {{"f", "2"}, {"d/g", "1"}}}},
    };
    // The name lines are padded to the report's width, which the run's folder changes: the padding is left out.
    const auto normalised = [this](const std::string& text) {
        return WithoutTrailingBlanks(WithFolderMarked(text, home_.path().string()));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dir = GoldenRoot() / "folder-reports" / c.name;
        CompareFolders(c.mode, c.trees);
        ExpectGolden(dir / "report.txt", normalised(Text()));
        ExpectGolden(dir / "report.html", normalised(Page()));
        const std::string check =
            vdtest::SourceDir() + "/tests/scripts/check_html.py '" + Path("report.html") + "'";
        EXPECT_EQ(std::system(check.c_str()), 0) << "the parsers' complaints are above";
        std::filesystem::remove_all(home_ / "side1");
        std::filesystem::remove_all(home_ / "side2");
        std::filesystem::remove_all(home_ / "side3");
    }
}

// A name with a byte that is no UTF-8 or a control character is written as the folder rows show it, in the
// text report and the page, the compared folders' names above the panes too: the reports stay valid UTF-8.
TEST_F(FolderReport, NamesAreWrittenAsTheRowsShowThem)
{
    home_.write("named\xFF/keep", "k");
    const std::map<std::string, std::string> left = {{"caf\xE9", "1"}, {"two\nlines", "2"}};
    CompareFolders(VD_MODE_FOLDER, {left, {{"caf\xE9", "1"}}});
    vdSessionDetails& d = *session_->GetSessionDetails();
    d.SetFileName(1, wxString((home_ / "named\xFF").c_str(), *wxConvFileName).ToStdWstring() + L"/");
    const std::string page = Page();
    for (const std::string& report : {Text(), page}) {
        std::wstring decoded;
        EXPECT_TRUE(vd::DecodeUtf8Strict(report, decoded)) << report;
        EXPECT_NE(report.find("caf\\xE9"), std::string::npos) << report;
        EXPECT_NE(report.find("two\\nlines"), std::string::npos) << report;
    }
    EXPECT_NE(page.find("named\\xFF/"), std::string::npos) << page;
}

// Each folder name stands over its own pane: the name row is as wide as every other row, whatever columns the
// panes show.
TEST_F(FolderReport, TheNameRowSpansEachPanesShownColumns)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<std::map<std::string, std::string>> trees;
        std::uint32_t hiddenOnPane2; // a column the second pane does not show, 0 for none
    };
    const Case cases[] = {
        {"two panes", VD_MODE_FOLDER, {kLeft, kRight}, 0},
        {"two panes, the second without its date", VD_MODE_FOLDER, {kLeft, kRight}, kColDate},
        {"three panes", VD_MODE_FOLDER_3WAY, {{{"f", "1"}}, {{"f", "1"}}, {{"f", "2"}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompareFolders(c.mode, c.trees);
        if (c.hiddenOnPane2) {
            CFolderColumns columns(c.mode, 2);
            ASSERT_TRUE(columns.SetShown(c.hiddenOnPane2, false));
            session_->m_sColumnsData2 = columns.SaveColumnsData();
        }
        const std::vector<int> widths = RowWidths(Page());
        ASSERT_GE(widths.size(), 3u);
        for (std::size_t row = 1; row < widths.size(); ++row)
            EXPECT_EQ(widths[row], widths[0]) << "row " << row;
    }
}

// A layout that shows no column still has its rows: each is an empty line, with no header nor rules, and the
// summary follows as after any table, a smart compare's included.
TEST_F(FolderReport, ATableWithoutAColumnWritesAnEmptyLinePerRowAndTheSummary)
{
    struct Case {
        const char* name;
        int method;
        bool textResults;
    } cases[] = {{"contents by bytes", kFMSFull, false}, {"text contents kept", kFMSSmart, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareMethod(c.method, c.textResults);
        CompareFolders(VD_MODE_FOLDER, {kLeft, kRight});
        const std::vector<std::string> shown = Table(Text());
        const auto rows = static_cast<std::size_t>(std::count_if(
            shown.begin() + 3, shown.end(), [](const std::string& line) { return line.rfind('|', 0) == 0; }));
        ASSERT_GT(rows, 3u);
        for (int pane = 1; pane <= 2; ++pane) {
            CFolderColumns columns(VD_MODE_FOLDER, pane);
            const std::vector<stDirTreeColumnData> all = columns.Columns();
            for (const stDirTreeColumnData& column : all)
                columns.SetShown(column.uiID, false);
            ASSERT_EQ(columns.GetColSepCount(false), 0);
            (pane == 1 ? session_->m_sColumnsData1 : session_->m_sColumnsData2) = columns.SaveColumnsData();
        }
        const std::string report = Text();
        EXPECT_EQ(report.find("---"), std::string::npos) << report;
        const std::size_t summary = report.find("Report type:");
        ASSERT_NE(summary, std::string::npos) << report;
        EXPECT_NE(report.find("\nContent Different: 2  2\n", summary), std::string::npos) << report;
        // Between the header block and the summary: an empty line per row (and the one that opens a smart
        // compare's summary); the header's and footer's lines hold their paths or spaces.
        std::size_t empty = 0;
        for (std::size_t at = 0; at < summary; at = report.find('\n', at) + 1)
            empty += report[at] == '\n';
        EXPECT_EQ(empty, rows + (c.textResults ? 1 : 0)) << report;
    }
}

// The characters the page's style sheet puts in place (its `content` values, CSS escapes decoded).
std::vector<char32_t> StyleCharacters(const std::string& page)
{
    std::vector<char32_t> out;
    const std::string key = "content: \"";
    for (std::size_t at = page.find(key); at != std::string::npos; at = page.find(key, at + 1)) {
        for (std::size_t i = at + key.size(); i < page.size() && page[i] != '"'; ++i) {
            if (page[i] != '\\') {
                out.push_back(static_cast<unsigned char>(page[i]));
                continue;
            }
            std::size_t digits = 0;
            while (digits < 6 && std::isxdigit(static_cast<unsigned char>(page[i + 1 + digits])))
                ++digits;
            out.push_back(static_cast<char32_t>(std::stoul(page.substr(i + 1, digits), nullptr, 16)));
            i += digits;
        }
    }
    return out;
}

// Every icon of the page shows in the font the page is read in: a character its font lacks is drawn as a box
// for a missing glyph. The icons drawn by their borders need no character.
TEST_F(FolderReport, EveryIconShowsInThePagesFont)
{
    const ProgramRun family = RunProgram({}, {"fc-match", "--format=%{family[0]}", "sans-serif"});
    ASSERT_EQ(family.exitCode, 0) << "fontconfig tells no sans-serif font";
    for (const int mode : {VD_MODE_FOLDER, VD_MODE_FOLDER_3WAY}) {
        SCOPED_TRACE(mode);
        CompareFolders(mode, mode == VD_MODE_FOLDER ? std::vector{kLeft, kRight}
                                                    : std::vector{kLeft, kRight, kLeft});
        const std::string page = Page();
        ASSERT_NE(page.find(".i_folder::after"), std::string::npos);
        const std::vector<char32_t> characters = StyleCharacters(page);
        EXPECT_NE(std::find(characters.begin(), characters.end(), U'\u25A1'), characters.end())
            << "the file icon's character is read from the style sheet";
        for (const char32_t c : characters) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(c));
            const ProgramRun has = RunProgram({}, {"fc-list", family.out + ":charset=" + hex, "family"});
            EXPECT_FALSE(has.out.empty()) << family.out << " has no U+" << hex;
        }
    }
}

// The walks of a compare that compares contents as text show their progress when a window saves them, and the
// session's stop, seen at a row, ends the table there: the report is closed as usual. A command-line report and
// other compares show none.
TEST_F(FolderReport, ATextContentCompareShowsTheWalksProgressAndAStopEndsItsTable)
{
    std::map<std::string, std::string> tree;
    for (int i = 0; i < 40; ++i)
        tree[wxString::Format("f%02d", i).ToStdString()] = "same\n";
    vd::AppServices app;
    vd::InstallAppServices(&app);
    std::vector<std::wstring> said;
    int stopAt = -1; // the progress percentage at which the user stops the session
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) {
        if (m.type != vdxEVT_WM_STATUS_BAR_WRITE)
            return;
        const auto* info = static_cast<STATUSINFO*>(m.record.GetObject());
        said.push_back(info->text_);
        if (stopAt >= 0 && static_cast<int>(info->pos_) >= stopAt && info->text_.find(L"%") != std::wstring::npos)
            session_->StopCompare();
    });
    const auto saidStarting = [&said](const std::wstring& start) {
        return std::any_of(said.begin(), said.end(), [&](const std::wstring& s) { return s.rfind(start, 0) == 0; });
    };
    struct Case {
        const char* name;
        int method;
        bool textResults;
        int output; // a command line's report run
        int stopAt;
        bool shows;
    } cases[] = {
        {"text contents, stopped", kFMSSmart, true, 0, 25, true},
        {"text contents, whole", kFMSSmart, true, 0, -1, true},
        {"text contents for the command line", kFMSSmart, true, 1, -1, false},
        {"byte contents", kFMSFull, false, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareMethod(c.method, c.textResults);
        CompareFolders(VD_MODE_FOLDER, {tree, tree});
        session_->GetSessionDetails()->m_iOutput = c.output;
        app.SetActiveSession(session_.get());
        struct Report {
            const wchar_t* caption;
            std::function<std::string()> write;
            const char* last;
            std::string end;
        };
        const Report reports[] = {
            {L"Save plain text result", [&] { return Text(); }, "|f39 ", "---\n"},
            {L"Save HTML result", [&] { return Page(); }, "f39</td>", "    </table>\r\n  </body>\r\n</html>"},
        };
        for (const Report& r : reports) {
            SCOPED_TRACE(wxString(r.caption).ToStdString());
            said.clear();
            stopAt = c.stopAt;
            const std::string report = r.write();
            stopAt = -1;
            EXPECT_EQ(saidStarting(r.caption), c.shows);
            const bool stopped = c.stopAt >= 0;
            EXPECT_EQ(saidStarting(L"Aborted"), stopped);
            EXPECT_EQ(report.find(r.last) == std::string::npos, stopped) << report;
            EXPECT_NE(report.find("f00"), std::string::npos);
            ASSERT_GT(report.size(), r.end.size());
            EXPECT_EQ(report.substr(report.size() - r.end.size()), r.end) << report;
            app.RemoveProgressBySession(session_->GetSessionId());
            session_->PrepareNewCompare();
        }
        app.SetActiveSession(nullptr);
    }
    vd::SetHeadlessReceiver(nullptr);
    vd::InstallAppServices(nullptr);
}

// A compare that keeps text results ends its table with an empty line, the summary and the table's rules, and
// no footer block: the text reports of its pairs follow. An archive side ends alike, its pairs not compared.
TEST_F(FolderReport, AKeptTextResultEndsTheTableWithItsSummaryAndRulesAndNoFooter)
{
    Config().SetDisableFooter(false);
    prepareMethod(kFMSSmart, true);
    std::vector<std::vector<std::wstring>>& compared = RecordPairs();
    struct Restore {
        ~Restore() { vdConfig::Instance()->SetDisableFooterSparator(false); }
    } restore;
    struct Case {
        const char* name;
        bool separator;
        bool archive;
    } cases[] = {{"two rules", true, false}, {"one rule", false, false}, {"an archive side", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().SetDisableFooterSparator(!c.separator);
        CompareFolders(VD_MODE_FOLDER, {{{"a.txt", "one\n"}}, {{"a.txt", "two\n"}}});
        if (c.archive)
            session_->GetSessionDetails()->m_iArcType[1] = korta_util::VD_ARCHIVE_ZIP;
        compared.clear();
        const std::string report = Text();
        const std::string rule(109, '-');
        std::string expected = rule + "\n" +
                               "| File/Folder | Size | Date                  | Action | File/Folder | Size | Date"
                               "                  | Action |\n" +
                               rule + "\n" +
                               "| ../side1    | none | 12/1/2026 10:00:00 am | none   | ../side2    | none | "
                               "12/1/2026 10:00:00 am | none   |\n"
                               "|   |a.txt    | 4    | 12/1/2026 10:00:00 am | none   |   |a.txt    | 4    | "
                               "12/1/2026 10:00:00 am | none   |\n"
                               "\n"
                               "Report type:All (Matching and Differences)\n\n\nFiles:\nContent Different: 1  1\n\n"
                               "Folders  (recursive):\n" +
                               rule + "\n";
        if (c.separator)
            expected += rule + "\n";
        const std::size_t table = report.find(rule);
        ASSERT_NE(table, std::string::npos) << report;
        EXPECT_EQ(report.substr(table), expected);
        const std::vector<std::vector<std::wstring>> pairs =
            c.archive ? std::vector<std::vector<std::wstring>>{}
                      : std::vector<std::vector<std::wstring>>{{wxString(Side(1) + "a.txt").ToStdWstring(),
                                                                wxString(Side(2) + "a.txt").ToStdWstring()}};
        EXPECT_EQ(compared, pairs);
    }
}

// The one-frame layout gives a folder table no header or footer block: the table is followed by a ruler, an empty
// line and the summary with its ruler, as a preview is not.
TEST_F(FolderReport, TheOneFrameLayoutEndsTheTableWithARulerAndTheSummary)
{
    Config().SetOutputFormat(2);
    CompareFolders(VD_MODE_FOLDER, {{{"a.txt", "one\n"}}, {{"a.txt", "two\n"}}});
    const std::string report = Text();
    const std::string rule = report.substr(0, report.find('\n'));
    ASSERT_FALSE(rule.empty());
    EXPECT_EQ(rule, std::string(rule.size(), '-')) << "the table opens the report:\n" << report;
    const std::string summary = wxString(GetDiffInfoString(*session_, false)).ToStdString();
    ASSERT_FALSE(summary.empty());
    const std::size_t lastRow = report.rfind("|a.txt");
    ASSERT_NE(lastRow, std::string::npos) << report;
    EXPECT_EQ(report.substr(report.find('\n', lastRow) + 1), rule + "\n\n" + summary + rule + "\n") << report;
}

// The pairs are compared as their own operation: it holds the main frame's activation check at 2 while they
// are, releases it at the end, ends complete, and a stop seen through it ends the walk as aborted. Rows the
// compare did not find to be text, alike or on one side have no pair.
TEST_F(FolderReport, ThePairsWalkIsItsOwnStoppableOperationUnderAnActivationHold)
{
    std::map<std::string, std::string> left, right;
    for (int i = 0; i < 40; ++i) {
        const std::string name = wxString::Format("f%02d.txt", i).ToStdString();
        left[name] = "left\n";
        right[name] = "right\n";
    }
    left["same.txt"] = right["same.txt"] = "same\n";
    left["only.txt"] = "only\n";
    left["bin"] = std::string(16, '\0') + "\x01\x02\x03";
    right["bin"] = std::string(16, '\0') + "\x01\x02\x04";
    vd::AppServices app;
    vd::InstallAppServices(&app);
    struct Restore {
        ~Restore()
        {
            vd::SetFolderPairReportWriter({});
            vd::SetHeadlessReceiver(nullptr);
            vd::InstallAppServices(nullptr);
        }
    } restore;
    std::vector<std::wstring> said;
    bool stopInWalk = false;
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) {
        if (m.type != vdxEVT_WM_STATUS_BAR_WRITE)
            return;
        const auto* info = static_cast<STATUSINFO*>(m.record.GetObject());
        said.push_back(info->text_);
        if (stopInWalk && info->pos_ >= 25 && info->text_.rfind(L"Create text output", 0) == 0)
            session_->StopCompare();
    });
    std::vector<std::wstring> compared;
    std::vector<int> holds;
    vd::SetFolderPairReportWriter([&](const vdSessionDetails&, const std::vector<std::wstring>& files,
                                      const wxString&) {
        compared.push_back(files.at(0).substr(files.at(0).rfind(L'/') + 1));
        holds.push_back(app.m_iDisableOnActivate.load());
        return true;
    });
    const auto saidStarting = [&said](const std::wstring& start) {
        return std::any_of(said.begin(), said.end(), [&](const std::wstring& s) { return s.rfind(start, 0) == 0; });
    };
    prepareMethod(kFMSSmart, true);
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "whole");
        CompareFolders(VD_MODE_FOLDER, {left, right});
        app.SetActiveSession(session_.get());
        said.clear();
        compared.clear();
        holds.clear();
        stopInWalk = stop;
        Text();
        stopInWalk = false;
        EXPECT_TRUE(saidStarting(L"Create text output"));
        EXPECT_EQ(saidStarting(L"Aborted"), stop);
        EXPECT_EQ(app.m_iDisableOnActivate.load(), 0);
        ASSERT_FALSE(compared.empty());
        EXPECT_EQ(holds, std::vector<int>(compared.size(), 2));
        if (stop) {
            EXPECT_LT(compared.size(), 40u) << "the stop ends the walk";
        } else {
            std::vector<std::wstring> all;
            for (int i = 0; i < 40; ++i)
                all.push_back(wxString::Format("f%02d.txt", i).ToStdWstring());
            EXPECT_EQ(compared, all);
        }
        app.RemoveProgressBySession(session_->GetSessionId());
        app.SetActiveSession(nullptr);
    }
    // A hold another user set (a dialog's 1, a Git run's or the desktop's 2, a longer one) stays through the
    // walk and after it.
    for (const int theirs : {1, 2, 3}) {
        SCOPED_TRACE(theirs);
        app.m_iDisableOnActivate = theirs;
        CompareFolders(VD_MODE_FOLDER, {left, right});
        holds.clear();
        Text();
        EXPECT_EQ(holds, std::vector<int>(40, theirs));
        EXPECT_EQ(app.m_iDisableOnActivate.load(), theirs);
    }
}

// A three-way compare's differing text rows each get their pair report, of the sides they are on: a row on the
// outer sides alone is one too, though nothing compares it without the middle side.
TEST_F(FolderReport, AThreeWayCompareReportsEveryDifferingTextRowOnTheSidesItHas)
{
    prepareMethod(kFMSSmart, true);
    std::vector<std::vector<std::wstring>>& compared = RecordPairs();
    CompareFolders(VD_MODE_FOLDER_3WAY, {{{"all.txt", "one\n"}, {"only12.txt", "a\n"}, {"only13.txt", "a\n"}},
                                         {{"all.txt", "two\n"}, {"only12.txt", "b\n"}, {"only23.txt", "b\n"}},
                                         {{"all.txt", "three\n"}, {"only13.txt", "c\n"}, {"only23.txt", "c\n"}}});
    Text();
    const auto path = [this](int side, const char* name) { return wxString(Side(side) + name).ToStdWstring(); };
    std::vector<std::vector<std::wstring>> expected = {
        {path(1, "all.txt"), path(2, "all.txt"), path(3, "all.txt")},
        {path(1, "only12.txt"), path(2, "only12.txt")},
        {path(1, "only13.txt"), path(3, "only13.txt")},
        {path(2, "only23.txt"), path(3, "only23.txt")},
    };
    std::sort(compared.begin(), compared.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(compared, expected);
}

// A pipe in a text file's place on one side has no text to compare: the pair reports take the sides the compare
// judged, so a row equal on those has none and a row differing on them has theirs, never the pipe.
TEST_F(FolderReport, APipeBesideATextRowIsLeftOutOfItsPairReport)
{
    prepareMethod(kFMSSmart, true);
    std::vector<std::vector<std::wstring>>& compared = RecordPairs();
    std::filesystem::create_directories(home_ / "side3");
    for (const char* name : {"same.txt", "diff.txt"})
        ASSERT_EQ(::mkfifo((home_ / "side3" / name).c_str(), 0600), 0);
    CompareFolders(VD_MODE_FOLDER_3WAY,
                   {{{"same.txt", "one\n"}, {"diff.txt", "one\n"}}, {{"same.txt", "one\n"}, {"diff.txt", "two\n"}}, {}});
    Text();
    const auto path = [this](int side, const char* name) { return wxString(Side(side) + name).ToStdWstring(); };
    EXPECT_EQ(compared, (std::vector<std::vector<std::wstring>>{{path(1, "diff.txt"), path(2, "diff.txt")}}));
}

// The program's pair sessions are hidden: the branch browser's loading session, which the end of a shown
// session's compare clears, is left alone while a folder report compares its pairs.
TEST_F(FolderReport, ThePairSessionsLeaveTheLoadingSessionAlone)
{
    class LoadingHost : public vdSessionHost {
    public:
        void WriteToOutput(const std::wstring&) override {}
        void ResetLoaingSession() override { ++resets; }
        int resets = 0;
    } host;
    InstallFolderPairReportWriter();
    struct Restore {
        ~Restore()
        {
            vd::SetFolderPairReportWriter({});
            InstallSessionHost(nullptr);
        }
    } restore;
    prepareMethod(kFMSSmart, true);
    CompareFolders(VD_MODE_FOLDER, {{{"a.txt", "one\n"}}, {{"a.txt", "two\n"}}});
    InstallSessionHost(&host);
    const std::string report = Text();
    EXPECT_NE(report.find("\n[ 1 ] " + Side(1) + "a.txt "), std::string::npos) << report;
    EXPECT_NE(report.find("1\t* \tone\n \t* \ttwo\n"), std::string::npos) << report;
    EXPECT_EQ(host.resets, 0);
}

} // namespace
} // namespace vdtest
