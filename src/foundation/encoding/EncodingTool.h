// The encoding tool of a table side: which family an encoding belongs to, named by the command whose picture the
// tool shows, and the tip that names the family.
#pragma once

#include "foundation/encoding/EncodingTable.h"

namespace vd {

// The families' commands.
inline constexpr int kEncodingToolAnsi = 30250;
inline constexpr int kEncodingToolEbcdic = 30251;
inline constexpr int kEncodingToolMac = 30252;
inline constexpr int kEncodingToolUtf8 = 30253;
inline constexpr int kEncodingToolUtf8Mac = 30254;
inline constexpr int kEncodingToolUnicodeMac = 30255;
inline constexpr int kEncodingToolOem = 30256;
inline constexpr int kEncodingToolUnicode = 30189;

// UTF-8 (marked or not), the UTF-16 and UTF-32 forms, then by the catalogue's description: EBCDIC, OEM and Mac
// code pages; every other encoding (none among them) is ANSI.
int EncodingToolCommand(vdFileEncoding encoding);
// The family's tip, untranslated; "ANSI" for a command that names no family.
const wchar_t* EncodingToolTip(int commandId);

} // namespace vd
