// A plain binary session frame for the controller's tests: combos, hex views and a review bar that remember what
// they were told, and a frame that keeps every request it gets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "binary/BinarySessionFrame.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "model/Result.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "support/StubSession.h"

namespace vdtest {

// Text, selection and history are kept apart: SetCurSel does not put the chosen entry into text,
// and SetWindowText does not look its text up in history.
struct Combo : vdBinaryPathCombo {
    std::wstring text;
    std::vector<std::wstring> history;
    int selection = -1;
    // -2 stands for "never called", so that a SetEditSel(0, -1) can be told from no call at all.
    int selStart = -2, selEnd = -2;
    bool focused = false;

    std::wstring GetWindowText() const override { return text; }
    void SetWindowText(const std::wstring& t) override { text = t; }
    // at() throws std::out_of_range for a bad index; -1 becomes a huge size_t and throws as well.
    std::wstring GetLBText(int nIndex) const override { return history.at(static_cast<std::size_t>(nIndex)); }
    int GetCurSel() const override { return selection; }
    // Takes any n unchecked and answers with it, even when history has no such entry.
    int SetCurSel(int n) override { return selection = n; }
    bool SetEditSel(int s, int e) override
    {
        selStart = s;
        selEnd = e;
        return true;
    }
    void ResetContent() override
    {
        text.clear();
        history.clear();
    }
    void SetFocus() override { focused = true; }
};

struct HexView : vdBinaryHexView {
    // -1 until a line is asked for; after that only the latest request is kept.
    std::int64_t selected = -1, centred = -1;
    int refreshes = 0;
    void SelectLine(std::int64_t n) override { selected = n; }
    void EnsureVisibleCenter(std::int64_t n) override { centred = n; }
    void RefreshRows() override { ++refreshes; }
};

// Only the two paths are kept; a refresh or a git status leaves no trace for a test to check.
struct ReviewBar : vdBinaryReviewBar {
    std::wstring indexVsWorking, reviewFile;
    void SetIndexVsWorkingPath(const std::wstring& t) override { indexVsWorking = t; }
    void SetReviewFile(const std::wstring& t) override { reviewFile = t; }
    void RefreshBar() override {}
    void SetGitStatus(int) override {}
};

// A session frame that keeps what it was asked to do.
class BinaryFrame : public vdSessionFrameLink, public vdBinarySessionFrame {
public:
    // The record receives this while the members declared after it are not yet constructed;
    // session comes earlier, so it is ready by then. ResetBinary waits for the body, when every
    // member exists.
    explicit BinaryFrame(int mode) : session(mode), record(mode, this) { record.ResetBinary(); }

    vdSessionDetails* GetSessionDetails() override { return &record; }
    vd::SessionContext* GetSessionContext() override { return &session; }
    bool IsInProgress() const override { return busy; }

