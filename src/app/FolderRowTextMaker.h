// The application's maker of folder row texts: sizes and dates in its formats, the shared status and type texts.
#pragma once

class CFileExtensions;

// Registers the maker the folder panes ask before they show a row; extensions tell the rows' types, for the
// texts and for the compares rows open as.
void InstallFolderRowTextMaker(CFileExtensions* pExtensions);
