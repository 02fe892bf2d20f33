// Value conversions shared across the program: bool and int, flag bits, a 64-bit value from two halves.
#pragma once

#include <cstdint>

namespace korta_util {

inline int Bool2Int(bool b) { return b ? 1 : 0; }
inline bool Int2Bool(int i) { return i != 0; }
// Clears the given bits of flags.
inline void VD_ResetFlag(unsigned char& flags, unsigned char flag) { flags = static_cast<unsigned char>(flags & ~flag); }
// The low 32 bits of each half joined into one value; anything above 32 bits in either half is dropped.
std::uint64_t Get64ValueD(unsigned long& dwLow, unsigned long& dwHigh);

} // namespace korta_util
