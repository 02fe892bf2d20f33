// The tip over a folder row's picture.
#include "folders/ui/VDTreeCtrlEx.h"

#include <wx/tooltip.h>

#include "folders/FolderRowToolTip.h"
#include "folders/ui/FolderViewHost.h"
#include "widgets/TreeListGeometry.h"

namespace {

// The tip comes at once: the pointer rests on a small picture.
constexpr long kToolTipDelayMs = 50;

} // namespace

void CVDTreeCtrlEx::OnMainMotion(wxMouseEvent& event)
{
    event.Skip();
    wxWindow* main = GetMainWindow();
    if (!main)
        return;
    int flags = 0, column = -1;
    const wxTreeItemId item = HitTest(event.GetPosition(), flags, column);
    const directory_result_file_data* row =
        item.IsOk() && (flags & vd::treelist::kHitOnIcon) && m_pHost ? m_pHost->GetFolderRow(m_TreeClassIndex, item)
                                                                     : nullptr;
    if (!row) {
        main->UnsetToolTip();
        m_pPrevToolTipItem = nullptr;
        m_wsPrevTooltipText.clear();
        return;
    }
    const std::wstring text = vd::folderrow::ToolTipText(row, m_TreeClassIndex);
    // A new tip only for another row with another text; otherwise the one shown stays.
    if (text == m_wsPrevTooltipText || row == m_pPrevToolTipItem)
        return;
    m_wsPrevTooltipText = text;
    m_pPrevToolTipItem = row;
    if (text.empty()) {
        main->UnsetToolTip();
        return;
    }
    wxToolTip::SetDelay(kToolTipDelayMs);
    main->SetToolTip(new wxToolTip(text));
}
