// A transfer module left from an older build: its table is of another version, and nothing in it may be called.
#include <cstdlib>

#include "net/TransferModuleApi.h"

namespace {

bool SetUp() { std::abort(); }

void Release() { std::abort(); }

// Only the version is read from a stale table.
const vd::TransferModuleApi kApi{vd::kTransferModuleVersion + 1, &SetUp, &Release, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr};

} // namespace

extern "C" __attribute__((visibility("default"))) const vd::TransferModuleApi* vd_transfer_module() { return &kApi; }
