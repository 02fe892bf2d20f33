// The compare a group of items dropped on the main window asks for.
#pragma once

#include <vector>

#include <wx/string.h>

class CFileExtensions;

struct stDroppedItemsMode {
    int iMode = 0;            // the compare mode of the new session
    bool bNullCharFound = false; // a file that is not text made it a binary compare: the user is told why
};

// Up to three items: any folder or archive makes a folder compare (three-way with three items); otherwise
// files compare as text (three-way with three), unless one of them is not text, which makes a fast binary
// compare of the first two. bForceText takes every file as text without reading it.
stDroppedItemsMode CompareModeOfDroppedItems(const std::vector<wxString>& items, CFileExtensions* pExtensions,
                                             bool bForceText);
