// Folder compare row status: a folder's bits from its counters, pair codes, sync states and the shared texts.
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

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
    CStatusTexts();
    // Sets the row's three status texts. The texts depend on the side codes and the pane layout as well as
    // on the status bits, so all of them make the key.
    void GetStatusOutPutData(directory_result_file_data* pData, bool bThreePane, int iCompareMode);
    // Detects the row's kind when needed and sets its type text.
    void GetTypeOutPutData(directory_result_file_data* pData, CFileExtensions& extensions, unsigned char btForceMode);

    struct StatusKey {
        std::uint64_t dwStatus;
        unsigned char btSt1, btSt2, btSt3;
        bool bThreePane;
        int iCompareMode;
        bool operator==(const StatusKey&) const = default;
    };

private:
    struct StatusKeyHash {
        std::size_t operator()(const StatusKey& k) const;
    };
    // The texts of a case the thread did not look up last, found or made under the lock: out of line, so
    // that a run's rows, which all hit the last case, pay nothing for this frame.
    [[gnu::noinline]] std::uint32_t LookUpStatusTexts(const StatusKey& key, bool rebuild);
    struct stTypesList {
        unsigned char btAutodetect;
        std::wstring ptcszType;
    };
    // Tells this set's texts from another's in a thread's last hit.
    const std::uint64_t m_serial;
    std::mutex m_statusLock;
    // The kept set's number (vd::folderrow::KeepStatusTexts) of each case, the first made for it.
    std::unordered_map<StatusKey, std::uint32_t, StatusKeyHash> m_statusTexts;
    std::mutex m_typesLock;
    std::list<stTypesList> m_pTypesStringsList;
};
