// A text controller with nothing loaded, for session tests: the real one lives in an area above the session.
#pragma once

#include "session/TextCompareTarget.h"

class InertTextController : public vdTextCompareTarget {
public:
    CMainTextWrapper* GetMTW() const override { return nullptr; }
    CTextFile* GetDocument(int) const override { return nullptr; }
    CResult* GetResult12() const override { return nullptr; }
    CResult* GetResult23() const override { return nullptr; }
    CUndoRedo* GetUndoRedo() const override { return nullptr; }
    void SetInputFile(int, const std::wstring&) override {}
    void DropInputChanges(int) override {}
    void ExchangeResults(std::unique_ptr<CResult>&, std::unique_ptr<CResult>&) override {}
};
