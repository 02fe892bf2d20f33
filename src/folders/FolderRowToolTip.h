// The tip a folder pane shows over a row's picture: the row's state as the pane's pair of sides names it.
#pragma once

#include <string>

struct directory_result_file_data;

namespace vd::folderrow {

// Pane 1 tells the state between sides 1 and 2, pane 3 between sides 2 and 3, the middle pane both (the second
// after a blank, when the row has it). Empty while the row's state texts are not made yet.
std::wstring ToolTipText(const directory_result_file_data* row, int pane);

} // namespace vd::folderrow
