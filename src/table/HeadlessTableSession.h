// HeadlessTableSession: the session a table compare runs in when no session frame owns it (a controller built
// without windows, the benchmark): table mode, nothing shown, never stopped.
#pragma once

#include <string>
#include <vector>

#include <filesystem>
#include <system_error>

#include "foundation/compare/CompareMode.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/SessionContext.h"

class HeadlessTableSession : public vd::SessionContext {
public:
    HeadlessTableSession() = default;
    HeadlessTableSession(const HeadlessTableSession&) = delete;
    HeadlessTableSession& operator=(const HeadlessTableSession&) = delete;
    int GetCompareMode() const override { return VD_MODE_TABLE; }
    int GetSessionId() const override { return 0; }
    int SessionAbortState() const override { return 0; }
    int DisProgressForLTMS() const override { return 1; }
    // Temporary files of the session (the merge undo file) go with it.
    void RegisterTempFile(const std::wstring& path) override { m_temp.push_back(path); }
    ~HeadlessTableSession() override
    {
        // The undo store deletes its file itself once it is empty; what is left goes here.
        for (const std::wstring& path : m_temp) {
            std::error_code ignored;
            // By the name's bytes: the wide form throws for a name beyond ASCII, here in a destructor.
            std::filesystem::remove(std::filesystem::path(korta_util::PathToNative(path)), ignored);
        }
    }

private:
    std::vector<std::wstring> m_temp;
};
