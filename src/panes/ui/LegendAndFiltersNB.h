// The legend and filters pane: what the compare colours of the current theme mean.
#pragma once

#include <vector>

#include <wx/aui/auibook.h>

class wxStaticText;
struct LegendSwatchRow;

class LegendAndFiltersNB : public wxAuiNotebook {
public:
    // The pages in book order.
    enum Page { kPageTextAndBinary, kPageTable };

    LegendAndFiltersNB(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);

    // The swatches of the text and binary page take the current theme's colours (black on white without one).
    // bFirstCall changes nothing: the construction and a theme change colour alike.
    void SetTextBinLists(bool bFirstCall);
    // The same for the table page.
    void SetTableLists(bool bFirstCall);

private:
    struct Swatch {
        wxStaticText* control;
        const LegendSwatchRow* row;
    };
    template <std::size_t N>
    static void AddSwatches(wxWindow* page, wxSizer* sizer, const LegendSwatchRow (&rows)[N],
                            std::vector<Swatch>& swatches);
    static void ColourSwatches(const std::vector<Swatch>& swatches);

    std::vector<Swatch> m_textBinSwatches;
    std::vector<Swatch> m_tableSwatches;
};
