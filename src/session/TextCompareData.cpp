// vdTextCompareData: file objects per input, the data front on the real engines, the exchange of results.
#include "session/TextCompareData.h"

#include "engines/LineCompareEngines.h"
#include "foundation/files/TextFile.h"
#include "model/Result.h"
#include "model/TextSessionContext.h"

namespace {

// Table numbers of the data front: input 1 is table 0, input 2 table 1, input 3 table 3.
unsigned char TableOfInput(int input) { return input == 1 ? 0 : input == 2 ? 1 : 3; }

} // namespace

vdTextCompareData::vdTextCompareData(vd::TextSessionContext* pSession)
    : m_pSession(pSession), m_wrapper(pSession, vd::MakeTextCompareEngines())
{
}

vdTextCompareData::~vdTextCompareData()
{
    // The tables go before the files and results they were built from.
    m_wrapper.DeleteWrapper();
}

void vdTextCompareData::SetFile(int input, const std::wstring& path)
{
    if (input < 1 || input > 3)
        return;
    std::unique_ptr<CTextFile>& file = m_files[input - 1];
    file.reset();
    if (!path.empty())
        file = std::make_unique<CTextFile>(m_pSession, TableOfInput(input), static_cast<unsigned char>(input - 1),
                                           path.c_str(), 1);
}

CTextFile* vdTextCompareData::File(int input) const
{
    return input >= 1 && input <= 3 ? m_files[input - 1].get() : nullptr;
}

void vdTextCompareData::ExchangeResults(std::unique_ptr<CResult>& r12, std::unique_ptr<CResult>& r23)
{
    m_pResult12.swap(r12);
    m_pResult23.swap(r23);
}
