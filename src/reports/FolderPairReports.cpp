// The pairs of a folder report whose text reports follow it, and the registered writer that appends them.
#include "reports/FolderPairReports.h"

#include <array>
#include <cstdint>
#include <mutex>

#include "folders/DirModes.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderRowSides.h"
#include "foundation/compare/PaneNumbers.h"
#include "model/CompareModes.h"
#include "foundation/services/ActivationHold.h"
#include "reports/FolderReport.h"
#include "reports/ReportProgress.h"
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

// The main frame skips its file-change check on activation while the pairs are compared and the report grows.
constexpr int kPairsHoldLevel = 2;

// The pairs of a report, and the text rows its table writes: the pairs' walk counts those, compared or not, so
// it ends short of its total as often as not (the rows left out were alike or on one side).
struct TextPairs {
    std::vector<std::vector<std::wstring>> pairs;
    std::uint64_t textRows = 0;
};

TextPairs TextPairsOf(const stFolderReport& r)
{
    TextPairs out;
    const directory_result_file_data* first = FirstShownFolderRow(r);
    if (!first || !r.modes)
        return out;
    const std::array<bool, 3> loaded = LoadedSides(r.modes->Session());
    for (const directory_result_file_data* row = first; row; row = row->pNextVisibleItem) {
        if (row->btAutodetect != kTextKind || folderrow::IsFolderRow(row))
            continue;
        // The first row is always written.
        const bool shown = FolderReportShows(r, row);
        out.textRows += row == first || shown;
        unsigned char codes[3] = {0, 0, 0};
        if (korta_util::DecodeDirStatus(row->dwStatus, loaded.data(), codes) || !shown)
            continue;
        std::array<bool, 3> present{};
        int sides = 0, identical = 0;
        for (std::size_t at = 0; at < 3; ++at) {
            // A side in trouble (a pipe, a file that could not be read) was never compared: its pair is the others.
            present[at] = loaded[at] && codes[at] != 0 && codes[at] != kFileAbsent && codes[at] != kFolderAbsent &&
                          !folderrow::Error(row, static_cast<int>(at) + 1);
            sides += present[at];
            identical += present[at] && codes[at] == kFileIdentical;
        }
        if (sides < 2 || identical == sides)
            continue;
        std::vector<std::wstring> files;
        for (int side = 1; side <= 3; ++side)
            if (present[static_cast<std::size_t>(ZeroBasedOf(side))])
                files.push_back(folderrow::FilePath(row, side));
        out.pairs.push_back(std::move(files));
    }
    return out;
}

} // namespace

void SetFolderPairReportWriter(FolderPairReportWriter writer)
{
    std::lock_guard<std::mutex> lock(WriterLock());
    Writer() = std::move(writer);
}

bool FolderPairsOnDisk(const vdSessionDetails& d)
{
    // Members of an archive are not on disk to be read; nor are files on a server, which would each have to be
    // fetched first, so a session with a remote side has no pair reports either.
    for (std::size_t at = 0; at < 3; ++at)
        if (korta_util::IsArchive(static_cast<unsigned long long>(d.m_iArcType[at])) || d.m_bFTPFile[at] != 0)
            return false;
    return true;
}

std::vector<std::vector<std::wstring>> FolderReportTextPairs(const stFolderReport& r)
{
    return TextPairsOf(r).pairs;
}

int AppendFolderPairReports(const stFolderReport& r, const wxString& report)
{
    const FolderPairReportWriter writer = RegisteredWriter();
    if (!writer || !r.session || !r.session->Details())
        return 0;
    const TextPairs found = TextPairsOf(r);
    if (found.pairs.empty())
        return 0;
    vdReportProgress progress(r.session, found.textRows, vdReportKind::TextOutput, true);
    const korta_util::ActivationHold hold(korta_util::ActivationHold::WhenFree{kPairsHoldLevel});
    int appended = 0;
    for (const std::vector<std::wstring>& files : found.pairs) {
        if (!FolderWalkGoesOn(r, progress))
            break;
        appended += writer(*r.session->Details(), files, report) ? 1 : 0;
    }
    return appended;
}

} // namespace vd
