// The byte comparer of fast binary compares (two files position by position, read from disk in large
// blocks) and of mid-sized smart compares (the subsequence path with 64-bit lengths).
#pragma once

#include <string>

#include "engines/CompareDovrel.h"

class CCompareDovrel3 : public CCompareDovrel {
public:
    using CCompareDovrel::CCompareDovrel;

protected:
    bool PositionalReadsFiles() const override { return true; }
    bool ShowsProgress(std::int64_t, std::int64_t) const override { return true; }
    // The positional compare of the two files named in lpFilename0_New / lpFilename1_New.
    int PositionalCompare() override;

private:
    int ByteToByteComparisonNew(const std::wstring& shorter, const std::wstring& longer);
};
