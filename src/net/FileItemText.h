// The one-line text form of a remote entry, the stored names of its kinds, and the orders entries are listed in.
#pragma once

#include <wx/string.h>

#include "net/FileItem.h"

namespace korta {

// The entry's 22 fields joined by "|": texts in hex (the account id as it is), numbers in decimal, the date as
// hex of "YYYY-MM-DDTHH:MM:SS" in local time, the kind by name, the flags as "true"/"false". Children are left
// out.
void ToString(const FileItem& item, wxString& text);
// Takes the fields by position; fields missing at the end, and a date that does not read, keep what the entry
// had.
void FromString(FileItem& item, const wxString& text);
// Unnamed values leave the text as it was; unknown texts leave the value.
void ToString(FileItemType value, wxString& text);
void FromString(FileItemType& value, const wxString& text);

enum FileItemSortType {
    SORT_NAME = 0,
    SORT_SIZE = 1,
    SORT_DATE = 2,
    SORT_TYPE = 3,
    SORT_NAME_REVERSE = 4,
    SORT_SIZE_REVERSE = 5,
    SORT_DATE_REVERSE = 6,
    SORT_TYPE_REVERSE = 7,
};

// Accounts, the up-folder row, status rows and folders come before links and files whatever the order; within
// one kind the sort type decides (names and types without regard to letter case).
bool FileItemSort(const FileItem& item1, const FileItem& item2, FileItemSortType type);

class FileItemSorter {
public:
    explicit FileItemSorter(FileItemSortType type) : type_(type) {}
    bool operator()(const FileItem& item1, const FileItem& item2) const { return FileItemSort(item1, item2, type_); }

private:
    FileItemSortType type_;
};

// Plain ascending orders, without grouping by kind.
bool SortByName(const FileItem& item1, const FileItem& item2);
bool SortBySize(const FileItem& item1, const FileItem& item2);
bool SortByDate(const FileItem& item1, const FileItem& item2);
bool SortByType(const FileItem& item1, const FileItem& item2);

} // namespace korta
