// The edit undo list of a text session: block ids, the newest step taken out, and entries of saved files dropped.
#include "text/EditUndoList.h"

#include <algorithm>

unsigned CEditUndoList::GetUndoNextBlockID() const
{
    // Merge markers carry no step id and are passed over: after an edit with id 5 and a marker the
    // answer is 7. An edit asks once and gives the id to all its entries, since asking again after
    // the first Append yields a new one.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (it->btUndoType != 0)
            return it->nBlockID + 2;
    return 1;
}

void CEditUndoList::Append(stEditUndoItem item, const stEditCaret* caret)
{
    // Set here whatever the caller filled in, because 0 would make the entry read as a merge
    // marker.
    item.btUndoType = 1;
    // TakeNewestBlock hands a step out newest first, so the entry with the caret comes last there.
    const bool first = m_items.empty() || m_items.back().nBlockID != item.nBlockID || m_items.back().btUndoType == 0;
    if (first && caret) {
        item.btCursorDataSet = 1;
        item.btCursorFile = caret->file;
        item.nRealLine = caret->realLine;
        item.nCursorPos = caret->pos;
    }
    m_items.push_back(std::move(item));
}

void CEditUndoList::AddMergeMarker(unsigned char frame)
{
    stEditUndoItem marker;
    marker.btFrameNumber = frame;
    m_items.push_back(std::move(marker));
}

bool CEditUndoList::TakeNewestBlock(std::vector<stEditUndoItem>& newestFirst)
{
    newestFirst.clear();
    if (m_items.empty() || m_items.back().btUndoType == 0)
        return false;
    const unsigned id = m_items.back().nBlockID;
    while (!m_items.empty() && m_items.back().btUndoType != 0 && m_items.back().nBlockID == id) {
        newestFirst.push_back(std::move(m_items.back()));
        m_items.pop_back();
    }
    return true;
}

bool CEditUndoList::TakeMergeMarker()
{
    if (m_items.empty() || m_items.back().btUndoType != 0)
        return false;
    m_items.pop_back();
    return true;
}

bool CEditUndoList::NextIsEdit(bool mergeStepsLeft) const
{
    // While merge steps are left, a marker at the tail means the merge is next; with none left,
    // markers are skipped to find an edit below them.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->btUndoType != 0)
            return true;
        if (mergeStepsLeft)
            return false;
    }
    return false;
}

unsigned char CEditUndoList::GetUndoFrames() const
{
    unsigned char frames = 0;
    // Entries for files 0 and 2 give 5.
    for (const stEditUndoItem& item : m_items)
        if (item.btUndoType != 0 && item.btFrameNumber < 4)
            frames |= static_cast<unsigned char>(1u << item.btFrameNumber);
    return frames;
}

void CEditUndoList::RemoveFileFromUndo(unsigned char file)
{
    // Markers recorded for the file go too, as only the frame number is compared.
    std::erase_if(m_items, [file](const stEditUndoItem& item) { return item.btFrameNumber == file; });
}
