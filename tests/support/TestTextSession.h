// A headless text session for tests: ignore options, alignment marks and an in-memory line-table wrapper.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "model/TextSessionContext.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/UndoRedo.h"
#include "model/Utf8WorkingCopy.h"

class TestTextSession : public vd::TextSessionContext {
public:
    explicit TestTextSession(int mode = VD_MODE_TEXT)
        : m_mode(mode), m_wrapper(this, mode == VD_MODE_TEXT_3WAY ? 1 : 0)
    {
        // Three-way mode passes 1, 1, 1 and any other mode 1, 1, 0, matching the flag given to the
        // wrapper's constructor.
        m_wrapper.SetFST(1, 1, mode == VD_MODE_TEXT_3WAY ? 1 : 0);
    }
    // The temporary files it was given to keep go with it, as a session's go when it closes.
    ~TestTextSession() override
    {
        // A file already gone does no harm here, as remove then just returns false.
        for (const std::wstring& file : m_tempFiles)
            std::filesystem::remove(file);
    }
    int GetCompareMode() const override { return m_mode; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return m_abort; }
    void RegisterTempFile(const std::wstring& path) override { m_tempFiles.push_back(path); }
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &options; }
    // Panes count from 0 and are not range-checked, so pane must be 0 to 2; file numbers below
    // start at 1.
    int GetTextAligned(int pane) const override { return aligned[pane]; }
    int IsFileNameSet(int file) const override { return file >= 1 && file <= (m_mode == VD_MODE_TEXT_3WAY ? 3 : 2); }
    // The const override hands out a pointer through which callers can change the session's own
    // table, as GetMergeUndoStore does with undo. A session must therefore not be declared const.
    CTextResultWrapper* GetTextResultWrapper() const override { return const_cast<CText3ModeResultWrapper*>(&m_wrapper); }
    bool RelationLinesMode() const override { return relationLines; }
    CUndoRedo* GetMergeUndoStore() const override { return const_cast<CUndoRedo*>(&undo); }
    // File 1 reads fileNames[0] and file 3 reads fileNames[2]; 0 or 4 gives an empty name. The
    // mode plays no part, unlike in IsFileNameSet.
    std::wstring GetFileName(int file) const override { return file >= 1 && file <= 3 ? fileNames[file - 1] : std::wstring(); }
    void SetMergedBlock(const stMergedBlockMark& mark) override { marks.push_back(mark); }
    CResult* GetPairResult(bool secondPair) const override { return pairResults[secondPair ? 1 : 0]; }

    CText3ModeResultWrapper& Wrapper() { return m_wrapper; }
    // Loads UTF-8 text into a table.
    int Load(unsigned char table, const std::string& bytes, int blockSize = 0)
    {
        // The block size must not be negative, because the cast would turn -1 into the largest
        // size_t.
        MemoryByteSource source(bytes.data(), bytes.size(), static_cast<std::size_t>(blockSize));
        stSourceEncoding utf8;
        return m_wrapper.LoadWorkingCopy(table, source, utf8, false, nullptr);
    }
    // Nothing lowers the count again, so a stopped session stays stopped; a test needing a running
    // one makes another.
    void Stop() { ++m_abort; }

    stTMSIgnoreOptions options;
    int aligned[3] = {0, 0, 0};
    bool relationLines = false;
    std::wstring fileNames[3];
    std::vector<stMergedBlockMark> marks;
    // Null until a test sets them; the session does not delete them, so the test keeps ownership.
    CResult* pairResults[2] = {};
    // Built before m_mode and m_wrapper, so its constructor cannot rely on the session's mode or
    // table.
    CUndoRedo undo{this};

private:
    int m_mode;
    int m_abort = 0;
    CText3ModeResultWrapper m_wrapper;
    std::vector<std::wstring> m_tempFiles;
};
