// A text session frame without windows for the controller's tests: a session record, plain lists, bars,
// maps and pane frames that remember what they were told, and a main loop that runs the worker's view
// set-up on the test's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/defs.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/CPData.h"
#include "foundation/services/MessageParams.h"
#include "model/MainTextWrapper.h"
#include "model/TextSessionContext.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"
#include "text/SaveFilesChoice.h"
#include "text/TextModes.h"
#include "text/TextSessionFrame.h"

namespace vdtest {

class FakeList : public vd::TextListView {
public:
    int SetItemCountEx(int, int iCount, bool, unsigned long, int) override
    {
        count = iCount;
        ++countChanges;
        return 1;
    }
    int GetItemCount(bool) override { return count; }
    void SetColumnCount(int n) override { columns = n; }
    int GetColumnWidth(int col) override { return widths[col]; }
    void SetColumnWidth(int col, int width) override { widths[col] = width; }
    int GetStringWidth(const std::wstring& text) override { return 7 * static_cast<int>(text.size()); }
    tagRECTVDX GetClientRect() override { return {0, 0, clientWidth, 300}; }
    int GetTopIndex() override { return top; }
    int GetCountPerPage() override { return perPage; }
    long long GetScrollPos() override { return top; }
    void ScrollTo(long long t) override { top = static_cast<int>(t); }
    void EnsureVisible(int row, int bCenter, int) override
    {
        lastEnsured = row;
        if (row < top || row >= top + perPage)
            top = bCenter ? std::max(row - perPage / 2, 0) : row;
    }
    void UpdateTXTControlOnScaleScroll(int row, bool calc) override { scaleMoves.push_back({row, calc}); }
    void SetItemState(int row, unsigned state, unsigned mask, int) override
    {
        if (state & 2)
            selected.insert(row);
        else if (mask & 2)
            selected.erase(row);
    }
    std::vector<int> GetSelectedRows() override { return {selected.begin(), selected.end()}; }
    void DeselectAll() override { selected.clear(); }
    long long GetFirstSelectedItem() override { return selected.empty() ? -1 : *selected.begin(); }
    void TestSelection(int row) override { selected = {row}; }
    void SelectSingleLine(unsigned line, unsigned, bool, bool) override { selected = {static_cast<int>(line)}; }
    bool ItemsRemoved() override { return itemsRemoved; }
    void Show(bool b) override { shown = b; }
    void SetMinWidth(int w) override { minWidth = w; }
    void SetFont(const kortaThemes::Font&) override { ++fontChanges; }
    void Invalidate(int) override { ++repaints; }
    void Refresh(bool) override { ++repaints; }
    void RefreshRect(const tagRECTVDX& r, bool) override { refreshedRects.push_back(r); }
    void Update() override {}
    void RedrawItems(int, int) override { ++repaints; }
    void PostInvalidate(int flags) override { posted.push_back(flags); }

    int count = 0, countChanges = 0, columns = 0, top = 0, perPage = 20, clientWidth = 400;
    int lastEnsured = -1, minWidth = 0, repaints = 0, fontChanges = 0;
    bool shown = true, itemsRemoved = false;
    std::map<int, int> widths;
    std::set<int> selected;
    std::vector<int> posted;
    std::vector<std::pair<int, bool>> scaleMoves;
    std::vector<tagRECTVDX> refreshedRects;
};

class FakeBar : public vd::TextScrollBarView {
public:
    void SetSessionAndFrame(unsigned char f) override { frame = f; }
    bool GetScrollInfo(vd::stTextScrollInfo& info) override
    {
        info = {pos, range, page};
        return true;
    }
    void SetScrollInfo(const vd::stTextScrollInfo& info, bool bWrap) override
    {
        pos = info.nPos;
        range = info.nMax;
        page = info.nPage;
        hidden = bWrap;
    }
    void SetScrollPosNew(int nPos, int, int) override { pos = std::clamp(nPos, 0, std::max(range - page, 0)); }
    int GetRange() override { return range; }
    void GetOffset(int& chars, int& pixels, int, int*, void*) override { chars = pixels = pos; }
    void PostInvalidate(int flags) override { posted.push_back(flags); }

