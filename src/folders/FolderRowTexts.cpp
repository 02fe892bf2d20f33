// The registered maker of folder row texts.
#include "folders/FolderRowTexts.h"

#include <atomic>
#include <mutex>

#include "folders/FolderRowSides.h"

namespace vd {
namespace {

std::mutex& MakerLock()
{
    static std::mutex lock;
    return lock;
}

FolderRowTextMaker& Maker()
{
    static FolderRowTextMaker maker;
    return maker;
}

// Bumped with each maker set: a thread keeps its copy of the maker until then, instead of copying it under the
// lock for every row.
std::atomic<std::uint64_t> g_makerVersion{1};

// Read by every painted cell: plain pointers, no lock.
std::atomic<wxString (*)(std::uint64_t)> g_sizeFormat{nullptr};
std::atomic<wxString (*)(const wxDateTime&, bool)> g_timeFormat{nullptr};

// Whether the compare told the side's time from another side's that falls in the same second.
bool DiffersWithinItsSecond(const directory_result_file_data* pRow, int side)
{
    namespace fs = vd::folderstatus;
    const int bit = side - 1;
    if (!(((pRow->dwStatus >> (fs::kNewer + bit)) | (pRow->dwStatus >> (fs::kOlder + bit))) & 1u))
        return false;
    const std::int64_t mine = folderrow::Millis(folderrow::Time(pRow, side));
    for (int other = 1; other <= 3; ++other) {
        if (other == side || !folderrow::Exists(pRow, other) || !folderrow::Time(pRow, other).IsValid())
            continue;
        const std::int64_t theirs = folderrow::Millis(folderrow::Time(pRow, other));
        if (theirs != mine && folderrow::SecondOf(theirs) == folderrow::SecondOf(mine))
            return true;
    }
    return false;
}

} // namespace

void SetFolderRowTextMaker(FolderRowTextMaker maker)
{
    std::lock_guard<std::mutex> lock(MakerLock());
    Maker() = std::move(maker);
    g_makerVersion.fetch_add(1);
}

namespace {

struct KeptMaker {
    FolderRowTextMaker maker;
    std::uint64_t version = 0;
};
thread_local KeptMaker t_kept;

// Out of line: a fill asks once a row, and the copy's frame made every call pay for it.
[[gnu::noinline]] void TakeCurrentMaker()
{
    std::lock_guard<std::mutex> lock(MakerLock());
    t_kept.maker = Maker();
    t_kept.version = g_makerVersion.load();
}

} // namespace

void MakeFolderRowTexts(directory_result_file_data* pRow, int iCompareMode, bool bType)
{
    KeptMaker& kept = t_kept;
    if (g_makerVersion.load() != kept.version)
        TakeCurrentMaker();
    if (kept.maker && pRow)
        kept.maker(pRow, iCompareMode, bType);
}

void SetFolderSideTextFormats(FolderSideTextFormats formats)
{
    g_sizeFormat = formats.size;
    g_timeFormat = formats.time;
}

wxString FolderSideText(const directory_result_file_data* pRow, int side, FolderSideTextKind kind)
{
    if (!pRow || side < 1 || side > 3 || !folderrow::Exists(pRow, side))
        return {};
    if (kind == FolderSideTextKind::Size) {
        const auto format = g_sizeFormat.load();
        return format && pRow->btAutodetect != 4 ? format(folderrow::Size(pRow, side)) : wxString();
    }
    const wxDateTime& modified = folderrow::Time(pRow, side);
    return modified.IsValid() ? FolderTimeText(modified, DiffersWithinItsSecond(pRow, side)) : wxString();
}

wxString FolderTimeText(const wxDateTime& modified, bool bMilliseconds)
{
    const auto format = g_timeFormat.load();
    return format ? format(modified, bMilliseconds) : wxString();
}

} // namespace vd
