// The file-spilling line comparer.
#include "engines/CompareDovrelTextNew.h"

#include "foundation/services/SessionContext.h"

CCompareDovrelTextNew::CCompareDovrelTextNew(vd::SessionContext* pParentSession, const stLineCompareOptions& options,
                                             bool bUseBallast)
    : CCompareDovrelText(pParentSession, options, bUseBallast)
{
    // The flags start at 1 in the base class; this call turns them to 0. ResetLinesData is not
    // virtual, so a call through a base pointer would leave them as they are.
    ResetLinesData();
}

void CCompareDovrelTextNew::ResetLinesData()
{
    CCompareDovrelText::ResetLinesData();
    bIsArraysSwapped = 0;
    m_bClearResult = 0;
    m_bCloseResult = 0;
    // A result attached before the reset is lost, so SetResult has to come after it.
    SetResult(nullptr);
}

bool CCompareDovrelTextNew::CompareLinesW2(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                           const DataTypeText* pArray2, LenTypeText ArrayLength2,
                                           int bByteToByteComparison)
{
    // Lengths count bytes: 3 is no whole character, 4 is one.
    if (ArrayLength1 < 4 || ArrayLength2 < 4)
        return true;
    return CCompareDovrelText::CompareLinesW2(pArray1, ArrayLength1, pArray2, ArrayLength2, bByteToByteComparison);
}

bool CCompareDovrelTextNew::OpenSpill(vd::lcs::LinkSpill*& spill)
{
    // CloseSpill keeps a message that is already set, so an earlier compare's must go first.
    m_fileError.clear();
    spill = nullptr;
    vd::SessionContext* session = Session();
    // This refusal leaves FileError empty, unlike a failed Open.
    if (!Options().hasDetails)
        return false;
    if (!m_files.Open(session)) {
        m_fileError = m_files.FailureMessage();
        return false;
    }
    // The sweep borrows the member; this object keeps ownership.
    spill = &m_files;
    return true;
}

void CCompareDovrelTextNew::CloseSpill()
{
    // A failure while writing or reading shows only now, when the sweep has ended.
    if (m_fileError.empty())
        m_fileError = m_files.FailureMessage();
    m_files.Close();
}
