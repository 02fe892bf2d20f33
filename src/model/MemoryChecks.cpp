// The memory check asked before large allocations, and a reallocation that never returns an empty block.
#include "model/MemoryChecks.h"

#include <cstdlib>

#include "foundation/system/MemoryStatus.h"

namespace korta_util {

namespace {

// What a size of -1 asks for: the reserve the comparers keep for their failure path.
constexpr long long kMemoryReserve = 4194304;

} // namespace

int IsEnoughMemory(int bTestPhys, long long nSizeToTest, long long* pI64AvailableMemory, const std::string& memInfoPath)
{
    const long long wanted = nSizeToTest < 0 ? kMemoryReserve : nSizeToTest;
    long long available = 0;
    std::uint64_t total = 0, physical = 0, totalSwap = 0, swap = 0;
    if (vd::GetTotalAndAvailablePhysicalMemory(total, physical, totalSwap, swap, memInfoPath))
        available = static_cast<long long>(physical + (bTestPhys ? 0 : swap));
    else
        available = static_cast<long long>(vd::kUnknownMemory);
    if (pI64AvailableMemory)
        *pI64AvailableMemory = available;
    return wanted <= available ? 1 : 0;
}

int IsEnoughMemory(int, int bTestPhys, long long nSizeToTest, long long* pI64AvailableMemory, bool)
{
    return IsEnoughMemory(bTestPhys, nSizeToTest, pI64AvailableMemory, vd::kMemInfoPath);
}

unsigned char* ReallocMem(void* p, unsigned long size)
{
    return static_cast<unsigned char*>(std::realloc(p, size == 0 ? 1 : size));
}

} // namespace korta_util
