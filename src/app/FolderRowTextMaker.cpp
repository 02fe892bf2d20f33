// Folder row texts in the application's formats, made once per row and kept with it.
#include "app/FolderRowTextMaker.h"

#include <array>
#include <cstddef>
#include <cstdint>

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
    // Sizes and dates are made as their cells are shown: kept with every row they took more than the rows.
    vd::FolderSideTextFormats formats;
    formats.size = [](std::uint64_t bytes) { return CDateSizeOutput::SizeText(bytes, true); };
    formats.time = [](const wxDateTime& modified) {
        static const CDateSizeOutput dates;
        // Every repaint asks for the same page of times again, and formatting one cost more than the rest of
        // its cell: the format is the program's for its life, so a time once made is kept while it is asked
        // for. Each thread keeps its own (reports make them on workers).
        struct Kept {
            wxLongLong_t at = 0;
            bool made = false;
            wxString text;
        };
        thread_local std::array<Kept, 512> kept;
        const wxLongLong_t at = modified.GetValue().GetValue();
        Kept& slot = kept[static_cast<std::size_t>(static_cast<std::uint64_t>(at) * 0x9E3779B97F4A7C15ull >> 55)];
        if (!slot.made || slot.at != at) {
            slot.text = dates.TimeText(modified);
            slot.at = at;
            slot.made = true;
        }
        return slot.text;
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
