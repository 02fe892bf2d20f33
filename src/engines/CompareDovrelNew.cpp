// The file-spilling byte comparer.
#include "engines/CompareDovrelNew.h"

#include "engines/LcsSpillFiles.h"
#include "foundation/services/SessionContext.h"

vd::lcs::Outcome CCompareDovrelNew::RunSubsequence(std::int32_t m, std::int32_t n, const vd::lcs::StepFn& sweepStep,
                                                   const vd::lcs::StepFn& readStep)
{
    vd::lcs::SpillFiles files;
    vd::lcs::Outcome outcome = vd::lcs::Outcome::SpillFailed;
    if (files.Open(m_pParentSession))
        outcome = vd::lcs::Subsequence(
            pArr1, m, pArr2, n, 256, m_lcs,
            {.sweepStep = sweepStep, .readStep = readStep, .stretchLinks = m_stretchLinks, .spill = &files});
    if (outcome == vd::lcs::Outcome::SpillFailed)
        m_fileError = files.FailureMessage();
    files.Close();
    return outcome;
}
