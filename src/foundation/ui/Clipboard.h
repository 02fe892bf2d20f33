// Text exchange with the desktop clipboard in the toolkit's Unicode text format.
#pragma once

#include <string>
#include <vector>
#include <wx/string.h>

namespace korta_util {

// 1 when the text is on the clipboard, else 0 (silently when the clipboard cannot be opened).
int CopyFunctionS(const wxString& sBuffer);
// Places the text on the open clipboard and flushes it so it outlives the program.
bool SetClipboardData(const wxString& data);
// Reads the open clipboard's text into data (unchanged when there is none) and closes the clipboard.
bool GetClipboardData(wxString& data);
// The clipboard's text as UTF-8; false with an empty buffer when there is no text.
bool PasteFunction(std::string& sBuffer);
// The clipboard's non-empty lines as UTF-8; false with an empty list when there is no text.
bool PasteFunctionAsList(std::vector<std::string>& lstBuffer);
// True when the clipboard offers no plain text.
bool KORTA_IsClipboardEmpty();

} // namespace korta_util
