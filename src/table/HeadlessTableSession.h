// HeadlessTableSession: the session a table compare runs in when no session frame owns it (a controller built
// without windows, the benchmark): table mode, nothing shown, never stopped.
#pragma once

#include <string>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/SessionContext.h"

class HeadlessTableSession : public vd::SessionContext {
public:
    int GetCompareMode() const override { return VD_MODE_TABLE; }
    int GetSessionId() const override { return 0; }
    int SessionAbortState() const override { return 0; }
    int DisProgressForLTMS() const override { return 1; }
    void RegisterTempFile(const std::wstring&) override {}
};
