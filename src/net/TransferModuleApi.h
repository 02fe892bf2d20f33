// The entry points of the transfer module, shared by the module and the program that loads it.
#pragma once

namespace vd {

struct TransferModuleApi {
    int version;
    // The transfer library's process-wide set-up; false when it failed.
    bool (*setUp)();
    // Its counterpart, called once for each set-up that succeeded.
    void (*release)();
};

// Raised whenever the table above changes, so a stale module left in a build is refused, not called.
inline constexpr int kTransferModuleVersion = 1;

inline constexpr const char* kTransferModuleEntry = "vd_transfer_module";

} // namespace vd
