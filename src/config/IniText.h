// The settings files' texts as INI documents: the bytes decoded as the files have always been read.
#pragma once

#include "config/IniDocument.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vdconfig {

// The settings text as an INI document; null when the text holds a line no reader of these files takes
// (an entry without a name, a repeated group header), so the caller treats the file as damaged. The bytes
// are UTF-8, or with a byte-order mark UTF-16 or UTF-32; a text that is none of these is read as
// ISO 8859-1, and one that cannot be decoded at all as empty. A zero character ends the text. A text that
// cannot be decoded and the lines the reader passes by are appended to problems, when given, as the messages
// the user is told; nothing is shown here.
// Each problem begins with source, the file's name as the user knows it.
std::unique_ptr<IniDocument> IniFromText(const std::string& bytes, std::vector<wxString>* problems = nullptr,
                                         const wxString& source = "settings file");

// A document's text as the toolkit's string and back, every code point kept (also those a file decoded
// from UTF-16 or UTF-32 may hold that UTF-8 has no place for).
wxString WideOf(std::string_view text);
std::string BytesOf(const wxString& text);

} // namespace vdconfig
