// A session frame stand-in for record tests: fixed answers to the record's questions, its requests kept.
#pragma once

#include <string>
#include <vector>

#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"

// Public fields hold the answers, so a test sets a field before the record asks and reads the
// stored texts and requests afterwards. The link has only a raw pointer to the record and does not
// delete it.
class FakeFrameLink : public vdSessionFrameLink {
public:
    vdSessionDetails* GetSessionDetails() override { return current; }
    // Slots count from 1 and the array from 0, so slot must be 1 to 3; a second text for a slot
    // replaces the first.
    void SetObjectFile(int slot, const std::wstring& text) override { objectFiles[slot - 1] = text; }
    void SetColumnsData(int slot, const std::wstring& text) override { columnsData[slot - 1] = text; }
    bool IsGitConflictMode() const override { return gitConflict; }
    bool IsSingleFileGitMode() const override { return singleFileGit; }
    bool IsInProgress() const override { return busy; }
    bool IsToolbarEnabledOnCompare() const override { return toolbarOnCompare; }
    void ResetPaneOrder() override { requests.push_back(L"pane order"); }
    // Requests stay in call order; flags 5 is kept as "git 5".
    void OpenGitMode(unsigned flags) override { requests.push_back(L"git " + std::to_wstring(flags)); }

    vdSessionDetails* current = nullptr;
    bool gitConflict = false;
    bool singleFileGit = false;
    bool busy = false;
    bool toolbarOnCompare = true;
    std::wstring objectFiles[3];
    std::wstring columnsData[3];
    std::vector<std::wstring> requests;
};
