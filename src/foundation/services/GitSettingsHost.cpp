#include "foundation/services/GitSettingsHost.h"

#include <atomic>

namespace vd {

namespace {
std::atomic<GitSettingsHost*> g_host{nullptr};
}

GitSettingsHost* GetGitSettingsHost() { return g_host.load(); }

void InstallGitSettingsHost(GitSettingsHost* host) { g_host.store(host); }

} // namespace vd
