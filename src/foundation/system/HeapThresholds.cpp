#include "foundation/system/HeapThresholds.h"

#include <malloc.h>

namespace vd {

void FixHeapThresholds() { mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapMapThresholdBytes)); }

} // namespace vd
