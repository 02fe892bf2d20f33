// Reading a table session's settings from its record, and what a change between two of them asks for.
#include "session/TableSettingsChange.h"

#include <wx/string.h>

#include "session/SessionDetails.h"
#include "session/SettingsText.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"

namespace vd {

TableSessionSettings TableSessionSettings::Of(const vdSessionDetails& d)
{
    TableSessionSettings s;
    for (unsigned char side = 1; side <= 2; ++side) {
        const size_t i = side - 1u;
        s.inputs[i] = side == 1 ? d.GetFirstObject() : d.GetSecondObject();
        s.sheets[i] = d.GetSheetName(side);
        s.separators[i] = side == 1 ? d.m_wcTableDelimiterSymbol1 : d.m_wcTableDelimiterSymbol2;
        s.headerRows[i] = d.GetFirstRowMode(side) & 1;
    }
    const stTableIgnoreOptions& o = d.m_stTableIgnoreOptions;
    s.ignore = JoinedSettings(o.m_sIgnoreColumns.ToStdWstring(), o.m_sIgnoreRows.ToStdWstring(),
                              o.m_sIgnoreCellsContaining.ToStdWstring(), SettingNumber(o.m_bIgnoreCase));
    s.show = d.GetTableShowMode(-1);
    return s;
}

TableSessionSettings TableSessionSettings::Shown(const vdSessionDetails& d)
{
    TableSessionSettings s = Of(d);
    if (const CTableMode* tm = d.GetTableMode())
        for (int side = 0; side < 2; ++side)
            if (std::wstring read = tm->m_TableWrapper.ReadSeparator(side); !read.empty())
                s.separators[static_cast<size_t>(side)] = std::move(read);
    return s;
}

TableSettingsChange TableSettingsChange::Between(const TableSessionSettings& before, const TableSessionSettings& after)
{
    TableSettingsChange c;
    for (size_t i = 0; i < 2; ++i) {
        // File names in other letter case name other files; a workbook's sheet names do not differ by case
        // alone, so a sheet named in other letter case is the same sheet.
        c.newInput[i] = before.inputs[i] != after.inputs[i];
        c.sheet[i] = !after.sheets[i].empty() && !wxString(before.sheets[i]).IsSameAs(after.sheets[i], false);
        c.reread[i] = c.sheet[i] || before.separators[i] != after.separators[i] ||
                      before.headerRows[i] != after.headerRows[i];
    }
    c.ignore = before.ignore != after.ignore;
    c.show = before.show != after.show;
    return c;
}

} // namespace vd
