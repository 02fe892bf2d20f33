// An executor host for tests: a session of its own, remote and archive panes as set, the delete prompt's
// answers in turn, and a record of the rows reported changed and the progress seen.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "folders/DirModes.h"
#include "folders/FolderOpHost.h"
#include "folders/FolderSession.h"
#include "folders/FolderMergeUndo.h"
#include "support/TempDir.h"

#include <sys/stat.h>

namespace vdtest {

class FolderOpHostStub : public vdFolderOpHost {
public:
    vdFolderSession session;
    vdFolderSession* pSession = nullptr; // a controller's session instead of the own one
    bool remote[3] = {false, false, false};
    unsigned long archive[3] = {0, 0, 0};
    wxString inputs[3];
    int focused = 1;
    // Delete prompt: queued answers and chosen delete types, then Cancel.
    std::deque<std::pair<int, int>> deleteAnswers;
    std::vector<std::vector<wxString>> deleteAsked;
    std::vector<directory_result_file_data*> changed;
    std::vector<stDMSUndoRedo> undo;
    int refreshes = 0;
    std::uint64_t lastDone = 0, lastTotal = 0;
    int stopAfterProgress = -1; // asks the session to stop at that progress call
    // The session record's remote data (none unless `record`), the no-download choice and the remote paths
    // recorded as deleted.
    bool record = false;
    vdRemotePaneData remoteData[3];
    bool noDownload = false;
    std::vector<std::pair<int, wxString>> remoteDeleted;

    vdFolderSession* FolderSession() override { return pSession ? pSession : &session; }
    unsigned long ArchiveType(int pane) const override { return archive[pane - 1]; }
    wxString InputFileName(int pane) const override { return inputs[pane - 1]; }
    bool IsRemotePane(int pane) const override { return pane >= 1 && pane <= 3 && remote[pane - 1]; }
    int FocusedPane() const override { return focused; }
    void Progress(const wxString&, std::uint64_t done, std::uint64_t total) override
    {
        lastDone = done;
        lastTotal = total;
        if (stopAfterProgress >= 0 && stopAfterProgress-- == 0)
            FolderSession()->RequestStop();
    }
    int AskToDelete(const wxString paths[3], const int[3], int& iDelType, bool) override
    {
        deleteAsked.push_back({paths[0], paths[1], paths[2]});
        if (deleteAnswers.empty())
            return 4;
        const auto [answer, type] = deleteAnswers.front();
        deleteAnswers.pop_front();
        if (type >= 0)
            iDelType = type;
        return answer;
    }
    void AddUndoRecord(const stDMSUndoRedo& record) override { undo.push_back(record); }
    int RowChanged(int, directory_result_file_data* pItem, int, int, const wxString&) override
    {
        changed.push_back(pItem);
        return 1;
    }
    void RequestRefresh(bool bRecompare) override
    {
        ++refreshes;
        recompare = recompare || bRecompare;
    }
    bool recompare = false;
    bool RemotePaneData(int pane, vdRemotePaneData& data) const override
    {
        if (!record || pane < 1 || pane > 3)
            return false;
        data = remoteData[pane - 1];
        return true;
    }
    bool NoDownloadMode() const override { return noDownload; }
    void AddFTPFileDeleted(int pane, const wxString& sPath) override { remoteDeleted.emplace_back(pane, sPath); }
};

// Compares two folders recursively in a controller, as a session does before a merge or a sync.
inline void CompareInModes(CDirModes& modes, const std::filesystem::path& a, const std::filesystem::path& b,
                           int method = kFMSFull)
{
    modes.Session().View().SetRecursy(1);
    modes.Session().View().SetFMSCompareMode(method);
    modes.SetSidePath(1, a.string() + "/");
    modes.SetSidePath(2, b.string() + "/");
    EXPECT_TRUE(modes.Compare(0, 0, false));
    EXPECT_EQ(modes.WaitForCompare(), 1);
}

// Every file under a folder with its bytes and modification time, by relative path ("name/" for a folder,
// "-> target" for a link).
struct FileState {
    std::string bytes;
    long long mtime = 0;
    bool operator==(const FileState&) const = default;
};
inline std::map<std::string, FileState> TreeState(const std::filesystem::path& root)
{
    std::map<std::string, FileState> out;
    if (!std::filesystem::exists(root))
        return out;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it); ++it) {
        // Lexically: a link is named where it lies, not where it points.
        const std::string rel = it->path().lexically_relative(root).string();
        struct stat st {};
        ::lstat(it->path().c_str(), &st);
        if (S_ISLNK(st.st_mode))
            out[rel] = {"-> " + std::filesystem::read_symlink(it->path()).string(), 0};
        else if (S_ISDIR(st.st_mode))
            out[rel + "/"] = {};
        else
            out[rel] = {readBytes(it->path()), static_cast<long long>(st.st_mtim.tv_sec)};
    }
    return out;
}

} // namespace vdtest