    int pos = 0, range = 0, page = 10;
    unsigned char frame = 0;
    bool hidden = false;
    std::vector<int> posted;
};

class FakeScaleMap : public vd::TextScaleMapView {
public:
    void Show(bool b) override { shown = b; }
    void Refresh(bool) override { ++repaints; }
    void Update() override {}
    void PostInvalidate(int flags) override { posted.push_back(flags); }
    void RecalcViewRegion() override { ++regionRecalcs; }
    bool shown = false;
    int repaints = 0, regionRecalcs = 0;
    std::vector<int> posted;
};

class FakeRelPane : public vd::TextRelPaneView {
public:
    void Refresh(bool) override { ++repaints; }
    void SetSwitchOn(bool on) override { switchedOn = on ? 1 : 0; }
    int repaints = 0;
    int switchedOn = -1; // -1 never told
};

class FakePaneFrame : public vd::TextPaneFrameView {
public:
    void EnableCodeBtn(bool b) override { codeBtn = b; }
    void SetCodePage(const korta_util::CVD_CPData& cp) override { codePage = cp.wsCodePageName_; }
    void SetPathText(const std::wstring& v, const std::wstring& s, bool) override
    {
        value = v;
        shownText = s;
    }
    std::wstring GetPathText() override { return value; }
    std::wstring GetHistoryText(int) override { return {}; }
    int GetCurSel() override { return -1; }
    void SetCurSel(int) override {}
    void SetEditSel(int, int) override {}
    void SetPathFocus() override { focused = true; }
    void ShowMapList() override { mapShown = true; }
    std::wstring value, shownText, codePage;
    bool codeBtn = false, focused = false, mapShown = false;
};

// The frame: record, windows, state, and the worker's hand-over to the main thread.
class FakeTextFrame : public vdTextSessionFrame, public vd::TextSessionContext, public vdSessionFrameLink {
public:
    explicit FakeTextFrame(int mode = VD_MODE_TEXT, bool withWindows = true);
    // Out of line, with the constructor: the frame's vtable and its overrides are then compiled once, not in every
    // test file that makes a frame.
    ~FakeTextFrame() override;

    FakeList& L(vd::TextList which) { return *lists.at(which); }
    FakeBar& Bar(int n) { return *bars.at(n); }

