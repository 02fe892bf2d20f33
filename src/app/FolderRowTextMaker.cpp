// Folder row texts in the application's formats, made once per row and kept with it.
#include "app/FolderRowTextMaker.h"

#include "app/DateSizeOutput.h"
#include "app/FileExtensions.h"
#include "app/FolderStatus.h"
#include "config/Config.h"
#include "folders/FolderRowOpen.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "foundation/compare/CompareMode.h"

namespace {

// A folder row opened as a compare learns its kind from the same list.
void InstallRowOpenTypes(CFileExtensions* pExtensions)
{
    vd::stRowOpenServices services;
    if (pExtensions) {
        services.detectType = [pExtensions](const wxString& path) {
            unsigned char type = 0;
            const auto mode = static_cast<unsigned char>(vdConfig::Instance()->ForceLoadUndetectedFilesInSpecifiedMode());
            return pExtensions->DetectFileType(0, nullptr, path, type, mode, 1, 0, nullptr, 0) ? type : 0;
        };
        services.extensionType = [pExtensions](const wxString& pattern) {
            stFilesExtensions found;
            return pExtensions->GetExtensionData(pattern, found) ? static_cast<int>(found.wAutodetect) : 0;
        };
    }
    vd::SetRowOpenTypeServices(std::move(services));
}

} // namespace

void InstallFolderRowTextMaker(CFileExtensions* pExtensions)
{
    InstallRowOpenTypes(pExtensions);
    vd::SetFolderRowTextMaker([pExtensions](directory_result_file_data* row, int iCompareMode) {
        // The status and type texts are shared by every row that says the same, for the program's life.
        static CStatusTexts texts;
        static const CDateSizeOutput dates;
        const std::uint64_t bytes[3] = {row->file1_filesize, row->file2_filesize, row->file3_filesize};
        const wxDateTime* modified[3] = {&row->file1_modified, &row->file2_modified, &row->file3_modified};
        for (int side = 0; side < 3; ++side) {
            if (!(row->dwStatus & (std::uint64_t(1) << side)))
                continue;
            // Made afresh each time: a compare again may have found other sizes and times for the row.
            if (row->btAutodetect != 4)
                CDateSizeOutput::GetSizeOutPutData(vd::folderrow::SizeTextSlot(row, side + 1), bytes[side], true);
            if (modified[side]->IsValid())
                dates.GetTimeOutPutData(vd::folderrow::TimeTextSlot(row, side + 1), *modified[side], true);
        }
        texts.GetStatusOutPutData(row, iCompareMode == VD_MODE_FOLDER_3WAY, iCompareMode);
        if (!vd::folderrow::TypeText(row) && pExtensions)
            texts.GetTypeOutPutData(row, *pExtensions, 0);
    });
}
