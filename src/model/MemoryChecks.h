// The memory check asked before large allocations, and a reallocation that never returns an empty block.
#pragma once

#include <string>

namespace korta_util {

// Whether nSizeToTest bytes (a negative size asks for the reserve kMemoryReserve) fit in the memory
// available now: physical memory only with bTestPhys, else physical memory and swap. The available figure
// goes to pI64AvailableMemory when given. Callers report a shortage themselves; nothing is shown here.
int IsEnoughMemory(int bHard, int bTestPhys, long long nSizeToTest, long long* pI64AvailableMemory,
                   bool bShowErrorMessage);
// The same over another memory report (tests).
int IsEnoughMemory(int bTestPhys, long long nSizeToTest, long long* pI64AvailableMemory,
                   const std::string& memInfoPath);
// realloc with a size of 0 taken as 1, so a valid block comes back unless memory is exhausted (then null,
// and p is left as it was).
unsigned char* ReallocMem(void* p, unsigned long size);

} // namespace korta_util
