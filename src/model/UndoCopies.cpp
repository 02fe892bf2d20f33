// Per-session record of the merge engine's ".u1m" copies.
#include "model/UndoCopies.h"

#include <map>
#include <mutex>
#include <set>

#include "foundation/files/FileOps.h"

namespace {

// Keeps, for each session id, the set of copy paths that session recorded, with one mutex guarding
// every access. Removal acts on recorded paths alone.
std::mutex g_lock;
std::map<int, std::set<std::wstring>> g_copies;

} // namespace

namespace vd {

std::wstring UndoCopyName(const std::wstring& filePath) { return filePath + L".u1m"; }

void RecordUndoCopy(int sessionId, const std::wstring& copyPath)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_copies[sessionId].insert(copyPath);
}

bool RemoveRecordedUndoCopy(int sessionId, const std::wstring& filePath)
{
    const std::wstring copy = UndoCopyName(filePath);
    {
        std::lock_guard<std::mutex> lock(g_lock);
        auto session = g_copies.find(sessionId);
        if (session == g_copies.end() || !session->second.erase(copy))
            return false;
        if (session->second.empty())
            g_copies.erase(session);
    }
    // The delete runs after the lock is released, so slow disk work holds up no other session. The
    // record is gone by then, even if the delete fails.
    return korta_util::VD_RemoveFile(copy.c_str());
}

void ForgetUndoCopies(int sessionId)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_copies.erase(sessionId);
}

} // namespace vd
