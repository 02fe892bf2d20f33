// The toolkit's INI objects the store keeps its settings in, made from a settings file's text.
#pragma once

#include <memory>
#include <string>

class wxFileConfig;

namespace vdconfig {

// The settings text as the toolkit's INI object; null when the toolkit cannot take the text whole (a line
// it trips over, such as an entry without a name), so the caller treats the file as damaged. Values are
// read as they were written: no environment variable in them is expanded. The toolkit's reader is watched
// for the whole parse, so texts are parsed one at a time.
std::unique_ptr<wxFileConfig> IniFromText(const std::string& bytes);

// An INI object with nothing in it, reading values the same way.
std::unique_ptr<wxFileConfig> EmptyIni();

} // namespace vdconfig
