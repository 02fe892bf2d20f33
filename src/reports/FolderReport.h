// The reports of a folder result: the text report's table of the shown rows (each pane's shown columns, padded
// to their widest cell) and the HTML page's table of them, each cell classed by its row's state on its pane.
#pragma once

#include <array>

#include "folders/FolderColumns.h"
#include "foundation/compare/CompareMode.h"

class CDirModes;
struct directory_result_file_data;
class vdCompareSession;
class vdReportFile;
class vdReportProgress;

// What a folder report reads: the session's folder controller with its result, each pane's columns (pane 3
// only in a three-way compare) and the folder show filter (negative: the session's).
struct stFolderReport {
    const vdCompareSession* session = nullptr;
    CDirModes* modes = nullptr;
    std::array<CFolderColumns, 3> columns{CFolderColumns(VD_MODE_FOLDER, 1), CFolderColumns(VD_MODE_FOLDER, 2),
                                          CFolderColumns(VD_MODE_FOLDER, 3)};
    int filter = -1;
};
// The report of a folder session with the column layouts its panes keep (their defaults where none is kept);
// its modes are null unless the session has a folder result.
stFolderReport FolderReportOf(const vdCompareSession& session);

// The rows a report shows, in the order the panes show them.
const directory_result_file_data* FirstShownFolderRow(const stFolderReport& r);
// Whether the filter shows the row: its differences, its matches, or a row always shown.
bool FolderReportShows(const stFolderReport& r, const directory_result_file_data* row);

// Whether the compare compared text files as text and keeps their results: its text report ends without a
// footer block, followed by its text pairs' own reports.
bool FolderReportKeepsTextResults(const stFolderReport& r);

// A walk over the shown rows goes on to its next row: the progress counts it and neither it nor the session has
// seen a stop (which ends the progress as aborted).
bool FolderWalkGoesOn(const stFolderReport& r, vdReportProgress& progress);

// Writes the text report's table: its header line between two rules of its length, then a line per shown row
// ("none" in an empty cell); a stop request ends it. Without a column there is no header line, nor rules, and
// each row is an empty line. The header line's length, for the rules after the table; 0 without a shown row or
// a column.
int WriteFolderReportTable(const stFolderReport& r, vdReportFile& file);

// Writes the HTML page's folder table: the folders' names, the columns' captions and a row per shown row, each
// cell classed by the row's state on its pane, the first cell of each pane indented by its depth after its
// icon. False, writing nothing, without a shown row.
bool CreateDirResult(const stFolderReport& r, vdReportFile& file);
