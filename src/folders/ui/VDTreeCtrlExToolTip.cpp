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
        m_wsPrevTooltipText.clear();
        return;
    }
    // The tip is told by its text alone: a row's address outlives the row (a refresh frees it, and the next row
    // made there would keep the old tip), and the same row tells a new state after its folder was compared.
    const std::wstring text = vd::folderrow::ToolTipText(row, m_TreeClassIndex);
    if (text == m_wsPrevTooltipText)
        return;
    m_wsPrevTooltipText = text;
    if (text.empty()) {
        main->UnsetToolTip();
        return;
    }
    wxToolTip::SetDelay(kToolTipDelayMs);
    main->SetToolTip(new wxToolTip(text));
}
