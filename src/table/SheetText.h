// The cells of spreadsheets (zipped XML workbooks and open-document spreadsheets) as tab-separated rows.
#pragma once

#include <string>
#include <vector>

namespace vd::doc {

struct SheetText {
    std::wstring name;
    // One line per row, cells separated by tabs; rows left out of the file are empty lines.
    std::vector<std::wstring> rows;
    bool active = false;
};

// False for a file that is no readable workbook of either kind.
bool ReadSpreadsheet(const std::wstring& path, std::vector<SheetText>& sheets);

} // namespace vd::doc
