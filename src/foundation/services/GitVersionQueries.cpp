#include "foundation/services/GitVersionQueries.h"

#include <atomic>

namespace vd {

namespace {
std::atomic<GitVersionQueries*> g_queries{nullptr};
}

GitVersionQueries* GetGitVersionQueries() { return g_queries.load(); }

void InstallGitVersionQueries(GitVersionQueries* queries) { g_queries.store(queries); }

} // namespace vd
