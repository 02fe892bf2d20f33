// The folder row's action drop-down: three choices for one side, written straight into the row.
#include "folders/ui/VDTreeCombo.h"

#include <cstdint>
#include <utility>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/intl.h>

#include "folders/FolderRecords.h"
#include "folders/SyncRules.h"

wxBEGIN_EVENT_TABLE(CVD_TreeCombo, wxChoice)
    EVT_CHOICE(CVD_TreeCombo::kWindowId, CVD_TreeCombo::OnCbnSelchange)
wxEND_EVENT_TABLE()

namespace {

void* CodeData(unsigned char code) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(code)); }

} // namespace

CVD_TreeCombo::CVD_TreeCombo(wxWindow* parent, int id)
    : wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0), m_pParent(parent)
{
}

CVD_TreeCombo::~CVD_TreeCombo() = default;

int CVD_TreeCombo::ShowComboControl(const wxRect& rctCombo, const wxRect& rctUpdate,
                                    directory_result_file_data* pFileItem, int bLeft)
{
    m_bLeft = bLeft;
    m_pFileItem = pFileItem;
    if (!pFileItem)
        return 1;
    Clear();
    m_rctUpdate = rctUpdate;
    const unsigned char current = m_bLeft ? pFileItem->btActionLeft : pFileItem->btActionRight;
    if (m_bLeft)
        Append(wxGetTranslation("Copy->"), CodeData(1));
    else
        Append(wxGetTranslation("<-Copy"), CodeData(2));
    Append(wxGetTranslation("Delete"), CodeData(3));
    Append(wxGetTranslation("None"), CodeData(4));
    int selected = 0;
    if (current == 3)
        selected = 1;
    else if (current == 4)
        selected = 2;

    const wxSize size = rctCombo.GetSize();
    SetMinSize(size);
    SetMaxSize(size);
    // One rectangle height below the rectangle's top; the caller hands a rectangle that makes up for it.
    SetSize(rctCombo.x, rctCombo.y + rctCombo.height, rctCombo.width, rctCombo.height);
    Show();
    SetFocus();
    SetSelection(selected);
    return 1;
}

bool CVD_TreeCombo::Show(bool show)
{
    if (!wxWindowBase::Show(show))
        return false;
    if (auto* widget = static_cast<GtkWidget*>(GetHandle())) {
        if (!gtk_widget_get_visible(widget))
            gtk_widget_show(widget);
        gtk_widget_set_child_visible(widget, show);
    }
    return true;
}

directory_result_file_data* CVD_TreeCombo::TakeChangedRow() { return std::exchange(m_pChangedRow, nullptr); }

void CVD_TreeCombo::LetGoOfEditedRow()
{
    Hide();
    m_pFileItem = nullptr;
}

void CVD_TreeCombo::LetGoOfRows()
{
    LetGoOfEditedRow();
    m_pChangedRow = nullptr;
}

void CVD_TreeCombo::OnCbnSelchange(wxCommandEvent& /*event*/)
{
    const int selection = GetSelection();
    if (selection >= 0 && m_pFileItem && wxTheApp) {
        directory_result_file_data& row = *m_pFileItem;
        const auto chosen =
            static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(GetClientData(static_cast<unsigned>(selection))));
        const auto state =
            static_cast<unsigned char>(korta_util::GetSFState(row.btSt1, row.btSt2));
        const unsigned char other = CVD_RulesList::TestStateAndAction(state, chosen);
        const unsigned char oldLeft = row.btActionLeft, oldRight = row.btActionRight;
        if (m_bLeft) {
            row.btActionLeft = chosen;
            if (other)
                row.btActionRight = other;
        } else {
            if (other)
                row.btActionLeft = other;
            row.btActionRight = chosen;
        }
        if ((row.btActionLeft != oldLeft || row.btActionRight != oldRight) && m_pParent) {
            // Queued: the tree records the changed rule once this handler has returned. The row stays here, not
            // in the event, so a compare that frees the rows before the event comes round can drop it.
            m_pChangedRow = m_pFileItem;
            m_pParent->GetEventHandler()->QueueEvent(new wxCommandEvent(vdxEVT_UPDATE_AFTER_COMBO, -1));
        }
    }
    Hide();
}
