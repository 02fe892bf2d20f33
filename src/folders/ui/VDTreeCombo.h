// CVD_TreeCombo: the drop-down laid over a folder row's action cell, to change in place what a synchronisation
// does with that row on one side.
#pragma once

#include <wx/choice.h>

#include "foundation/services/ProgramEvents.h"

struct directory_result_file_data;

class CVD_TreeCombo : public wxChoice {
public:
    // The window id the folder tree gives its combo.
    static constexpr int kWindowId = 1893;

    CVD_TreeCombo(wxWindow* parent, int id);
    ~CVD_TreeCombo() override;

    // Fills the three choices of the side, selects the row's current action and shows the combo one rectangle
    // height below rctCombo's top. A null row only records the side.
    // A choice that changed the row queues vdxEVT_UPDATE_AFTER_COMBO to the parent, which takes the row with
    // TakeChangedRow.
    int ShowComboControl(const wxRect& rctCombo, const wxRect& rctUpdate, directory_result_file_data* pFileItem,
                         int bLeft);

    // Hidden, the combo stays a shown widget of the toolkit that is neither drawn nor reached by the mouse: the
    // toolkit moves every child of a scrolled window with each scroll and refuses, with a critical message, to
    // move a hidden one.
    bool Show(bool show = true) override;

    directory_result_file_data* EditedRow() const { return m_pFileItem; }
    // The row a choice changed, once: null when it was taken, or let go of before its event came round.
    directory_result_file_data* TakeChangedRow();
    // The rows' items are deleted: the combo hides, as its cell is gone, and edits no row.
    void LetGoOfEditedRow();
    // The rows are about to be freed: no row is edited, and a change waiting for its event is dropped.
    void LetGoOfRows();
    bool EditsLeft() const { return m_bLeft != 0; }

private:
    void OnCbnSelchange(wxCommandEvent& event);

    wxWindow* m_pParent;
    directory_result_file_data* m_pFileItem = nullptr;
    directory_result_file_data* m_pChangedRow = nullptr;
    wxRect m_rctUpdate;
    int m_bLeft = 0;

    wxDECLARE_EVENT_TABLE();
};
