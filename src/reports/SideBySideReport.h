// The side-by-side body of a text report: one row per aligned line, the number, the pair's marker, the left text
// in a column of fixed width, five spaces and the right text; three-way rows add the second pair's marker and the
// third text.
#pragma once

class vdCompareSession;
class vdReportFile;

// Column widths: three texts share the line in a three-way report.
inline constexpr unsigned kSideBySideWidth = 60;
inline constexpr unsigned kSideBySideWidth3 = 40;

// Writes the body with show filter nShowID (0 all rows, 1 differing rows, 2 matching rows) and column width
// nStringWhithToRes; viewMode 2 numbers three-way rows by pair 2-3. False, writing nothing, without text data.
bool SaveResToFile_New(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                       unsigned int nStringWhithToRes, int viewMode);
