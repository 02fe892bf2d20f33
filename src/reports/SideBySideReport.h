// The side-by-side body of a text report: one row per aligned line, the number, the pair's marker, the left text
// in a column of fixed width, five spaces and the right text; three-way rows add the second pair's marker and the
// third text.
#pragma once

#include <functional>

class CMainTextWrapper;
class vdCompareSession;
class vdReportFile;
class vdReportProgress;
class vdSessionDetails;

// One line of a side-by-side row: whether its pair has the row at all, its virtual line (0 past the table's
// end) and whether it waits for the next row (related lines), its text left out of this one.
struct stSideBySideLine {
    bool given = false;
    int index = 0;
    bool held = false;
    int state = -1; // the line's state (its difference type) as the walk read it; -1 when it did not
};
// Kinds of a row's pair: 0 matching, 1 changed, 2 only on the right, 3 only on the left, 4 fillers on both
// sides, 5 and 6 as 2 and 3 with the other side waiting (related lines), -1 none (also a three-way pair that
// waits whole while the other pair writes a line only its outer file has).
struct stSideBySideRow {
    int row = 0;
    stSideBySideLine line[4]; // tables 0 and 1 (pair 1-2), 2 and 3 (pair 2-3)
    int kind12 = -1, kind23 = -1;
};
// The rows of the aligned line tables in order, each handed to visit; false from visit ends the walk.
void WalkSideBySideRows(const vdSessionDetails& d, CMainTextWrapper& mtw,
                        const std::function<bool(const stSideBySideRow&)>& visit);

// Column widths: three texts share the line in a three-way report.
inline constexpr unsigned kSideBySideWidth = 60;
inline constexpr unsigned kSideBySideWidth3 = 40;

// Writes the body with show filter nShowID (0 all rows, 1 differing rows, 2 matching rows) and column width
// nStringWhithToRes; viewMode 2 numbers three-way rows by pair 2-3; a stop seen by progress ends the rows. False,
// writing nothing, without text data.
bool SaveResToFile_New(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                       unsigned int nStringWhithToRes, int viewMode, vdReportProgress* progress = nullptr);