    stBinaryFrameState& BinaryState() override { return state; }
    // Here and in the other getters by pane, any number but 1 means the second pane.
    vdBinaryPathCombo* GetPathCombo(int pane) override { return pane == 1 ? &combo1 : &combo2; }
    vdBinaryHexView* GetHexView(int pane) override { return pane == 1 ? &view1 : &view2; }
    vdBinaryReviewBar* GetReviewBar() override { return reviewBar ? &bar : nullptr; }
    // Null until ShowFiles has run, as is the result wrapper.
    vdxBinaryFile* GetBinaryFile(int pane) override { return (pane == 1 ? file1 : file2).get(); }
    vdxBinaryResultWrapper* GetBinaryResultWrapper() override { return wrapper.get(); }
    void OnBinaryRefresh(int nFrameNum, bool bNoCompareOnLoad) override
    {
        // Calls are kept in order as text: frame 1 with bNoCompareOnLoad set gives "1 load",
        // without it "1 compare".
        refreshes.push_back(std::to_wstring(nFrameNum) + (bNoCompareOnLoad ? L" load" : L" compare"));
    }
    void SetGoBtnState(int s) override { goState = s; }
    void UnloadDropHere(int pane) override { dropHereRemoved.push_back(pane); }
    void PaneClosed(int pane) override { closedPanes.push_back(pane); }
    void OpenRemoteFile(int) override {}
    std::wstring OpenStartFolder(int, const std::wstring& shown) override { return shown; }
    void RememberOpenedPaths() override {}
    void UpdateTabCaption(bool) override { ++captions; }
    int InsertString(int pane, int nIndex, const std::wstring& t) override
    {
        std::vector<std::wstring>& history = (pane == 1 ? combo1 : combo2).history;
        // Erasing comes before the clamp because it can shorten the list. With {a, b, c},
        // inserting b at 3 leaves {a, c}, clamps to 2 and gives {a, c, b}; clamped against the old
        // size, the position would lie past the end. A negative index turns huge in the cast and
        // so appends.
        std::erase(history, t);
        const auto at = std::min<std::size_t>(static_cast<std::size_t>(nIndex), history.size());
        history.insert(history.begin() + static_cast<std::ptrdiff_t>(at), t);
        return static_cast<int>(at);
    }
    bool ClearHistory(int pane, const std::wstring& path) override
    {
        // Only notes the pane and path, as in "2 /x"; the combo's history stays as it was.
        cannotOpen.push_back(std::to_wstring(pane) + L" " + path);
        return true;
    }
    // A true call adds 2 and a false one 1, so a total of 3 may be one of each or three false
    // calls.
    void WriteHistory(bool bApp) override { historyWrites += bApp ? 2 : 1; }
    void ReadHistory() override { ++historyReads; }
    void FlipNames() override
    {
        // Both sides are read before either is written: the first copy overwrites slot 1's name,
        // which slot 2 still needs. Only the record changes, not the combos or the open files.
        const auto in1 = record.GetSlotInput(1), in2 = record.GetSlotInput(2);
        const std::wstring n1 = record.GetFileName(1), n2 = record.GetFileName(2);
        record.CopyStringToFileName(1, n2);
        record.CopyStringToFileName(2, n1);
        record.SetSlotInput(1, in2);
        record.SetSlotInput(2, in1);
    }
    void SetFileNameToDelete(const std::wstring& path) override { toDelete.push_back(path); }
    // Shares busy with IsInProgress, so a test cannot set one without the other.
    bool FilesInUse() const override { return busy; }
    void ClosePaneFile(int pane) override { closed.push_back(pane); }
    void ResetLoadingSession() override { ++loadingResets; }
    bool IsNonGitGitReviewMode() const override { return review; }
    std::wstring ActiveBranchName() const override { return branch; }
    bool ManualFileCompare() const override { return manual; }
    bool LoadFileBeforeCompare() const override { return loadFirst; }
    void WarnFolderInFilePane() override { ++folderWarnings; }

    // Opens both panes' files and builds their rows from the record's result.
    void ShowFiles(const std::wstring& one, const std::wstring& two)
    {
        file1 = std::make_unique<vdxBinaryFile>(&session, 1, one.c_str(), 1);
        file2 = std::make_unique<vdxBinaryFile>(&session, 2, two.c_str(), 1);
        file1->Open(nullptr);
        file2->Open(nullptr);
        wrapper = std::make_unique<vdxBinaryResultWrapper>(session.GetCompareMode(), false);
        // The wrapper is handed plain pointers; file1 and file2 go on owning the files.
        wrapper->Init(record.GetResult(), file1.get(), file2.get(), false);
    }
    void AddBlock(char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1)
    {
        // Positions count from 1 and include both ends, so f1 = 5, t1 = 7 is three bytes; a From
        // of 0 marks a side without bytes.
        stChangeInfoTemp b;
        b.chr = kind;
        b.From0 = f0, b.To0 = t0, b.From1 = f1, b.To1 = t1;
        record.GetResult()->AddNodeToCurrent(b, nullptr);
    }

    StubSession session;
    vdSessionDetails record;
    stBinaryFrameState state;
    Combo combo1, combo2;
    HexView view1, view2;
    ReviewBar bar;
    std::unique_ptr<vdxBinaryFile> file1, file2;
    // Declared after the files, so it is destroyed before the files it was given.
    std::unique_ptr<vdxBinaryResultWrapper> wrapper;
    std::vector<std::wstring> refreshes, cannotOpen, toDelete;
    std::vector<int> dropHereRemoved, closed, closedPanes;
    int goState = 0, captions = 0, historyWrites = 0, historyReads = 0, loadingResets = 0, folderWarnings = 0;
    // Tests set these directly; with reviewBar false, GetReviewBar answers null, as for a frame
    // that has no bar.
    bool busy = false, manual = false, loadFirst = false, review = false, reviewBar = true;
    std::wstring branch;
};


} // namespace vdtest
