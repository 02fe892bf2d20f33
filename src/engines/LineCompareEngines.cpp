// Runs the line diff engine for the text data front.
#include "engines/LineCompareEngines.h"

#include "engines/Diff.h"
#include "engines/DiffNew.h"
#include "model/TextSessionContext.h"

namespace vd {
namespace {

class LineCompareEngines : public TextCompareEngines {
public:
    int CompareTables(const stLineCompareJob& job) override
    {
        if (job.bLargeFile) {
            // The file-backed engine is not part of this build: a compare that needs it is a failed step.
            if (job.bNoMemoryForLarge)
                return -1;
            CDiffNew diff(job.session);
            diff.SetGitCompareMode(job.iGitBaseCompare);
            diff.SetAddDefaultGitData(job.bAddDefaultGitData);
            diff.m_pResultRow = job.pResultRow;
            return diff.TestFiles(job.btLeftFile, job.btRightFile, job.pUpdate);
        }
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
