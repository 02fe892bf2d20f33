// Tells a text file from a binary one by a NUL byte in its head, as the compare modes choose between them.
#pragma once

#include <cstddef>

#include <wx/string.h>

namespace korta_util {

// Enough of a file's head to tell text from binary without reading large files whole.
constexpr std::size_t kTextProbeBytes = 64 * 1024;

constexpr int kProbeUnreadable = -1;
constexpr int kProbeText = 1;
constexpr int kProbeBinary = 2;

// kProbeBinary when the first `probeBytes` bytes of the file hold a NUL and are no UTF-16 text (full of NULs): the
// file's size is odd, or they start with no UTF-16 byte-order mark, nor look like UTF-16 without one; a UTF-8 or
// UTF-32 mark before a NUL makes no text.
// kProbeText otherwise, kProbeUnreadable when the file cannot be opened or read.
int ProbeTextOrBinary(const wxString& sPath, std::size_t probeBytes = kTextProbeBytes);

// Whether the first `probeBytes` bytes of the file hold a NUL, whatever mark or encoding they start with (false
// when the file cannot be opened or read): the plain test some peers tell binary files by.
bool HeadHoldsNul(const wxString& sPath, std::size_t probeBytes);

} // namespace korta_util
