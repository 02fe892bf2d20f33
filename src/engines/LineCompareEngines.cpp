// Runs the line diff engine for the text data front.
#include "engines/LineCompareEngines.h"

#include "engines/Diff.h"
#include "model/TextSessionContext.h"

namespace vd {
namespace {

class LineCompareEngines : public TextCompareEngines {
public:
    int CompareTables(const stLineCompareJob& job) override
    {
        // The windowed large-file engines are not part of this build: such a compare is a failed step.
        if (job.bLargeFile)
            return -1;
        CDiff diff(job.session);
        diff.SetGitCompareMode(job.iGitBaseCompare);
        diff.SetAddDefaultGitData(job.bAddDefaultGitData);
        diff.m_pResultRow = job.pResultRow;
        diff.m_pLineTable0 = job.pFirstLineLeft;
        diff.m_pLineTable1 = job.pFirstLineRight;
        return diff.TestFiles(job.btLeftFile, job.btRightFile, job.pUpdate);
    }
};

} // namespace

std::unique_ptr<TextCompareEngines> MakeTextCompareEngines()
{
    return std::make_unique<LineCompareEngines>();
}

} // namespace vd
