// Path history: reading and writing the eight lists, and merging a session's lists into the application's.
#include "app/PathHistory.h"

#include <algorithm>

#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/paths/RemotePath.h"

struct CPathHistory::Block {
    const char* prefix;
    int kind;
    vdxStringList CPathHistory::*list;
    wxArrayString (vdConfig::*paths)() const;
    void (vdConfig::*setPaths)(const wxArrayString&);
    int (vdConfig::*count)() const;
    void (vdConfig::*setCount)(const int&);
};

namespace {

using H = CPathHistory;
using C = vdConfig;

// In the order the lists are read and written.
const H::Block kBlocks[] = {
    {"m_slHistory1", 1, &H::m_lstMainHistory1, &C::HistoryFile1Path, &C::SetHistoryFile1Path, &C::HistoryFile1PathCount,
     &C::SetHistoryFile1PathCount},
    {"m_slHistory2", 1, &H::m_lstMainHistory2, &C::HistoryFile2Path, &C::SetHistoryFile2Path, &C::HistoryFile2PathCount,
     &C::SetHistoryFile2PathCount},
    {"m_slHistory3", 1, &H::m_lstMainHistory3, &C::HistoryFile3Path, &C::SetHistoryFile3Path, &C::HistoryFile3PathCount,
     &C::SetHistoryFile3PathCount},
    {"m_slHistoryGit", 4, &H::m_lstMainHistoryGit, &C::HistoryGitMainPath, &C::SetHistoryGitMainPath,
     &C::HistoryGitMainPathCount, &C::SetHistoryGitMainPathCount},
    {"m_slGitExcluded", 3, &H::m_lstMainGitExcluded, &C::HistoryGitExcludePath, &C::SetHistoryGitExcludePath,
     &C::HistoryGitExcludePathCount, &C::SetHistoryGitExcludePathCount},
    {"m_slHistory1_dir", 2, &H::m_lstMainDirHistory1, &C::HistoryDir1Path, &C::SetHistoryDir1Path,
     &C::HistoryDir1PathCount, &C::SetHistoryDir1PathCount},
    {"m_slHistory2_dir", 2, &H::m_lstMainDirHistory2, &C::HistoryDir2Path, &C::SetHistoryDir2Path,
     &C::HistoryDir2PathCount, &C::SetHistoryDir2PathCount},
    {"m_slHistory3_dir", 2, &H::m_lstMainDirHistory3, &C::HistoryDir3Path, &C::SetHistoryDir3Path,
     &C::HistoryDir3PathCount, &C::SetHistoryDir3PathCount},
};

// The placeholder of an empty pane, never remembered.
constexpr const char* kEmptyFile = "%EMPTY_FILE%";

// The prefix of a pane's lists ("_dir" is added for the folder list).
wxString PanePrefix(unsigned char btFrameNum) { return wxString::Format("m_slHistory%d", btFrameNum); }

// The prefix a block is asked for by: folder blocks are named with "_dir" added.
wxString AskedPrefix(const CPathHistory::Block& block)
{
    return block.kind == 2 ? wxString(block.prefix).BeforeLast('_') : wxString(block.prefix);
}

} // namespace

CPathHistory::CPathHistory(vdConfig& config) : m_config(config) {}

const CPathHistory::Block* CPathHistory::FindBlock(int iHistoryMode, const wxString& sHistoryPrefix) const
{
    for (const Block& block : kBlocks) {
        if (block.kind != iHistoryMode)
            continue;
        if (iHistoryMode == 3 || iHistoryMode == 4)
            return &block;
        const wxString wanted = iHistoryMode == 2 ? sHistoryPrefix + "_dir" : sHistoryPrefix;
        if (wanted == block.prefix)
            return &block;
    }
    return nullptr;
}

vdxStringList* CPathHistory::List(unsigned char btFrameNum, int bDir)
{
    if (btFrameNum < 1 || btFrameNum > 3)
        return nullptr;
    const Block* block = FindBlock(bDir ? 2 : 1, PanePrefix(btFrameNum));
    return block ? &(this->*(block->list)) : nullptr;
}

void CPathHistory::ReadHistory()
{
    for (const Block& block : kBlocks) {
        ReadHistoryBlock(block.kind, &(this->*(block.list)), AskedPrefix(block));
    }
}

void CPathHistory::ReadHistoryBlock(int iHistoryMode, vdxStringList* ai_pPathes, const wxString& sHistoryPrefix)
{
    if (!ai_pPathes)
        return;
    ai_pPathes->clear();
    const Block* block = FindBlock(iHistoryMode, sHistoryPrefix);
    if (!block)
        return;
    const wxArrayString stored = (m_config.*(block->paths))();
    const std::size_t count = static_cast<std::size_t>(std::max(0, (m_config.*(block->count))()));
    const std::size_t k = std::min(count, stored.size());
    for (std::size_t i = 0; i < k; ++i)
        ai_pPathes->insert(ai_pPathes->begin(), stored[i]);
}

