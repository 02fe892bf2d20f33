// The options dialog's numeric fields: a value typed out of range or not a number is refused before anything is
// written, since a stored one would only break compares later, far from its cause.
#include "dialogs/ui/Configuration.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

#include <vector>

#include "config/SettingRanges.h"
#include "foundation/services/Prompt.h"

bool Configuration::ValidateNumberFields()
{
    struct NumberField {
        wxTextCtrl* field;
        wxString name;
        vdconfig::SettingRange range;
        bool inUse;
    };
    const NumberField fields[] = {
        {m_editLCS, _("Logical line matching"), vdconfig::kLogicalLineScanRange, m_checkLCS->GetValue()},
        {m_sBeginingOfFile, _("At the beginning of file"), vdconfig::kIgnoredLinesRange, true},
        {m_sEndOfFile, _("At the end of file"), vdconfig::kIgnoredLinesRange, true},
        {itemTextCtrlTabStopVal, _("Tab stop value"), vdconfig::kTabStopRange, true},
    };
    for (const NumberField& f : fields) {
        // An empty field keeps the stored value, as its write passes it by.
        if (!f.field || !f.inUse || f.field->GetValue().empty() ||
            vdconfig::ReadWholeNumber(f.field->GetValue(), f.range))
            continue;
        ShowFieldPage(f.field);
        f.field->SetFocus();
        f.field->SelectAll();
        const wxString text = vdconfig::WholeNumberRefusal(f.name, f.range);
        vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        return false;
    }
    return true;
}

void Configuration::ShowFieldPage(wxWindow* field)
{
    std::vector<std::pair<wxBookCtrlBase*, int>> books;
    for (wxWindow* w = field; w && w != this; w = w->GetParent())
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(w->GetParent())) {
            const int page = book->FindPage(w);
            if (page != wxNOT_FOUND)
                books.emplace_back(book, page);
        }
    // Outermost first: bringing a top page forward sets its sub-pages back to their first.
    for (auto it = books.rbegin(); it != books.rend(); ++it)
        if (it->first->GetSelection() != it->second)
            it->first->SetSelection(it->second);
}
