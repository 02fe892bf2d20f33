// The pairs of a folder report whose text reports follow it, and the registered writer that appends them.
#include "reports/FolderPairReports.h"

#include <array>
#include <mutex>

#include "folders/DirModes.h"
#include "folders/FilePairText.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSettings.h"
#include "foundation/compare/PaneNumbers.h"
#include "model/CompareModes.h"
#include "reports/FolderReport.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace vd {
namespace {

constexpr int kTextKind = 1;               // the row's detected kind: a text file
constexpr unsigned char kFileIdentical = 1; // a side's code: the file is identical
constexpr unsigned char kFileAbsent = 3, kFolderAbsent = 4;

std::mutex& WriterLock()
{
    static std::mutex lock;
    return lock;
}

FolderPairReportWriter& Writer()
{
    static FolderPairReportWriter writer;
    return writer;
}

FolderPairReportWriter RegisteredWriter()
{
    std::lock_guard<std::mutex> lock(WriterLock());
    return Writer();
}

// The row's kind, found from the first side that has the file when the compare left it undetected.
int TextKind(directory_result_file_data* row, const std::array<bool, 3>& present)
{
    if (row->btAutodetect == 0)
        for (int side = 1; side <= 3; ++side)
            if (present[static_cast<std::size_t>(ZeroBasedOf(side))]) {
                const int kind = DetectPlainTextFile(folderrow::FilePath(row, side));
                if (kind > 0)
                    row->btAutodetect = static_cast<unsigned char>(kind);
                break;
            }
    return row->btAutodetect;
}

} // namespace

void SetFolderPairReportWriter(FolderPairReportWriter writer)
{
    std::lock_guard<std::mutex> lock(WriterLock());
    Writer() = std::move(writer);
}

bool FolderReportKeepsTextResults(const vdSessionDetails& d)
{
    if (!d.IsDSModes() || d.GetFMSCompareMethod() != kFMSSmart || d.GetTextModeCompareResultInDirMode(-1) != 1)
        return false;
    for (std::size_t at = 0; at < 3; ++at)
        if (korta_util::IsArchive(static_cast<unsigned long long>(d.m_iArcType[at])) || d.m_bFTPFile[at] != 0)
            return false;
    return true;
}

std::vector<std::vector<std::wstring>> FolderReportTextPairs(const stFolderReport& r)
{
    std::vector<std::vector<std::wstring>> pairs;
    const directory_result_file_data* first = FirstShownFolderRow(r);
    if (!first || !r.modes)
        return pairs;
    const std::array<bool, 3> loaded = LoadedSides(r.modes->Session());
    for (const directory_result_file_data* shown = first; shown; shown = shown->pNextVisibleItem) {
        auto* row = const_cast<directory_result_file_data*>(shown);
        unsigned char codes[3] = {0, 0, 0};
        if (korta_util::DecodeDirStatus(row->dwStatus, loaded.data(), codes) || folderrow::IsFolderRow(row) ||
            !FolderReportShows(r, row))
            continue;
        std::array<bool, 3> present{};
        int sides = 0, identical = 0;
        for (std::size_t at = 0; at < 3; ++at) {
            present[at] = loaded[at] && codes[at] != 0 && codes[at] != kFileAbsent && codes[at] != kFolderAbsent;
            sides += present[at];
            identical += present[at] && codes[at] == kFileIdentical;
        }
        if (sides < 2 || identical == sides || TextKind(row, present) != kTextKind)
            continue;
        std::vector<std::wstring> files;
        for (int side = 1; side <= 3; ++side)
            if (present[static_cast<std::size_t>(ZeroBasedOf(side))])
                files.push_back(folderrow::FilePath(row, side));
        pairs.push_back(std::move(files));
    }
    return pairs;
}

int AppendFolderPairReports(const stFolderReport& r, const wxString& report)
{
    const FolderPairReportWriter writer = RegisteredWriter();
    if (!writer || !r.session || !r.session->Details())
        return 0;
    int appended = 0;
    for (const std::vector<std::wstring>& files : FolderReportTextPairs(r)) {
        if (r.session->IsStopRequested())
            break;
        appended += writer(*r.session->Details(), files, report) ? 1 : 0;
    }
    return appended;
}

} // namespace vd
