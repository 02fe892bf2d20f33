// A text line as the in-place editor shows it and the stored form of what the user made of it.
#pragma once

#include <string>

namespace vd {

// The line's text for the editor: tabs expanded to the panes' tab stops, no marks and no terminator, so the
// editor's characters stand where the row shows them.
std::wstring EditableLine(const std::string& storedUtf8, int tabLength);

// The stored UTF-8 form of an edited line: the parts the user left alone keep their original bytes (tabs
// among them, which the editor showed as spaces), the changed middle is the typed text, and the original
// terminator ends it, so an emptied line stays a line.
std::string StoredEditedLine(const std::string& storedUtf8, const std::wstring& edited, int tabLength);

} // namespace vd