    // ---- vdTextSessionFrame ----
    vdSessionDetails* GetSessionDetails() override { return &record; }
    vd::TextSessionContext* GetTextContext() override { return this; }
    vd::stTextFrameState& TextState() override { return state; }
    int GetSessionId() const override { return 11; }
    int GetCompareMode() const override { return m_mode; }
    bool IsGitMode(int) const override { return m_mode == VD_MODE_GIT; }
    bool IsInProgress() const override { return inProgress; }
    void SetInProgress(bool b, bool, bool) override { inProgress = b; }
    vd::TextListView* GetList(vd::TextList which) override
    {
        auto it = lists.find(which);
        return it == lists.end() ? nullptr : it->second.get();
    }
    vd::TextScrollBarView* GetScrollBar(int bar) override
    {
        auto it = bars.find(bar);
        return it == bars.end() ? nullptr : it->second.get();
    }
    vd::TextScaleMapView* GetScaleMap(bool left) override { return left ? scaleLeft.get() : scaleRight.get(); }
    vd::TextRelPaneView* GetRelPane(int which) override
    {
        auto it = relPanes.find(which);
        return it == relPanes.end() ? nullptr : it->second.get();
    }
    vd::TextPaneFrameView* GetPaneFrame(int pane) override
    {
        auto it = paneFrames.find(pane);
        return it == paneFrames.end() ? nullptr : it->second.get();
    }
    void SetGoBtnState(int s) override { goStates.push_back(s); }
    void SwitchFrames(unsigned char pane) override { focusedPane = pane; }
    void UpdateTabCaption() override { ++captions; }
    void UnloadDropHere(int) override {}
    void ShowTextInPane(int) override {}
    int GetFilePahts() override { return 1; }
    void LayoutFrame(bool) override { ++layouts; }
    void PostInvalidateFrame(int flags) override { framePosts.push_back(flags); }
    void EnableSplitButtons(bool, bool, bool) override {}
    double GetControlCharWidth() override { return 7.0; }
    // The compare reads the manual alignment points from the frame's record, as a real session's from its own.
    int GetTextAligned(int pane) const override
    {
        return pane == 0 ? state.m_nTextAlignedLeft : pane == 1 ? state.m_nTextAlignedCentral : state.m_nTextAlignedRight;
    }
    int InsertString(int pane, int, const std::wstring& text) override
    {
        history[pane].insert(history[pane].begin(), text);
        return 0;
    }
    void ResetHistory(int pane) override { history[pane].clear(); }
    bool ClearHistory(int pane, const std::wstring& path) override
    {
        historyPrompts.push_back({pane, path});
        return false;
    }
    void ShowFileError(const std::wstring& path, const std::wstring&) override { fileErrors.push_back(path); }
    void ResetNames(unsigned char btFileNum, int bClose) override { namesReset.push_back({btFileNum, bClose}); }
    bool ChooseFile(int, std::wstring& folder, std::wstring& path) override
    {
        chooserStart = folder;
        if (chosenFile.empty())
            return false;
        path = chosenFile;
        return true;
    }
    // The "Save files" dialog: OK after answerSaveFiles filled in the choice, Cancel without it.
    bool ChooseFilesToSave(vd::stSaveFilesChoice& choice) override
    {
        ++saveDialogs;
        shownChoice = choice;
        if (!answerSaveFiles)
            return false;
        answerSaveFiles(choice);
        return true;
    }
    // The save-as dialog: saveAsName when set, else Cancel.
    bool ChooseSaveName(int, std::wstring& path) override
    {
        saveAsOffered = path;
        if (saveAsName.empty())
            return false;
        path = saveAsName;
        return true;
    }
    void OnFileSaveAs() override { ++saveAsCommands; }
    bool same_eval(int, int, int bInUse1, int bInUse2, long len1, long len2, bool* pbSame, bool* pbNothing,
                   bool* pbCannotOpen) override
    {
        // Not in use or empty on both sides: nothing to compare, reported as the same.
        if (!bInUse1 || !bInUse2 || (len1 == 0 && len2 == 0)) {
            *pbSame = true;
            *pbNothing = !bInUse1 || !bInUse2;
            *pbCannotOpen = false;
            return true;
        }
        *pbNothing = false;
        // As the session frame does: an empty file beside one with lines is a difference.
        if ((len1 == 0) != (len2 == 0)) {
            *pbSame = false;
            return true;
        }
        return false;
    }
    // The worker waits until the test's thread ran the set-up, as the real frame's sent message does.
    void SendInitAll(stSendMessageParams& params) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_requests.push_back(&params);
        m_wake.notify_all();
        m_wake.wait(lock, [&] { return params.bProcessed_; });
    }

    // The product message box: answers exAnswer and ticks "do not show again" when told to.
    int MessageBoxEx(const std::wstring& text, long, bool& bDoNotShowAgain) override
    {
        ++exAsked;
        exMessage = text;
        bDoNotShowAgain = tickDoNotShow;
        return exAnswer;
    }
    bool CreateEmptyTempFile(std::wstring& fileName, int bStoreName) override
    {
        return !failTempFiles && vd::SessionContext::CreateEmptyTempFile(fileName, bStoreName);
    }

