// A compare session without a window, for tests of the compared-file classes: mode, light text, temp files, dates.
#pragma once

#include <string>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/SessionContext.h"

class StubSession : public vd::SessionContext {
public:
    explicit StubSession(int mode = VD_MODE_TEXT, bool textLite = false) : mode_(mode), textLite_(textLite) {}

    int GetCompareMode() const override { return mode_; }
    int GetSessionId() const override { return 7; }
    int SessionAbortState() const override { return abortState_; }
    bool TextLite() const override { return textLite_; }
    void RegisterTempFile(const std::wstring& path) override { tempFiles.push_back(path); }
    void RecordInputTime(const std::wstring& path) override { recordedInputs.push_back(path); }

    int mode_;
    bool textLite_;
    int abortState_ = 0;
    std::vector<std::wstring> recordedInputs;
    std::vector<std::wstring> tempFiles;
};
