// The registered maker of folder row texts.
#include "folders/FolderRowTexts.h"

#include <mutex>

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

} // namespace

void SetFolderRowTextMaker(FolderRowTextMaker maker)
{
    std::lock_guard<std::mutex> lock(MakerLock());
    Maker() = std::move(maker);
}

void MakeFolderRowTexts(directory_result_file_data* pRow, int iCompareMode)
{
    FolderRowTextMaker maker;
    {
        std::lock_guard<std::mutex> lock(MakerLock());
        maker = Maker();
    }
    if (maker && pRow)
        maker(pRow, iCompareMode);
}

} // namespace vd
