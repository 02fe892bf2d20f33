// The memory check asked before large allocations, and a reallocation that never returns an empty block.
#pragma once

namespace korta_util {

// Linux overcommits and reports no useful figure, so the check always answers that memory is enough;
// it leaves pI64AvailableMemory as it was and shows nothing. Allocations still report their own failures.
int IsEnoughMemory(int bHard, int bTestPhys, long long nSizeToTest, long long* pI64AvailableMemory,
                   bool bShowErrorMessage);
// realloc with a size of 0 taken as 1, so a valid block comes back unless memory is exhausted (then null,
// and p is left as it was).
unsigned char* ReallocMem(void* p, unsigned long size);

} // namespace korta_util
