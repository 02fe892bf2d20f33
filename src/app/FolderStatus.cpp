// Folder compare row status: folder bits from counters, pair codes, sync states, and the cached row texts.
#include "app/FolderStatus.h"

#include <atomic>
#include <cwchar>

#include <wx/intl.h>

#include "app/FileExtensions.h"
#include "folders/FolderRowSides.h"

namespace korta_util {

void GetOutPutDataString(unsigned char btCode, wxString& sText)
{
    switch (btCode) {
    case 1: sText = "File-Identical"; break;
    case 2: sText = "Dir-Identical"; break;
    case 3: sText = "File-Absent"; break;
    case 4: sText = "Dir-Absent"; break;
    case 5: sText = "File-Newer"; break;
    case 6: sText = "File-Older"; break;
    case 7: sText = "Dir-Newer"; break;
    case 8: sText = "Dir-Older"; break;
    case 9: sText = wxGetTranslation("Same Time, Content Diff"); break;
    case 10: sText = wxGetTranslation("Dir - Same Time, Content Diff"); break;
    case 11: sText = "File-Different"; break;
    case 12: sText = "Dir-Different"; break;
    case 15: sText = "Dir-Present"; break;
    case 16: sText = "File-Present"; break;
    default: sText.clear(); break;
    }
}

} // namespace korta_util

namespace {

// The extension of a file name as the path splitting gives it: after the last dot, none when the only dot
// starts the name.
wxString NameExtension(const wchar_t* name)
{
    const wchar_t* dot = std::wcsrchr(name, L'.');
    return dot && dot != name ? wxString(dot + 1) : wxString();
}

wxString SideText(unsigned char code)
{
    wxString text;
    korta_util::GetOutPutDataString(code, text);
    return text;
}

} // namespace

namespace {

std::atomic<std::uint64_t> g_statusTextSets{0};

// The case a thread looked up last: rows in a run mostly say the same, and a fill asks once per row.
struct LastStatusHit {
    std::uint64_t serial = 0;
    CStatusTexts::StatusKey key{};
    std::uint32_t texts = 0;
};
thread_local LastStatusHit t_lastStatus;

} // namespace

CStatusTexts::CStatusTexts() : m_serial(++g_statusTextSets) {}

std::size_t CStatusTexts::StatusKeyHash::operator()(const StatusKey& k) const
{
    std::uint64_t h = k.dwStatus * 0x9E3779B97F4A7C15ull;
    h ^= (std::uint64_t(k.btSt1) | std::uint64_t(k.btSt2) << 8 | std::uint64_t(k.btSt3) << 16 |
          std::uint64_t(k.bThreePane) << 24 | std::uint64_t(std::uint32_t(k.iCompareMode)) << 32) *
         0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void CStatusTexts::GetStatusOutPutData(directory_result_file_data* pData, bool bThreePane, int iCompareMode)
{
    if (!pData)
        return;
    const StatusKey key{pData->dwStatus, pData->btSt1, pData->btSt2, pData->btSt3, bThreePane, iCompareMode};
    const bool rebuild = pData->btAuxFlags & vd::folderstatus::kNoCachedTexts;
    LastStatusHit& last = t_lastStatus;
    if (!rebuild && last.serial == m_serial && last.key == key) {
        pData->nStatusTexts = last.texts;
        return;
    }
    pData->nStatusTexts = LookUpStatusTexts(key, rebuild);
}

std::uint32_t CStatusTexts::LookUpStatusTexts(const StatusKey& key, bool rebuild)
{
    std::lock_guard<std::mutex> lock(m_statusLock);
    if (!rebuild)
        if (const auto found = m_statusTexts.find(key); found != m_statusTexts.end()) {
            t_lastStatus = LastStatusHit{m_serial, key, found->second};
            return found->second;
        }
    const std::wstring pair12 = (wxGetTranslation("First -") + SideText(key.btSt1) + ", " +
                                 wxGetTranslation("Second -") + SideText(key.btSt2))
                                    .ToStdWstring();
    std::wstring pair23;
    if (key.bThreePane)
        pair23 = (wxGetTranslation("Second -") + SideText(key.btSt2) + ", " + wxGetTranslation("Third - ") +
                  SideText(key.btSt3))
                     .ToStdWstring();
    const std::uint32_t texts = vd::folderrow::KeepStatusTexts(pair12, pair23, std::wstring());
    // A row that asked for texts made afresh takes them; later rows of its case keep finding the first.
    m_statusTexts.try_emplace(key, texts);
    return texts;
}

void CStatusTexts::GetTypeOutPutData(directory_result_file_data* pData, CFileExtensions& extensions,
                                     unsigned char btForceMode)
{
    if (!pData)
        return;
    if (pData->btAutodetect == 0 || pData->btAutodetect == 4) {
        const wchar_t* folder = nullptr;
        const wchar_t* name = nullptr;
        if (!(pData->btAuxFlags & vd::folderstatus::kNoCachedTexts)) {
            const wchar_t* folders[] = {vd::folderrow::Dir(pData, 1), vd::folderrow::Dir(pData, 2),
                                        vd::folderrow::Dir(pData, 3)};
            const wchar_t* names[] = {pData->ptsFileName1, pData->ptsFileName2, pData->ptsFileName3};
            for (int side = 0; side < 3; ++side)
                if ((pData->dwStatus & (1u << side)) && folders[side]) {
                    folder = folders[side];
                    if (pData->btAutodetect != 4)
                        name = names[side];
                    break;
                }
        }
        unsigned char kind = pData->btAutodetect;
        int icon = pData->nIconFileNormal;
        // A file the compare has just listed, of an extension the list holds, is of the list's kind, as the
        // full detection finds it; that detection asks the disk again for each row, which cost most of a large
        // result's texts.
        stFilesExtensions known;
        const bool listed = kind == 0 && name && !(pData->dwStatus & vd::folderstatus::kFolder) &&
                            extensions.GetExtensionData("*." + NameExtension(name), known);
        if (listed)
            kind = static_cast<unsigned char>(known.wAutodetect);
        bool typed = listed;
        if (!typed) {
            const wxString path = folder ? wxString(folder) + (name ? wxString(name) : wxString()) : wxString();
            typed = extensions.DetectFileType(0, nullptr, path, kind, btForceMode, 0, 1, &icon,
                                              pData->pParent == nullptr);
        }
        if (typed) {
            pData->btAutodetect = kind;
            pData->nIconFileNormal = static_cast<std::int16_t>(icon);
            if (kind == 4 || kind == 5)
                pData->dwStatus |= vd::folderstatus::kFolder;
        }
    }
    std::lock_guard<std::mutex> lock(m_typesLock);
    for (const stTypesList& e : m_pTypesStringsList)
        if (e.btAutodetect == pData->btAutodetect) {
            vd::folderrow::TypeTextSlot(pData) = e.ptcszType.c_str();
            return;
        }
    wxString text;
    if (pData->btAutodetect == 4)
        text = wxGetTranslation("Directory");
    else if (pData->btAutodetect == 1)
        text = wxGetTranslation("Text");
    else if (pData->btAutodetect == 2)
        text = wxGetTranslation("Binary");
    vd::folderrow::TypeTextSlot(pData) =
        m_pTypesStringsList.emplace_back(stTypesList{pData->btAutodetect, text.ToStdWstring()}).ptcszType.c_str();
}
