// The byte comparer of smart binary compares of large inputs: the compare of CCompareDovrel, with the
// links of the subsequence sweep kept in two temporary files instead of in memory.
#pragma once

#include "engines/CompareDovrel.h"

class CCompareDovrelNew : public CCompareDovrel {
public:
    using CCompareDovrel::CCompareDovrel;

protected:
    // Runs the sweep with its links in spill files; a file that cannot be made, written or read ends the
    // compare with FileError() set, no blocks and no file left.
    vd::lcs::Outcome RunSubsequence(std::int32_t m, std::int32_t n, const vd::lcs::StepFn& sweepStep,
                                    const vd::lcs::StepFn& readStep) override;
    bool ShowsProgress(std::int64_t, std::int64_t) const override { return true; }
    // A stopped compare of this comparer is a failed one.
    int StoppedAnswer() const override { return 0; }
};
