// A receiving side for the Git search workers that records what they report, and the application
// services and main-frame posts those workers expect, for tests without windows.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"

namespace vdtest {

// Keeps what a Git search reports, and the messages posted to the main frame, in plain fields that
// a test reads afterwards. The target's overrides and the receiver of the posts may run on a
// worker's thread, so each writes under its own object's mutex. The two classes share no state:
// one is handed to a worker as its target, the other works through process-wide hooks for as long
// as it lives. A test that reads a field directly takes no lock, so it first waits until the
// worker is done.
class ScanRecorder : public CGitScanTarget {
public:
    int AddItem(const stGitListItem& item) override
    {
        std::lock_guard<std::mutex> lock(m_);
        items.push_back(item);
        // The count after the push: the first item gives 1, the third 3.
        return static_cast<int>(items.size());
    }
    // Only counts the call; items reported earlier stay in the list, so Paths() still returns
    // them.
    void ClearItems() override { std::lock_guard<std::mutex> lock(m_); ++clears; }
    void SearchFinished() override { std::lock_guard<std::mutex> lock(m_); ++finished; }
    void ReplaceItems(const std::vector<stGitListItem>& all) override
    {
        std::lock_guard<std::mutex> lock(m_);
        replaced = all;
        // A replacement counts as an end as well, so a search that calls this and then
        // SearchFinished leaves finished at 2.
        ++finished;
    }
    void AppendExpandedItems(std::vector<stGitListItem> list, const std::wstring& folder) override
    {
        std::lock_guard<std::mutex> lock(m_);
        // Holds the latest call's list only, not a sum over calls.
        expandedItems = std::move(list);
        expandedFolder = folder;
    }
    void SetFileList(const std::vector<stGitListItem>& list) override
    {
        std::lock_guard<std::mutex> lock(m_);
        files = list;
        ++fileLists;
    }
    void SetBranchBrowserPath(int flags, const std::vector<std::wstring>& paths) override
    {
        std::lock_guard<std::mutex> lock(m_);
        branchFlags = flags;
        branchPaths = paths;
    }
    // Every failed search ends (failedEnds); the reasons warned of go to failures.
    void SearchFailed(const std::wstring& reason, bool bWarn) override
    {
        std::lock_guard<std::mutex> lock(m_);
        ++failedEnds;
        if (bWarn)
            failures.push_back(reason);
    }
    void HideRepository(const std::wstring& folder) override { std::lock_guard<std::mutex> lock(m_); hidden.push_back(folder); }

    // The full paths of the items reported, in order.
    std::vector<std::wstring> Paths() const
    {
        std::lock_guard<std::mutex> lock(m_);
        std::vector<std::wstring> out;
        for (const stGitListItem& item : items)
            out.push_back(item.wsFullPath_);
        return out;
    }

    // Mutable so that the const Paths() can lock it. It isn't recursive: calling Paths() while
    // holding it would deadlock.
    mutable std::mutex m_;
    std::vector<stGitListItem> items, replaced, files, expandedItems;
    std::wstring expandedFolder;
    std::vector<std::wstring> failures, hidden, branchPaths;
    int clears = 0, finished = 0, failedEnds = 0, fileLists = 0, branchFlags = 0;
};

// The main frame's posts of a run, by type, with the records the repository workers send.
class MainFramePosts {
public:
    MainFramePosts()
    {
        app.m_bHasMainWindow = true;
        vd::InstallAppServices(&app);
        // The receiver captures this, so the object must stay at its address while installed; that
        // is why copying is deleted.
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            std::lock_guard<std::mutex> lock(m_);
            types.push_back(m.type);
            // The type decides what the record is cast to, unchecked. The record is copied, so it
            // outlasts the message.
            if (m.type == vdxWM_GIT_UPDATE_REPOSITORIES)
                updates.push_back(*static_cast<stGitUpdateRepositories*>(m.record.GetData()));
            if (m.type == vdxWM_GIT_ADD_DATA_TO_REP_LIST)
                repListAdds.push_back(*static_cast<stGitRepListAdd*>(m.record.GetData()));
            if (m.type == vdxWM_GIT_CONTROLLED_RESPONSE)
                controlled.push_back(*static_cast<stGitControlledThread*>(m.record.GetData()));
        });
    }
    ~MainFramePosts()
    {
        // Taken out before the members are destroyed, since the receiver writes to them.
        vd::SetHeadlessReceiver(nullptr);
        vd::InstallAppServices(nullptr);
    }
    MainFramePosts(const MainFramePosts&) = delete;
    MainFramePosts& operator=(const MainFramePosts&) = delete;

    int Count(wxEventType type) const
    {
        std::lock_guard<std::mutex> lock(m_);
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (wxEventType t : types)
            n += t == type;
        return n;
    }

    vd::AppServices app;
    mutable std::mutex m_;
    // Every post is listed here, also those whose record isn't kept below.
    std::vector<wxEventType> types;
    std::vector<stGitUpdateRepositories> updates;
    std::vector<stGitRepListAdd> repListAdds;
    std::vector<stGitControlledThread> controlled;
};

} // namespace vdtest
