// The legend and filters pane: full-width swatches in the compare colours of the current theme, one page for
// text and binary compares and one for table compares.
#include "panes/ui/LegendAndFiltersNB.h"

#include <iterator>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

using kortaThemes::Color;
using kortaThemes::Compare;

// One swatch: its caption and the theme colours it shows. A null caption is a gap between two groups; a marker
// swatch shows white on black when there is no theme.
struct LegendSwatchRow {
    const char* caption;
    Color (*fg)(const Compare&);
    Color (*bg)(const Compare&);
    bool marker;
};

namespace {

using SwatchRow = LegendSwatchRow;


#define VD_FG(member) [](const Compare& c) { return c.member.fg_; }
#define VD_BG(member) [](const Compare& c) { return c.member.bg_; }
#define VD_COL(member) [](const Compare& c) { return c.member; }

const SwatchRow kTextRows[] = {
    {"Match text", VD_FG(textCompare.matchText), VD_BG(textCompare.matchText), false},
    {"Difference text", VD_FG(textCompare.differenceText), VD_BG(textCompare.differenceText), false},
    {"Common text", VD_COL(textCompare.relationalLines), VD_BG(textCompare.differenceText), false},
    {"Merge block header 1 - 2", VD_FG(textCompare.mergeBlockHeader12), VD_BG(textCompare.mergeBlockHeader12), false},
    {"Merge block header 2 - 3", VD_FG(textCompare.mergeBlockHeader23), VD_BG(textCompare.mergeBlockHeader23), false},
    {"Merged block background", VD_FG(textCompare.matchText), VD_COL(textCompare.mergedBlockBackground), false},
    {"Edited block background", VD_FG(textCompare.matchText), VD_COL(textCompare.editedBlockBackground), false},
    {"Active line background", VD_FG(textCompare.activeLine), VD_BG(textCompare.activeLine), false},
    {nullptr, nullptr, nullptr, false},
    {"!> Exists in right frame only", VD_FG(textCompare.lineNumberPair), VD_BG(textCompare.lineNumberPair), true},
    {"<! Exists in left frame only", VD_FG(textCompare.lineNumberPair), VD_BG(textCompare.lineNumberPair), true},
    {"*  Exists in both, but different", VD_FG(textCompare.lineNumberPair), VD_BG(textCompare.lineNumberPair), true},
};
const SwatchRow kBinaryRows[] = {
    {"Match text", VD_FG(binaryCompare.matchText), VD_BG(binaryCompare.matchText), false},
    {"Difference text", VD_FG(binaryCompare.differenceText), VD_BG(binaryCompare.differenceText), false},
    {"Merge block", VD_FG(binaryCompare.mergeBlock), VD_BG(binaryCompare.mergeBlock), false},
    {"Active line background", VD_FG(binaryCompare.matchText), VD_COL(binaryCompare.activeLineBackground), false},
};
const SwatchRow kTableRows[] = {
    {"Match text", VD_FG(tableCompare.matchText), VD_BG(tableCompare.matchText), false},
    {"Difference text", VD_FG(tableCompare.differenceText), VD_BG(tableCompare.differenceText), false},
    {"Common text", VD_COL(tableCompare.commonText), VD_BG(tableCompare.differenceText), false},
    {"Merged block background", VD_FG(tableCompare.matchText), VD_COL(tableCompare.mergedBlockBackground), false},
    {"Edited block background", VD_FG(tableCompare.matchText), VD_COL(tableCompare.editedBlockBackground), false},
    {"Active line background", VD_FG(tableCompare.matchText), VD_COL(tableCompare.selectedItemBackground), false},
    {nullptr, nullptr, nullptr, false},
    {"!> Exists in right frame only", VD_FG(tableCompare.lineNumberPair), VD_BG(tableCompare.lineNumberPair), true},
    {"<! Exists in left frame only", VD_FG(tableCompare.lineNumberPair), VD_BG(tableCompare.lineNumberPair), true},
    {"*  Exists in both, but different", VD_FG(tableCompare.lineNumberPair), VD_BG(tableCompare.lineNumberPair), true},
};

#undef VD_FG
#undef VD_BG
#undef VD_COL

constexpr int kBorder = 5;

wxStaticText* Heading(wxWindow* page, wxSizer* sizer, const wxString& text)
{
    auto* heading = new wxStaticText(page, wxID_ANY, text);
    sizer->Add(heading, 0, wxGROW | wxALL, kBorder);
    return heading;
}

} // namespace

LegendAndFiltersNB::LegendAndFiltersNB(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style)
{
    auto* textBin = new wxPanel(this);
    auto* textBinSizer = new wxBoxSizer(wxVERTICAL);
    Heading(textBin, textBinSizer, _("Text Compare:"));
    AddSwatches(textBin, textBinSizer, kTextRows, m_textBinSwatches);
    Heading(textBin, textBinSizer, _("Binary Compare:"));
    AddSwatches(textBin, textBinSizer, kBinaryRows, m_textBinSwatches);
    textBin->SetSizer(textBinSizer);
    AddPage(textBin, _("Text and Binary"), true);

    auto* table = new wxPanel(this);
    auto* tableSizer = new wxBoxSizer(wxVERTICAL);
    Heading(table, tableSizer, _("Table Compare:"));
    AddSwatches(table, tableSizer, kTableRows, m_tableSwatches);
    table->SetSizer(tableSizer);
    AddPage(table, _("Table"), false);

    SetTextBinLists(true);
    SetTableLists(true);
}

template <std::size_t N>
void LegendAndFiltersNB::AddSwatches(wxWindow* page, wxSizer* sizer, const LegendSwatchRow (&rows)[N],
                                     std::vector<Swatch>& swatches)
{
    bool first = true;
    for (const LegendSwatchRow& row : rows) {
        if (!row.caption) {
            sizer->Add(kBorder, kBorder, 0, wxALL, kBorder);
            continue;
        }
        // A bar across the page: consecutive swatches touch.
        auto* swatch = new wxStaticText(page, wxID_ANY, wxGetTranslation(row.caption), wxDefaultPosition,
                                        wxDefaultSize, wxST_NO_AUTORESIZE);
        sizer->Add(swatch, 0, wxGROW | wxLEFT | wxRIGHT | (first ? wxTOP : 0), kBorder);
        first = false;
        swatches.push_back({swatch, &row});
    }
}

void LegendAndFiltersNB::ColourSwatches(const std::vector<Swatch>& swatches)
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    const kortaThemes::Theme* theme = library ? library->GetCurrent(false) : nullptr;
    for (const Swatch& s : swatches) {
        wxColour fg = s.row->marker ? *wxWHITE : *wxBLACK;
        wxColour bg = s.row->marker ? *wxBLACK : *wxWHITE;
        if (theme) {
            const Compare& compare = kortaThemes::GetCompare(theme);
            fg = kortaThemes::wxCol(s.row->fg(compare));
            bg = kortaThemes::wxCol(s.row->bg(compare));
        }
        s.control->SetForegroundColour(fg);
        s.control->SetBackgroundColour(bg);
        s.control->Refresh();
    }
}

void LegendAndFiltersNB::SetTextBinLists(bool) { ColourSwatches(m_textBinSwatches); }

void LegendAndFiltersNB::SetTableLists(bool) { ColourSwatches(m_tableSwatches); }
