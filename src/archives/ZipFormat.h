// The zip format's record signatures and field limits, shared by the reader of the directory and the writer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vd_archive::zipformat {

inline constexpr std::uint32_t kLocalHeaderSig = 0x04034b50;
inline constexpr std::uint32_t kCentralHeaderSig = 0x02014b50;
inline constexpr std::uint32_t kDescriptorSig = 0x08074b50;
inline constexpr std::uint32_t kEndSig = 0x06054b50;
inline constexpr std::uint32_t kEnd64Sig = 0x06064b50;
inline constexpr std::uint32_t kEnd64LocatorSig = 0x07064b50;
inline constexpr std::uint16_t kZip64ExtraId = 0x0001;
// Extended time fields: NTFS times in 100 ns steps since 1601, and Unix seconds since 1970.
inline constexpr std::uint16_t kNtfsTimeExtraId = 0x000a;
inline constexpr std::uint16_t kUnixTimeExtraId = 0x5455;
// Where the NTFS count starts: 1970 in 100 ns steps from 1601. The Unix field holds signed 32-bit seconds.
inline constexpr std::int64_t kNtfsEpoch = 116444736000000000;
// A 32- or 16-bit field at its maximum says that the value stands in a 64-bit record.
inline constexpr std::uint32_t kMax32 = 0xffffffffu;
inline constexpr std::uint16_t kMax16 = 0xffffu;
inline constexpr std::size_t kCentralHeaderSize = 46;
inline constexpr std::size_t kEndSize = 22;
inline constexpr std::size_t kEnd64Size = 56;
inline constexpr std::size_t kLocatorSize = 20;

// Whether an entry is a symbolic link: made on Unix (the high byte of "version made by"), with the link type in
// the file mode that the high half of its external attributes holds. Its data is the link's target.
inline constexpr bool IsSymbolicLink(std::uint16_t versionMadeBy, std::uint32_t externalAttrib)
{
    constexpr std::uint16_t kUnixHost = 3;
    constexpr std::uint32_t kTypeMask = 0170000, kLinkType = 0120000;
    return versionMadeBy >> 8 == kUnixHost && (externalAttrib >> 16 & kTypeMask) == kLinkType;
}

} // namespace vd_archive::zipformat
