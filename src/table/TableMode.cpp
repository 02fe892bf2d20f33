// The table controller's data: the sides' files and the sheets of spreadsheet inputs.
#include "table/TableMode.h"

#include "foundation/files/TextFile.h"
#include "model/Result.h"
#include "table/TableIgnoreOptions.h"

CTableMode::CTableMode(vd::SessionContext* pFrame) : m_TableWrapper(pFrame), m_pFrame(pFrame) {}

CTableMode::~CTableMode() = default;

void CTableMode::SetInputFile(int side, const std::wstring& path)
{
    if (side != 1 && side != 2)
        return;
    std::unique_ptr<CTextFile>& file = side == 1 ? m_pF1 : m_pF2;
    file.reset();
    if (!path.empty())
        file = std::make_unique<CTextFile>(m_pFrame, static_cast<unsigned char>(side - 1),
                                           static_cast<unsigned char>(side), path.c_str(), 1);
    (side == 1 ? m_bFirst : m_bSecond) = file != nullptr;
    m_TableWrapper.ResetConvertToUTF8(static_cast<unsigned char>(side - 1));
}

void CTableMode::LoadSheets(int n, const XlsSheetMap& sheets)
{
    (n == 2 ? m_mSheets2 : m_mSheets1) = sheets;
    korta_util::GetSheetNamesFromMap(sheets, n == 2 ? m_vwsSheetNames2 : m_vwsSheetNames1);
}

bool CTableMode::LoadSheet(int n, bool /*bReload*/)
{
    const XlsSheetMap& sheets = n == 2 ? m_mSheets2 : m_mSheets1;
    if (sheets.empty())
        return false;
    std::wstring& selected = n == 2 ? m_sSelectedSheet2 : m_sSelectedSheet1;
    auto chosen = sheets.find(selected);
    if (chosen == sheets.end()) {
        chosen = sheets.begin();
        for (auto it = sheets.begin(); it != sheets.end(); ++it)
            if (it->second.bActive) {
                chosen = it;
                break;
            }
    }
    selected = chosen->first;
    SetInputFile(n, chosen->second.sPath);
    return true;
}
