// The header and footer line of text reports: left, centre and right texts aligned in one line.
#pragma once

#include <wx/string.h>

// One header or footer definition of a text report.
struct stHeaderFooter {
    static constexpr int kTextSize = 4096;
    wchar_t wcszStringLeft[kTextSize] = {};
    wchar_t wcszStringCenter[kTextSize] = {};
    wchar_t wcszStringRight[kTextSize] = {};
    int bDataSet = 0;
};

namespace korta_util {

// A line of nWidth cells: the left text from cell 0, the centre text centred, the right text ending at the
// last cell; right wins over centre, centre over left. A text that would start at cell 0 or before is left
// out. Empty for a null definition or a width of 0 or less.
wxString GetAlignedString(int nWidth, const stHeaderFooter* pstHeaderFooter);

} // namespace korta_util
