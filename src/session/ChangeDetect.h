// The text with which the changed-file prompt names a file changed on disk.
#pragma once

#include <string>

namespace vd {

// Long paths are broken after every this many characters so that the prompt stays narrow.
inline constexpr std::size_t kChangedFileLineChars = 61;

// The path, broken into lines of kChangedFileLineChars, an empty line and the question whether to reload it.
std::wstring ChangedFileMessage(const std::wstring& path);

} // namespace vd
