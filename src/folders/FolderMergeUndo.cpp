// The folder-mode undo list: what a folder session wrote to each pane, and the panes' remote account ids.
#include "folders/FolderMergeUndo.h"

#include <cwchar>
#include <new>

void vdSetUndoPath(wchar_t (&dst)[kUndoPathMax + 1], const wxString& sPath)
{
    const std::wstring w = sPath.ToStdWstring();
    const std::size_t n = w.size() < static_cast<std::size_t>(kUndoPathMax) ? w.size() : kUndoPathMax;
    std::wmemcpy(dst, w.data(), n);
    dst[n] = 0;
}

CDMSUndoRedo::~CDMSUndoRedo() { DeleteDMSUndoRedo(); }

int CDMSUndoRedo::AddElement(stDMSUndoRedo stItem)
{
    auto* rec = new (std::nothrow) stDMSUndoRedo;
    if (!rec)
        return 0;
    rec->btOperation = stItem.btOperation;
    rec->btDSTFrame = stItem.btDSTFrame;
    rec->btSRCFrame = stItem.btSRCFrame;
    stItem.wcszDSTFileName[kUndoPathMax] = 0;
    stItem.wcszSRCFileName[kUndoPathMax] = 0;
    std::wcscpy(rec->wcszDSTFileName, stItem.wcszDSTFileName);
    std::wcscpy(rec->wcszSRCFileName, stItem.wcszSRCFileName);
    if (!m_pstDMSUndoRedoHead)
        m_pstDMSUndoRedoHead = rec;
    else
        m_pstDMSUndoRedoCurr->pNext = rec;
    m_pstDMSUndoRedoCurr = rec;
    ++m_nCounter;
    return 1;
}

int CDMSUndoRedo::GetElementByNum(int nCounter, stDMSUndoRedo& stItem) const
{
    if (nCounter < 0 || nCounter >= m_nCounter)
        return 0;
    const stDMSUndoRedo* rec = m_pstDMSUndoRedoHead;
    for (int i = 0; i < nCounter && rec; ++i)
        rec = rec->pNext;
    if (!rec)
        return 0;
    stItem = *rec;
    stItem.pNext = nullptr;
    return 1;
}

void CDMSUndoRedo::DeleteDMSUndoRedo()
{
    while (m_pstDMSUndoRedoHead) {
        stDMSUndoRedo* next = m_pstDMSUndoRedoHead->pNext;
        delete m_pstDMSUndoRedoHead;
        m_pstDMSUndoRedoHead = next;
    }
    m_pstDMSUndoRedoCurr = nullptr;
    m_nCounter = 0;
}

void CDMSUndoRedo::InitVariables(int bResetAccounts)
{
    DeleteDMSUndoRedo();
    if (bResetAccounts) {
        m_sAccountID1.clear();
        m_sAccountID2.clear();
        m_sAccountID3.clear();
    }
}

void CDMSUndoRedo::SetAccounts(const wchar_t* pcszAccount1, const wchar_t* pcszAccount2, const wchar_t* pcszAccount3)
{
    if (pcszAccount1)
        m_sAccountID1 = pcszAccount1;
    if (pcszAccount2)
        m_sAccountID2 = pcszAccount2;
    if (pcszAccount3)
        m_sAccountID3 = pcszAccount3;
}

void CDMSUndoRedo::GetAccounts(wxString& szAccount1, wxString& szAccount2, wxString& szAccount3) const
{
    szAccount1 = m_sAccountID1;
    szAccount2 = m_sAccountID2;
    szAccount3 = m_sAccountID3;
}

int CDMSUndoRedo::IsItemInDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame) const
{
    if (!tcszItem)
        return 0;
    for (const stDMSUndoRedo* rec = m_pstDMSUndoRedoHead; rec; rec = rec->pNext)
        if (rec->btDSTFrame == btFrame && std::wcscmp(rec->wcszDSTFileName, tcszItem) == 0)
            return 1;
    return 0;
}

void CDMSUndoRedo::RemoveItemFromDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame)
{
    stDMSUndoRedo* prev = nullptr;
    stDMSUndoRedo* rec = m_pstDMSUndoRedoHead;
    while (rec) {
        stDMSUndoRedo* next = rec->pNext;
        const bool match =
            rec->btDSTFrame == btFrame && (!tcszItem || std::wcscmp(rec->wcszDSTFileName, tcszItem) == 0);
        if (!match) {
            prev = rec;
            rec = next;
            continue;
        }
        if (prev)
            prev->pNext = next;
        else
            m_pstDMSUndoRedoHead = next;
        if (rec == m_pstDMSUndoRedoCurr)
            m_pstDMSUndoRedoCurr = prev;
        delete rec;
        --m_nCounter;
        if (tcszItem)
            return;
        rec = next;
    }
}
