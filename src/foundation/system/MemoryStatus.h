// The machine's memory figures, read from the kernel's memory report.
#pragma once

#include <cstdint>
#include <string>

namespace vd {

// Where the kernel reports memory; tests and benchmarks hand other reports.
inline constexpr const char* kMemInfoPath = "/proc/meminfo";
// Assumed available memory when the report cannot be read: small, so large files go to large-file mode.
inline constexpr std::uint64_t kUnknownMemory = 16777216;

// Bytes of physical memory available: free, buffers and cache; kUnknownMemory without a readable report.
std::uint64_t GetAvailablePhysicalMemory(const std::string& memInfoPath = kMemInfoPath);

// Total and available physical memory and swap in bytes; false (outputs unchanged) without a readable report.
bool GetTotalAndAvailablePhysicalMemory(std::uint64_t& total, std::uint64_t& available, std::uint64_t& totalSwap,
                                        std::uint64_t& availableSwap, const std::string& memInfoPath = kMemInfoPath);

// The memory status record; dwLength must be 64 on the way in.
struct MEMSTATUS {
    std::uint64_t dwLength = 0;
    std::uint64_t dwMemoryLoad = 0;   // percent of physical memory in use
    std::int64_t dwTotalPhys = 0;
    std::int64_t dwAvailPhys = 0;
    std::int64_t dwTotalPageFile = 0; // swap plus physical memory
    std::int64_t dwAvailPageFile = 0;
    std::int64_t dwTotalVirtual = 0;  // not filled
    std::int64_t dwAvailVirtual = 0;  // not filled
};

// Fills the record from the report, which may be in the older "Mem:"/"Swap:" table form or the
// "Key: value kB" form; false when dwLength is not 64.
bool GlobalMemStatus(MEMSTATUS* pStatus, const std::string& memInfoPath = kMemInfoPath);

} // namespace vd
