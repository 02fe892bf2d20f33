// Folder row texts in the application's formats, made once per row and kept with it.
#include "app/FolderRowTextMaker.h"

#include <cstdint>

#include "app/DateSizeOutput.h"
#include "app/FolderDateText.h"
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
    // Sizes and dates are made as their cells are shown: kept with every row they took more than the rows.
    vd::FolderSideTextFormats formats;
    formats.size = [](std::uint64_t bytes) { return CDateSizeOutput::SizeText(bytes, true); };
    // Rows show dates in the user's format, as the options preview shows it.
    vd::SetFolderDateFormat(vdConfig::Instance()->FolderSetDateTimeFormat());
    formats.time = [](const wxDateTime& modified, bool bMilliseconds) {
        return vd::FolderDateText(modified, bMilliseconds);
    };
    vd::SetFolderSideTextFormats(formats);
    vd::SetFolderRowTextMaker([pExtensions](directory_result_file_data* row, int iCompareMode, bool bType) {
        // The status and type texts are shared by every row that says the same, for the program's life.
        static CStatusTexts texts;
        texts.GetStatusOutPutData(row, iCompareMode == VD_MODE_FOLDER_3WAY, iCompareMode);
        if (bType && !vd::folderrow::TypeText(row) && pExtensions)
            texts.GetTypeOutPutData(row, *pExtensions, 0);
    });
}
