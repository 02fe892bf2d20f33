// Folder compare row status: a folder's bits from its counters, pair codes, sync states and the shared texts.
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <string>

#include <wx/string.h>

#include "folders/FolderRecords.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderState.h"
#include "folders/SyncRules.h"

class CFileExtensions;

namespace korta_util {

// The text of one side code ("File-Identical"...), empty for codes without one.
void GetOutPutDataString(unsigned char btCode, wxString& sText);

} // namespace korta_util

// The status and type texts of rows: built once per distinct case, kept until the end, shared.
class CStatusTexts {
public:
    // Sets the row's three status texts. The texts depend on the side codes and the pane layout as well as
    // on the status bits, so all of them make the key.
    void GetStatusOutPutData(directory_result_file_data* pData, bool bThreePane, int iCompareMode);
    // Detects the row's kind when needed and sets its type text.
    void GetTypeOutPutData(directory_result_file_data* pData, CFileExtensions& extensions, unsigned char btForceMode);

private:
    struct stStatusList {
        std::uint64_t dwStatus;
        unsigned char btSt1, btSt2, btSt3;
        bool bThreePane;
        int iCompareMode;
        std::uint32_t texts; // the kept set's number (vd::folderrow::KeepStatusTexts)
    };
    struct stTypesList {
        unsigned char btAutodetect;
        std::wstring ptcszType;
    };
    std::mutex m_statusLock;
    std::list<stStatusList> m_pStatusStringsList;
    std::mutex m_typesLock;
    std::list<stTypesList> m_pTypesStringsList;
};
