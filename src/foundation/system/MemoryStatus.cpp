// Memory figures from the kernel's memory report, in its two formats.
#include "foundation/system/MemoryStatus.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace vd {
namespace {

constexpr std::uint64_t kKiB = 1024;
// The report's lines are short; longer ones are read in pieces and their tails ignored.
constexpr int kLineBuffer = 256;

// Reads each line of the report into f; false when it cannot be opened.
template <typename F>
bool ForEachLine(const std::string& path, F f)
{
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (!file)
        return false;
    char line[kLineBuffer];
    while (std::fgets(line, sizeof line, file))
        f(line);
    std::fclose(file);
    return true;
}

// The value of a "Key: value" line in kibibytes, when the line has that key.
bool KeyValue(const char* line, const char* key, std::uint64_t& value)
{
    const std::size_t n = std::strlen(key);
    if (std::strncmp(line, key, n) != 0)
        return false;
    unsigned long long v = 0;
    if (std::sscanf(line + n, " %llu", &v) != 1)
        return false;
    value = v;
    return true;
}

// The memory figures of a report, in bytes.
struct Figures {
    std::uint64_t total = 0, available = 0, swapTotal = 0, swapFree = 0;
};

// Reads the figures of a report; false when it cannot be opened. The older table form ("Mem:" and "Swap:"
// rows in bytes) counts only when the report has no key-value lines: some kernels print both.
bool ReadFigures(const std::string& path, Figures& out)
{
    Figures keyed, table;
    bool anyKeyed = false;
    const bool read = ForEachLine(path, [&](const char* line) {
        std::uint64_t v = 0;
        unsigned long long n[6] = {};
        if (std::sscanf(line, "Mem: %llu %llu %llu %llu %llu %llu", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]) == 6) {
            table.total = n[0];
            table.available = n[2] + n[4] + n[5]; // free, buffers, cached
        } else if (std::sscanf(line, "Swap: %llu %llu %llu", &n[0], &n[1], &n[2]) == 3) {
            table.swapTotal = n[0];
            table.swapFree = n[2];
        } else if (KeyValue(line, "MemTotal:", v)) {
            keyed.total = v * kKiB;
            anyKeyed = true;
        } else if (KeyValue(line, "MemFree:", v) || KeyValue(line, "Buffers:", v) || KeyValue(line, "Cached:", v)) {
            keyed.available += v * kKiB;
            anyKeyed = true;
        } else if (KeyValue(line, "SwapTotal:", v)) {
            keyed.swapTotal = v * kKiB;
            anyKeyed = true;
        } else if (KeyValue(line, "SwapFree:", v)) {
            keyed.swapFree = v * kKiB;
            anyKeyed = true;
        }
    });
    out = anyKeyed ? keyed : table;
    return read;
}

} // namespace

std::uint64_t GetAvailablePhysicalMemory(const std::string& memInfoPath)
{
    Figures f;
    return ReadFigures(memInfoPath, f) ? f.available : kUnknownMemory;
}

bool GetTotalAndAvailablePhysicalMemory(std::uint64_t& total, std::uint64_t& available, std::uint64_t& totalSwap,
                                        std::uint64_t& availableSwap, const std::string& memInfoPath)
{
    Figures f;
    if (!ReadFigures(memInfoPath, f))
        return false;
    total = f.total;
    available = f.available;
    totalSwap = f.swapTotal;
    availableSwap = f.swapFree;
    return true;
}

bool GlobalMemStatus(MEMSTATUS* pStatus, const std::string& memInfoPath)
{
    constexpr std::uint64_t kRecordLength = 64;
    if (!pStatus || pStatus->dwLength != kRecordLength)
        return false;
    std::int64_t totalPhys = static_cast<std::int64_t>(kUnknownMemory);
    std::int64_t availPhys = totalPhys, totalSwap = totalPhys, availSwap = totalPhys;
    std::FILE* probe = std::fopen(memInfoPath.c_str(), "re");
    if (probe) {
        std::fclose(probe);
        totalPhys = availPhys = totalSwap = availSwap = 0;
        ForEachLine(memInfoPath, [&](const char* line) {
            long long n[6] = {};
            std::uint64_t v = 0;
            if (std::sscanf(line, "Mem: %lld %lld %lld %lld %lld %lld", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]) == 6) {
                totalPhys += n[0];
                availPhys += n[2] + n[4] + n[5];
            } else if (std::sscanf(line, "Swap: %lld %lld %lld", &n[0], &n[1], &n[2]) == 3) {
                totalSwap += n[0];
                availSwap += n[2];
            } else if (KeyValue(line, "MemTotal:", v)) {
                totalPhys = static_cast<std::int64_t>(v * kKiB);
            } else if (KeyValue(line, "MemFree:", v)) {
                availPhys = static_cast<std::int64_t>(v * kKiB);
            } else if (KeyValue(line, "SwapTotal:", v)) {
                totalSwap = static_cast<std::int64_t>(v * kKiB);
            } else if (KeyValue(line, "SwapFree:", v)) {
                availSwap = static_cast<std::int64_t>(v * kKiB);
            } else if (KeyValue(line, "Buffers:", v) || KeyValue(line, "Cached:", v)) {
                availPhys += static_cast<std::int64_t>(v * kKiB);
            }
        });
    }
    pStatus->dwMemoryLoad =
        totalPhys != 0 ? static_cast<std::uint64_t>((totalPhys - availPhys) / (totalPhys / 100 ? totalPhys / 100 : 1))
                       : 0;
    // The swap figures count physical memory too.
    pStatus->dwAvailPageFile = availSwap + availPhys;
    pStatus->dwTotalPageFile = totalPhys + totalSwap;
    if (totalSwap == 0) {
        --totalPhys;
        --availPhys;
    }
    pStatus->dwTotalPhys = totalPhys;
    pStatus->dwAvailPhys = availPhys;
    return true;
}

} // namespace vd
