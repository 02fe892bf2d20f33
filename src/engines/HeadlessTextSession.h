// vd::HeadlessTextSession: a two-file text session without windows whose line tables belong to a text data front,
// as a text controller's do; for compares that run outside any window (folder file pairs, the bench tools).
#pragma once

#include "engines/LineCompareEngines.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/TextIgnoreOptions.h"
#include "model/MainTextWrapper.h"
#include "model/TextSessionContext.h"

namespace vd {

class HeadlessTextSession : public TextSessionContext {
public:
    // bLite: the compare keeps only what a verdict needs (no highlighting tables).
    explicit HeadlessTextSession(const stTMSIgnoreOptions& o = {}, int iSessionId = 0, bool bLite = false)
        : options(o), front(this, MakeTextCompareEngines()), m_iSessionId(iSessionId), m_bLite(bLite)
    {
    }
    int GetCompareMode() const override { return VD_MODE_TEXT; }
    int GetSessionId() const override { return m_iSessionId; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
    int DisProgressForLTMS() const override { return 1; }
    bool ForbidAnyProgresses() const override { return true; }
    bool TextLite() const override { return m_bLite; }
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &options; }
    int IsFileNameSet(int file) const override { return file == 1 || file == 2; }
    CTextResultWrapper* GetTextResultWrapper() const override
    {
        unsigned char table = 0;
        return front.GetTextData(table, false, false);
    }

    stTMSIgnoreOptions options;
    CMainTextWrapper front;

private:
    int m_iSessionId;
    bool m_bLite;
};

} // namespace vd
