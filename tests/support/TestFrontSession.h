// A headless text session whose line tables belong to a text data front, as a text controller's do.
#pragma once

#include <memory>
#include <string>

#include "model/MainTextWrapper.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"
#include "model/Utf8WorkingCopy.h"

// The session and its front refer to each other: the front is built with a pointer to this
// session, and the session answers GetTextResultWrapper from the front's tables.
class TestFrontSession : public vd::TextSessionContext {
public:
    explicit TestFrontSession(std::unique_ptr<vd::TextCompareEngines> engines = nullptr, int mode = 3)
        : m_mode(mode), front(this, std::move(engines))
    {
    }
    int GetCompareMode() const override { return m_mode; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &options; }
    // Files count from 1. Mode 4 has files 1 to 3, and any other mode has 1 and 2.
    int IsFileNameSet(int file) const override { return file >= 1 && file <= (m_mode == 4 ? 3 : 2); }
    bool InCriticalSection() const override { return closing; }
    int FrameToLoad() const override { return frameToLoad; }
    int GetHighlightingMode() const override { return highlightingMode; }
    int GetDiffBlockSizeInFile() const override { return diffBlockSizeInFile; }
    bool UseByteToByteForHighlighting() const override { return byteToByte; }
    bool RelationLinesMode() const override { return relationLines; }
    CTextResultWrapper* GetTextResultWrapper() const override
    {
        unsigned char table = 0;
        return front.GetTextData(table, true, false);
    }

    // Creates the in-memory tables and loads UTF-8 text into one of them.
    int Load(unsigned char table, const std::string& bytes)
    {
        // Only the first load creates the tables, so loading table after table keeps the earlier
        // ones. Mode 4 passes SetFST 1, 1, 1 and mode 3 passes 1, 1, 0.
        if (!front.IsWrapperExist()) {
            front.CreateWrapper(m_mode == 4, 0);
            front.SetFST(1, 1, m_mode == 4 ? 1 : 0);
        }
        // GetTextData gets a copy, so LoadWorkingCopy below receives the caller's table number
        // whatever happens to this variable.
        unsigned char t = table;
        auto* w = static_cast<CText3ModeResultWrapper*>(front.GetTextData(t, false, false));
        MemoryByteSource source(bytes.data(), bytes.size(), 0);
        stSourceEncoding utf8;
        return w->LoadWorkingCopy(table, source, utf8, false, nullptr);
    }

    // The overrides read these fields at each call, so a test changes the session's answers by
    // assigning to them, even after loading.
    stTMSIgnoreOptions options;
    bool closing = false;
    int frameToLoad = -1;
    int highlightingMode = 1;
    int diffBlockSizeInFile = -1;
    bool byteToByte = false;
    bool relationLines = false;

private:
    int m_mode;

public:
    // Declared last, so it is built after the mode and the fields above and destroyed before them,
    // while the session it points to still has them.
    CMainTextWrapper front;
};
