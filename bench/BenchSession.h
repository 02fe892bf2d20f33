// A text compare session without a window, for the benchmark tools that open compared files.
#pragma once

#include <string>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/SessionContext.h"

class BenchSession : public vd::SessionContext {
public:
    int GetCompareMode() const override { return VD_MODE_TEXT; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
};