void CPathHistory::StoreBlock(const Block& block, const wxArrayString& paths, int count)
{
    (m_config.*(block.setPaths))(paths);
    (m_config.*(block.setCount))(count);
}

void CPathHistory::WriteHistoryBlock(int iHistoryMode, const vdxStringList* ai_Pathes, const wxString& sHistoryPrefix,
                                     bool /*bReset*/)
{
    const Block* block = FindBlock(iHistoryMode, sHistoryPrefix);
    if (!block || !ai_Pathes)
        return;
    const std::size_t n = std::min(ai_Pathes->size(), kHistoryLimit);
    wxArrayString kept;
    for (std::size_t visited = 0; visited < n; ++visited) {
        const wxString& entry = (*ai_Pathes)[ai_Pathes->size() - 1 - visited];
        if (entry.empty() || entry.CmpNoCase(kEmptyFile) == 0 || IsFileInRomveFromHistoryList(entry.wc_str()))
            continue;
        kept.Add(korta_util::RemovePasswordFromRemotePath(entry));
    }
    StoreBlock(*block, kept, static_cast<int>(n));
}

void CPathHistory::WriteHistory(bool bReset)
{
    {
        std::lock_guard<std::mutex> lock(m_pHistoryCriticalSection);
        for (const Block& block : kBlocks) {
            WriteHistoryBlock(block.kind, &(this->*(block.list)), AskedPrefix(block), bReset);
        }
    }
    m_config.Flush();
}

void CPathHistory::SetHistoryDataFromSession(unsigned char btFrameNum, int bDir, const vdxStringList* ai_pPathes,
                                             int bResetCombo, const wxString& sArcFiles)
{
    if (!ai_pPathes)
        return;
    std::lock_guard<std::mutex> lock(m_pHistoryCriticalSection);
    vdxStringList* list = List(btFrameNum, bDir);
    if (!list)
        return;
    const wxString clearHistory = wxGetTranslation("<clear history>");
    wxArrayString paths;
    for (const wxString& entry : *ai_pPathes) {
        if (entry == clearHistory)
            continue;
        if (bResetCombo && !sArcFiles.empty() && entry.CmpNoCase(sArcFiles) != 0)
            continue;
        const wxString path = korta_util::RemovePasswordFromRemotePath(entry);
        for (int removed = 0; removed < 2; ++removed) {
            const auto at = std::find(list->begin(), list->end(), path);
            if (at == list->end())
                break;
            list->erase(at);
        }
        list->insert(list->begin(), path);
        paths.Add(path);
    }
    StoreBlock(*FindBlock(bDir ? 2 : 1, PanePrefix(btFrameNum)), paths,
               static_cast<int>(paths.size()));
}

void CPathHistory::GetHistoryDataToSession(unsigned char btFrameNum, int bDir, vdxStringList* ai_pPathes)
{
    if (!ai_pPathes)
        return;
    std::lock_guard<std::mutex> lock(m_pHistoryCriticalSection);
    const vdxStringList* list = List(btFrameNum, bDir);
    if (!list)
        return;
    ai_pPathes->assign(list->rbegin(), list->rend());
}

void CPathHistory::RemoveFromHistory(unsigned char btFrameNum, int bDir, const wxString& sPathToDelete, bool bClearAll)
{
    if (sPathToDelete.empty() && !bClearAll)
        return;
    {
        std::lock_guard<std::mutex> lock(m_pHistoryCriticalSection);
        vdxStringList* list = List(btFrameNum, bDir);
        if (!list)
            return;
        if (bClearAll) {
            list->clear();
        } else {
            const auto at = std::find(list->begin(), list->end(), sPathToDelete);
            if (at != list->end())
                list->erase(at);
        }
    }
    WriteHistory(true);
}

void CPathHistory::AddFileToRomveFromHistoryList(const wchar_t* pwcszPath)
{
    if (!pwcszPath || !*pwcszPath || IsFileInRomveFromHistoryList(pwcszPath))
        return;
    m_vTempFilesToRemoveFromHistory.emplace_back(pwcszPath);
}

void CPathHistory::AddFilesToRomveFromHistoryList(const std::vector<std::wstring>& queuedFiles)
{
    for (const std::wstring& path : queuedFiles)
        AddFileToRomveFromHistoryList(path.c_str());
}

bool CPathHistory::IsFileInRomveFromHistoryList(const wchar_t* pwcszPath) const
{
    if (!pwcszPath || !*pwcszPath)
        return false;
    return std::find(m_vTempFilesToRemoveFromHistory.begin(), m_vTempFilesToRemoveFromHistory.end(), pwcszPath) !=
           m_vTempFilesToRemoveFromHistory.end();
}
