// The text compare data of one text session: the compared files, their line tables and the two difference lists.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/MainTextWrapper.h"

class CResult;
class CTextFile;
namespace vd {
class TextSessionContext;
}

class vdTextCompareData {
public:
    explicit vdTextCompareData(vd::TextSessionContext* pSession);
    ~vdTextCompareData();
    vdTextCompareData(const vdTextCompareData&) = delete;
    vdTextCompareData& operator=(const vdTextCompareData&) = delete;

    CMainTextWrapper& Wrapper() { return m_wrapper; }
    // The file object of input 1..3, made for the path (or dropped for an empty one).
    void SetFile(int input, const std::wstring& path);
    CTextFile* File(int input) const;

    // The difference lists the views show: inputs 1 and 2, inputs 2 and 3.
    CResult* Result12() const { return m_pResult12.get(); }
    CResult* Result23() const { return m_pResult23.get(); }
    // Puts new lists in place and hands back the ones they replace.
    void ExchangeResults(std::unique_ptr<CResult>& r12, std::unique_ptr<CResult>& r23);

private:
    vd::TextSessionContext* m_pSession;
    CMainTextWrapper m_wrapper;
    std::array<std::unique_ptr<CTextFile>, 3> m_files;
    std::unique_ptr<CResult> m_pResult12;
    std::unique_ptr<CResult> m_pResult23;
};
