// A session without a window whose temporary files go to a test's own folder, so tests can see them.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/files/TempFiles.h"
#include "model/TextSessionContext.h"

class TempFolderSession : public vd::TextSessionContext {
public:
    explicit TempFolderSession(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    int GetCompareMode() const override { return 3; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
    bool CreateEmptyTempFile(std::wstring& fileName, int) override
    {
        ++created;
        const std::wstring prefix = (m_folder / "VDX-").wstring();
        return korta_util::CreateEmptyTempFile(fileName, -1, prefix.c_str());
    }
    // Files made from now on go to this folder.
    void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
    int created = 0;

private:
    std::filesystem::path m_folder;
};
