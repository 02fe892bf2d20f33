// The plain-text report of a compare session: header lines, the result body, footer lines and the summary.
#pragma once

#include <string>

#include <wx/string.h>

#include "reports/OneSideReport.h"

class vdCompareSession;

// Width of the header and footer lines and of the separators around them.
inline constexpr int kReportLineWidth = 120;

// The body layouts of a text report.
enum class TextReportLayout { Classic, SideBySide, InContext, OneSide };
// The layout the options ask for: one side first, then differences in context, then side by side.
TextReportLayout ChosenTextLayout();

// Writes the report of the session's result to sResName: appended in the session's append mode (a line break
// first), else replacing the file. nShowID negative takes the session's show filter; bPrevView leaves out the
// header and footer; view names the active pane, whose file alone a one-side report shows. False when nothing
// could be written, with why in psError ("Cannot open temp file", a
// session without compare data) or when the file could not be closed ("Cannot close temp file").
bool SaveResToFile(vdCompareSession& session, const wxString& sResName, int nShowID, int bPrevView,
                   std::wstring* psError, const stReportView& view = {});
