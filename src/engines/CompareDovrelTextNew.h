// The line comparer of very long lines: the compare of CCompareDovrelText, with the links of the
// subsequence sweep kept in two temporary files. It neither empties the result it is given nor closes it.
#pragma once

#include <string>

#include "engines/CompareDovrelText.h"
#include "engines/LcsSpillFiles.h"

class CCompareDovrelTextNew : public CCompareDovrelText {
public:
    CCompareDovrelTextNew(vd::SessionContext* pParentSession, const stLineCompareOptions& options, bool bUseBallast);

    // Resets the per-compare state and detaches the result.
    void ResetLinesData();
    // Wide lines; true without writing anything when either line holds no complete character.
    bool CompareLinesW2(const DataTypeText* pArray1, LenTypeText ArrayLength1, const DataTypeText* pArray2,
                        LenTypeText ArrayLength2, int bByteToByteComparison) override;

    // The message of the last compare whose spill files could not be made, written or read, or empty.
    const std::wstring& FileError() const { return m_fileError; }

protected:
    bool OpenSpill(vd::lcs::LinkSpill*& spill) override;
    void CloseSpill() override;

private:
    vd::lcs::SpillFiles m_files;
    std::wstring m_fileError;
};
