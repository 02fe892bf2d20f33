// CTableMode: the undo command of a table session (the newest in-place edit or merge step, then a new compare)
// and throwing every change away to read both sides from their files again.
#include "foundation/compare/PaneNumbers.h"
#include "table/TableMode.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/services/Prompt.h"
#include "model/UndoRedo.h"
#include "table/TableMerge.h"

namespace {

// The frame of no record.
constexpr int kNoUndoFrame = 7;

} // namespace

int CTableMode::GetUndoRedoFrame() const
{
    return m_pUndoRedo && !m_pUndoRedo->Records().empty() ? m_pUndoRedo->GetFrame() : kNoUndoFrame;
}

void CTableMode::InitUndoRedo()
{
    // The merge engine keeps the store it was made with: the store is emptied, not replaced.
    if (m_pUndoRedo)
        m_pUndoRedo->DeleteUndoRedo();
    if (m_pMerge3Mode12)
        m_pMerge3Mode12->ForgetUndo();
    m_editBlocks[0].clear();
    m_editBlocks[1].clear();
    m_bEditUndo = false;
}

bool CTableMode::EditMergeUndoRedo()
{
    if (!m_pUndoRedo)
        return false;
    const bool undone = UndoMerge();
    m_bEditUndo = !m_pUndoRedo->Records().empty();
    Compare();
    return undone;
}

bool CTableMode::ToOriginal()
{
    if (!m_pMerge3Mode12)
        return false;
    if (vd::GetPrompt().MessageBox(wxGetTranslation("Do you really want to undo all merges?").ToStdWstring(),
                                   wxGetTranslation("Confirm").ToStdWstring(), wxYES_NO) != wxID_YES)
        return false;
    InitUndoRedo();
    // Both sides are read from their files again, as they were loaded.
    for (int side = 1; side <= 2; ++side) {
        const std::wstring name = GetFileName(side);
        if (!name.empty())
            LoadTable(side, name, m_loadDelimiter[vd::ZeroBasedOf(side)], m_loadFirstRowMode[vd::ZeroBasedOf(side)]);
    }
    Compare();
    m_pMerge3Mode12->SetUndoDone(true);
    m_pMerge3Mode12->SetToOrigin(false);
    m_nLR_Undo = m_nRL_Undo = 0;
    return true;
}