    // ---- vd::TextSessionContext ----
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring& path) override { tempFiles.push_back(path); }
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &record.m_stTMSIgnoreOptions; }
    int IsFileNameSet(int file) const override { return record.IsFileNameSet(file) ? 1 : 0; }
    std::wstring GetFileName(int file) const override { return record.GetFileName(file); }
    int FrameToLoad() const override { return frameToLoad; }
    void SetFrameToLoad(int pane) override { frameToLoad = pane; }
    korta_util::CVD_CPData* GetCPData(int file) override
    {
        return file >= 1 && file <= 3 ? &record.m_cpData[file - 1] : nullptr;
    }
    CTextResultWrapper* GetTextResultWrapper() const override
    {
        unsigned char table = 0;
        return controller ? controller->GetMTW()->GetTextData(table, true, false) : nullptr;
    }
    CUndoRedo* GetMergeUndoStore() const override { return controller ? controller->GetUndoRedo() : nullptr; }
    CResult* GetPairResult(bool secondPair) const override
    {
        return !controller ? nullptr : secondPair ? controller->GetResult23() : controller->GetResult12();
    }
    bool RelationLinesMode() const override { return record.m_bRelationLinesMode; }

    // The worker's last touch of its session is this call, as it reports its end: the compare counts as done
    // only then, so no test ends and frees the frame while the worker still reaches for it.
    wxEvtHandler* SessionEventHandler() const override
    {
        const_cast<FakeTextFrame*>(this)->MarkCompared();
        return nullptr;
    }
    // Runs the hand-overs of running workers until the compare finished (or a second passed).
    bool RunUntilCompared(int timeoutMs = 20000)
    {
        for (int waited = 0; waited < timeoutMs; ++waited) {
            stSendMessageParams* request = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                if (m_requests.empty() && comparesDone > m_seenDone) {
                    m_seenDone = comparesDone;
                    return true;
                }
                m_wake.wait_for(lock, std::chrono::milliseconds(1), [&] { return !m_requests.empty(); });
                if (!m_requests.empty()) {
                    request = m_requests.front();
                    m_requests.pop_front();
                }
            }
            if (request) {
                controller->InitAll(false, request->bAux1, static_cast<stSelectionMode*>(request->pAux1),
                                    request->bAux2, request->iAux1, request->bAux3, request->bAux4, true);
                std::lock_guard<std::mutex> lock(m_lock);
                request->bProcessed_ = true;
                m_wake.notify_all();
            }
        }
        return false;
    }
    void MarkCompared()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++comparesDone;
        inProgress = false;
        m_wake.notify_all();
    }

    int m_mode;
    vdSessionDetails record;
    vd::stTextFrameState state;
    int frameToLoad = -1;
    CTextModes* controller = nullptr;
    std::map<vd::TextList, std::unique_ptr<FakeList>> lists;
    std::map<int, std::unique_ptr<FakeBar>> bars;
    std::unique_ptr<FakeScaleMap> scaleLeft, scaleRight;
    std::map<int, std::unique_ptr<FakePaneFrame>> paneFrames;
    std::map<int, std::unique_ptr<FakeRelPane>> relPanes;
    std::map<int, std::vector<std::wstring>> history;
    std::vector<std::pair<int, std::wstring>> historyPrompts;
    std::vector<std::wstring> fileErrors, tempFiles;
    // The panes whose names a close asked to reset, with its bClose.
    std::vector<std::pair<int, int>> namesReset;
    std::vector<int> goStates, framePosts;
    std::wstring chosenFile;
    std::wstring chooserStart; // the folder the last Open asked the chooser to start in
    std::function<void(vd::stSaveFilesChoice&)> answerSaveFiles;
    vd::stSaveFilesChoice shownChoice;
    int saveDialogs = 0;
    std::wstring saveAsName;
    std::wstring saveAsOffered; // the name the save-as dialog was opened with
    int saveAsCommands = 0;
    int exAnswer = wxID_YES, exAsked = 0;
    bool tickDoNotShow = false, failTempFiles = false;
    std::wstring exMessage;
    unsigned char focusedPane = 0;
    int captions = 0, layouts = 0;
    bool inProgress = false;
    int comparesDone = 0;

private:
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<stSendMessageParams*> m_requests;
    int m_seenDone = 0;
};

// Installs a compare worker body that does what the session's compare job does for plain text files: the
// files' working copies in their detected encodings, the line compare, then the view set-up.
void InstallTestCompareBody();

// The text a line table holds now, line by line with the lines' own terminators.
inline std::string Table(CTextModes& tm, unsigned char file)
{
    std::string text;
    CMainTextWrapper& mtw = *tm.GetMTW();
    for (int line = 1; line <= mtw.GetRealCount(file, false); ++line) {
        unsigned length = 0;
        if (const char* p = mtw.GetLine(file, line, 1, &length))
            text.append(p, length);
    }
    return text;
}

} // namespace vdtest
