// Conversion of wide paths to the bytes the system calls take, and back.
#pragma once

#include <string>
#include <wx/string.h>

namespace korta_util {

// The path in the file-name encoding of the system (the locale's, falling back on UTF-8 when the
// locale cannot hold a character, so that no name turns into an empty string).
std::string PathToNative(const wxString& sPath);
// The wide form of system path bytes, with the same fallback.
wxString NativeToPath(const std::string& sBytes);
// Whether the path names a regular file (a link followed to one), asked by the name's bytes: a wide path the
// standard library converts by the "C" locale throws for any character beyond ASCII.
bool IsRegularFileAt(const wxString& sPath);

// Names as the folder scan reads them (a byte that is not UTF-8 as U+DC00 plus the byte) and written back to their
// own bytes from either kept form, whatever the locale: for names that come from elsewhere than the disk
// (archive members), so that they meet the disk's names.
wxMBConv& BytewiseNameConverter();

// Makes the toolkit's file names bytewise (a name that is not UTF-8 keeps its bytes through every file call), unless
// the locale names another 8-bit file-name encoding, where every byte is a character already. After the toolkit's
// start, which installs a converter of its own; the choice is the one TakeBytewiseFileNamesEarly made, if any.
void UseBytewiseFileNames();
// Makes the choice above for the two conversions of this file before the toolkit starts, and only for them: from
// then on they convert with the program's own converter and never read the toolkit's, which its start replaces
// while a compare begun before it may convert names. Once, before any thread converts a name; whether the names
// are bytewise (when not, the two keep following the toolkit's converter, and nothing may convert beside its start).
bool TakeBytewiseFileNamesEarly();

} // namespace korta_util
