// The installed session host.
#include "session/SessionHost.h"

#include <atomic>

namespace {
std::atomic<vdSessionHost*> g_host{nullptr};
}

vdSessionHost* GetSessionHost() { return g_host.load(); }

void InstallSessionHost(vdSessionHost* host) { g_host.store(host); }
