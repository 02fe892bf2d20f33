// The texts of a folder result row's cells (sizes, dates, status and type): the formats belong to the
// application, which registers the maker; the panes ask for the texts before they show a row.
#pragma once

#include <functional>

#include "folders/FolderRecords.h"

namespace vd {

using FolderRowTextMaker = std::function<void(directory_result_file_data* pRow, int iCompareMode)>;

// Registers the maker (an empty one unregisters it).
void SetFolderRowTextMaker(FolderRowTextMaker maker);
// Fills the row's texts with the registered maker; nothing without one.
void MakeFolderRowTexts(directory_result_file_data* pRow, int iCompareMode);

} // namespace vd
