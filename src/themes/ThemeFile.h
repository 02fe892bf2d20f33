// Theme files in the user's folders: file names from theme names, reading their text, writing them whole.
#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

namespace kortaThemes {

// The extension of theme files, without its dot.
inline constexpr const char* kThemeFileExtension = "hv-theme";

// The file name of a theme ("Midnight.hv-theme"); none for a name that could leave its folder or that
// no file system takes: empty, with a path separator, with "..", or with control characters.
std::optional<wxString> ThemeFileName(const std::string& themeName);

// The text of a theme file as UTF-8 for the theme reader: a file in UTF-8 (with or without its byte
// order mark), in UTF-16 with its byte order mark or declaring its encoding is passed as it is, any
// other file is read as ISO-8859-1. Empty when the file cannot be read, is empty or is larger than
// a theme text may be.
std::string LoadThemeFileText(const wxString& path);

enum class ThemeSaveResult { Saved, BadName, WriteFailed };
// Writes the theme text as folder/<name>.hv-theme through a temporary file renamed over the old one,
// so a failed write leaves the previous file whole.
ThemeSaveResult SaveThemeFile(const wxString& folder, const std::string& themeName, const std::string& text);

} // namespace kortaThemes
