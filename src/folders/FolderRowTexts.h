// The texts of a folder result row's cells (sizes, dates, status and type): the formats belong to the
// application, which registers the maker; the panes ask for the texts before they show a row. Sizes and dates
// are made whenever a cell is shown and never kept with the row.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/datetime.h>
#include <wx/string.h>

#include "folders/FolderRecords.h"

namespace vd {

// bType: the type text too, which costs more than the rest (a file whose extension is not listed is looked at).
using FolderRowTextMaker = std::function<void(directory_result_file_data* pRow, int iCompareMode, bool bType)>;

// Registers the maker (an empty one unregisters it).
void SetFolderRowTextMaker(FolderRowTextMaker maker);
// Fills the row's texts with the registered maker; nothing without one.
void MakeFolderRowTexts(directory_result_file_data* pRow, int iCompareMode, bool bType = true);

enum class FolderSideTextKind { Size, Time };
// Formats a size or a modification time as the application shows it.
struct FolderSideTextFormats {
    wxString (*size)(std::uint64_t bytes) = nullptr;
    // bMilliseconds: the seconds are followed by the milliseconds.
    wxString (*time)(const wxDateTime& modified, bool bMilliseconds) = nullptr;
};
// Registers the formats (empty ones unregister them).
void SetFolderSideTextFormats(FolderSideTextFormats formats);
// The size or time text of a row's side (1..3): empty where the side is missing, for a folder's size, for a time
// not known, and without registered formats. A time the compare found newer or older than another side's within
// the same second shows its milliseconds, so that the row does not read alike where it differs.
wxString FolderSideText(const directory_result_file_data* pRow, int side, FolderSideTextKind kind);
// A modification time as the registered format shows it, with the milliseconds when asked; empty without one.
wxString FolderTimeText(const wxDateTime& modified, bool bMilliseconds);

} // namespace vd
