// The memory check asked before large allocations, and a reallocation that never returns an empty block.
#include "model/MemoryChecks.h"

#include <cstdlib>

namespace korta_util {

int IsEnoughMemory(int, int, long long, long long*, bool) { return 1; }

unsigned char* ReallocMem(void* p, unsigned long size)
{
    return static_cast<unsigned char*>(std::realloc(p, size == 0 ? 1 : size));
}

} // namespace korta_util
