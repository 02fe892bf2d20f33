// The legend and filters pane: what the compare colours of the current theme mean, and the show filters of the
// active session, one page per family of compare modes.
#pragma once

#include <array>
#include <map>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/timer.h>

#include "panes/ui/LegendHost.h"
#include "themes/ui/KortaTabArt.h"

class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class CVDGitLegendStatic;
struct LegendSwatchRow;
struct LegendShowRow;

class LegendAndFiltersNB : public kortaThemes::kortaAuiNotebook {
public:
    // The pages in book order.
    enum Page { kPageFolder, kPageTextAndBinary, kPageTable, kPageMergeTools, kPageCount };
    // How often the pane follows the active session.
    static constexpr int kPollMilliseconds = 250;

    LegendAndFiltersNB(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);
    ~LegendAndFiltersNB() override;

    // A page with its controls. The pages are filled the first time they are shown or asked for here: most runs
    // never open the pane, and its controls are a good part of the main frame's start-up.
    wxWindow* GetFilledPage(int page);
    CVDGitLegendStatic* GetGitLegend() const { return m_pGitSttc; }
    bool IsPageFilled(int page) const { return page >= 0 && page < kPageCount && m_filled[page]; }

    // The main frame's side; without one the pane shows no session.
    void SetHost(LegendHost* host) { m_host = host; }

    // The swatches of the text and binary page and of the Git page take the current theme's colours (black on
    // white without one). bFirstCall changes nothing: the construction and a theme change colour alike.
    void SetTextBinLists(bool bFirstCall);
    // The same for the table page.
    void SetTableLists(bool bFirstCall);

    // Shows the page of a compare mode (the active session's when iMode is negative); true when it changed.
    bool ChangePageToMode(int iMode, bool bGitDiffMode);
    // Brings the filter controls of the selected page in line with the active session.
    void UpdatePanes();
    void UpdateFMSPane();
    void UpdateTMSPane();
    void UpdateGitPane();
    void UpdateTablePane(int iShowMode);
    int GetHideFilter() const;
    // Asks the main frame to toggle folder hide bits; false (after telling the user) while the session is busy.
    bool Toggle(int id);
    // Sets the show radio buttons of the text and Git pages and queues the command (ID_VIEW_ALL...).
    void ChangeShowState(int iShowId);
    // Sets the table radio buttons and queues the table command of a show id.
    void ChangeTableShowState(int iShowId);

private:
    struct Swatch {
        wxStaticText* control;
        const LegendSwatchRow* row;
    };
    // One show radio button and what choosing it asks for.
    struct ShowButton {
        wxRadioButton* button;
        int value;
    };
    // One folder check box and the hide bit it clears.
    struct FolderBox {
        wxCheckBox* box;
        int bit;
    };

    void FillPage(int page);
    // Fills the selected page when the pane is on screen.
    void FillShownPage();
    void FillFolderPage(wxWindow* page);
    void FillTextBinPage(wxWindow* page);
    void FillTablePage(wxWindow* page);
    void FillGitPage(wxWindow* page);
    // Brings one filled page in line with the active session.
    void UpdatePage(int page);
    void OnShowPane(wxShowEvent& event);
    void OnPagePaint(wxPaintEvent& event);
    template <std::size_t N>
    static void AddSwatches(wxWindow* page, wxSizer* sizer, const LegendSwatchRow (&rows)[N],
                            std::vector<Swatch>& swatches, bool gapAbove = true);
    static void ColourSwatches(const std::vector<Swatch>& swatches);
    template <std::size_t N>
    std::vector<ShowButton> AddShowButtons(wxWindow* page, wxSizer* sizer, const LegendShowRow (&rows)[N],
                                           bool themed = true);
    LegendSessionState SessionState() const;
    void QueueCommand(int id);
    void OnPoll(wxTimerEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnFolderBox(wxCommandEvent& event);
    void OnShowButton(wxCommandEvent& event);
    // Checks the button standing for the value (none of them when no button does).
    void CheckShowButton(const std::vector<ShowButton>& buttons, int value);
    void ChooseShowButton(wxRadioButton* button);
    void OnDestroy(wxWindowDestroyEvent& event);

    LegendHost* m_host = nullptr;
    std::array<bool, kPageCount> m_filled{};
    std::vector<Swatch> m_textBinSwatches;
    std::vector<Swatch> m_tableSwatches;
    std::vector<Swatch> m_gitSwatches;
    // The merge-only swatches of the Git page, hidden in Git diff and version sessions.
    std::vector<wxWindow*> m_gitMergeOnlySwatches;
    CVDGitLegendStatic* m_pGitSttc = nullptr;
    std::vector<FolderBox> m_folderBoxes;
    std::vector<ShowButton> m_textBinButtons;
    std::vector<ShowButton> m_gitButtons;
    std::vector<ShowButton> m_tableButtons;
    // The hidden member of each page's radio group that is chosen while none of the shown ones is.
    std::map<wxWindow*, wxRadioButton*> m_noShowButton;
    wxTimer* m_pLAFUpdateTimer = nullptr;
    int m_iLastDirHideFilter = -1;
    bool m_bLastEnabled = false;
    bool m_bGitDiffMode = false;
};
