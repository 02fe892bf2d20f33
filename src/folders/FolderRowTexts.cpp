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
std::atomic<wxString (*)(const wxDateTime&)> g_timeFormat{nullptr};

} // namespace

void SetFolderRowTextMaker(FolderRowTextMaker maker)
{
    std::lock_guard<std::mutex> lock(MakerLock());
    Maker() = std::move(maker);
    g_makerVersion.fetch_add(1);
}

void MakeFolderRowTexts(directory_result_file_data* pRow, int iCompareMode, bool bType)
{
    thread_local FolderRowTextMaker kept;
    thread_local std::uint64_t keptVersion = 0;
    if (const std::uint64_t version = g_makerVersion.load(); version != keptVersion) {
        std::lock_guard<std::mutex> lock(MakerLock());
        kept = Maker();
        keptVersion = g_makerVersion.load();
    }
    if (kept && pRow)
        kept(pRow, iCompareMode, bType);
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
    const auto format = g_timeFormat.load();
    const wxDateTime& modified = folderrow::Time(pRow, side);
    return format && modified.IsValid() ? format(modified) : wxString();
}

} // namespace vd
