// What the whole-file and windowed maps share: path conversion, opening read-only, the page size, error texts.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace vd::mapfile {

// Longest path the maps keep; longer paths are cut to this many characters.
inline constexpr std::size_t kMaxPathChars = 4095;

// The path in the C library's multibyte encoding; empty when it cannot be converted, so the call using it fails.
std::string ToLibcPath(const wchar_t* path);

// stat() of a wide path; false when it fails.
bool StatPath(const wchar_t* path, struct stat& fileStat);

// Opens a regular file for reading only: compared files are never opened for writing, so no content
// pointer can reach the user's file. Returns the descriptor and fills fileStat from it, or -1.
int OpenForReading(const wchar_t* path, struct stat& fileStat);

// The system page size in bytes (mapping offsets must be multiples of it).
std::uint64_t SystemPageSize();

// Text shown for a POSIX error code by the maps' error message; `joint` is the run of whitespace
// that joins the two halves of the longer texts. Empty for codes without a text.
std::wstring ErrorText(int code, const std::wstring& joint);

// Shows the error text for a code in a message box (through the installed prompt).
void ShowErrorMessage(int code, const std::wstring& joint);

} // namespace vd::mapfile
