// The legend and filters pane's pages: the folder show filters with the status pictures they stand for, and
// full-width swatches in the compare colours of the current theme for text and binary, table and Git compares.
#include "panes/ui/LegendAndFiltersNB.h"

#include <iterator>
#include <string_view>

#include <wx/checkbox.h>
#include <wx/scrolwin.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "panes/ui/GitLegendStatic.h"
#include "panes/ui/LegendRows.h"

#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/StatusToIndex.h"

using kortaThemes::Color;
using kortaThemes::Compare;

namespace {

using SwatchRow = LegendSwatchRow;


// Each macro makes a captureless lambda that reads its colour out of a Compare when called. The
// tables therefore hold no colours of their own, and a theme change needs just another
// ColourSwatches pass. VD_FG and VD_BG take a member with a foreground and background pair, VD_COL
// a member that is a single colour.
#define VD_FG(member) [](const Compare& c) { return c.member.fg_; }
#define VD_BG(member) [](const Compare& c) { return c.member.bg_; }
#define VD_COL(member) [](const Compare& c) { return c.member; }

// AddSwatches keeps pointers to these rows, so the swatch tables must live as long as the pane.
// Where the theme has a single colour, the row borrows the other half from a pair: "Merged block
// background" puts the match text's foreground on mergedBlockBackground.
const SwatchRow kTextRows[] = {
    {"Match text", VD_FG(textCompare.matchText), VD_BG(textCompare.matchText), false},
    {"Difference text", VD_FG(textCompare.differenceText), VD_BG(textCompare.differenceText), false},
    {"Common text", VD_COL(textCompare.relationalLines), VD_BG(textCompare.differenceText), false},
    {"Merge block header 1 - 2", VD_FG(textCompare.mergeBlockHeader12), VD_BG(textCompare.mergeBlockHeader12), false},
    {"Merge block header 2 - 3", VD_FG(textCompare.mergeBlockHeader23), VD_BG(textCompare.mergeBlockHeader23), false},
    {"Merged block background", VD_FG(textCompare.matchText), VD_COL(textCompare.mergedBlockBackground), false},
    {"Edited block background", VD_FG(textCompare.matchText), VD_COL(textCompare.editedBlockBackground), false},
    {"Active line background", VD_FG(textCompare.activeLine), VD_BG(textCompare.activeLine), false},
};
// The line markers of the text and Git pages, after a gap.
const SwatchRow kTextMarkerRows[] = {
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
// This table carries its marker rows itself, after the null-caption row that AddSwatches turns
// into a gap. The last field is the marker flag, which ColourSwatches consults when there is no
// theme.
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

// These rows read textCompare, which is why SetTextBinLists recolours the Git swatches too. The
// three merge-only captions must stay identical to those in kGitMergeOnlyCaptions: FillGitPage
// finds them by their untranslated text, and one that no longer matched would stay visible in diff
// sessions.
const SwatchRow kGitRows[] = {
    {"Match text", VD_FG(textCompare.matchText), VD_BG(textCompare.matchText), false},
    {"Conflict text", VD_FG(textCompare.differenceText), VD_BG(textCompare.differenceText), false},
    {"Common text (with conflict)", VD_COL(textCompare.relationalLines), VD_BG(textCompare.differenceText), false},
    {"Manually merged block", VD_FG(textCompare.matchText), VD_COL(textCompare.GCB), false},
    {"Merged result", VD_FG(textCompare.matchText), VD_COL(textCompare.mergedBlockBackground), false},
    {"Edited block background", VD_FG(textCompare.matchText), VD_COL(textCompare.editedBlockBackground), false},
    {"Active line background", VD_FG(textCompare.activeLine), VD_BG(textCompare.activeLine), false},
};
// The swatches that only a merge has: a diff or version session hides them.
const char* const kGitMergeOnlyCaptions[] = {"Manually merged block", "Merged result", "Edited block background"};

#undef VD_FG
#undef VD_BG
#undef VD_COL

// Show-filter commands of the command table.
constexpr int ID_VIEW_ALL = 30032;
// The three ids must stay consecutive, because ShowModeCommand adds the show mode to ID_VIEW_ALL:
// mode 1 gives 30032 + 1 = 30033, this command.
constexpr int ID_VIEW_DIFFERENCES = 30033;
constexpr int ID_VIEW_MATCHING = 30034;

// The last number is both the command that is queued and the value CheckShowButton looks for. The
// Git rows use the same three, so ChangeShowState can set both pages' buttons from one id.
const LegendShowRow kTextBinShowRows[] = {
    {"Show all", 10395, ID_VIEW_ALL},
    {"Show just differences", 10396, ID_VIEW_DIFFERENCES},
    {"Show just matching", 10397, ID_VIEW_MATCHING},
};
const LegendShowRow kGitShowRows[] = {
    {"Show all", 10001, ID_VIEW_ALL},
    {"Show just conflicts and differences", 10002, ID_VIEW_DIFFERENCES},
    {"Show just matching", 10003, ID_VIEW_MATCHING},
};
// Here the last number is a show id, not a command. TableShowCommand translates it when the button
// is chosen: 8 becomes ID_SHOW_MATCH_COLUMN, and 0 falls through to ID_VIEW_ALL.
const LegendShowRow kTableShowRows[] = {
    {"Show all", 10240, 0},
    {"Show just matching columns", 10241, 8},
    {"Show just matching rows", 10242, 4},
    {"Show just different columns", 10364, 2},
    {"Show just different rows", 10422, 1},
};

// A folder show filter: the check box, its window id, the hide bit it clears, and the status pictures under it
// (folder status code and caption).
struct FolderFilterRow {
    const char* label;
    int windowId;
    // A set bit hides the items, so the box is ticked while its bit is clear. A filter of 34 (32 +
    // 2) unticks "Show equal folders" and "Show different files" and leaves the other boxes
    // ticked.
    int bit;
    struct Status {
        int code;
        // Null marks the end of the list. Entries a row leaves out are zeroed, so a row with {}
        // gets no picture lines at all.
        const char* caption;
    } statuses[3];
};
// Each row has its own power of two, so the bit alone identifies the box when OnFolderBox passes
// it to Toggle.
const FolderFilterRow kFolderRows[] = {
    {"Show equal files", 10367, 1, {{1, "File is equal"}}},
    {"Show equal folders", 10370, 32, {{2, "Folder is equal"}}},
    {"Show different files", 10373, 2, {{20, "File is different"}, {5, "File is newer"}, {6, "File is older"}}},
    {"Show different folders", 10380, 64, {{12, "Folder is different"}}},
    {"Show unique files", 10383, 16, {{3, "File is absent"}, {16, "File is present"}}},
    {"Show unique folders", 10388, 256, {{15, "Folder is present"}, {4, "Folder is absent"}}},
    {"Show common files", 10393, 8, {}},
    {"Show common folders", 10394, 128, {}},
};

constexpr int kBorder = 5;
// The update timer's id.
constexpr int kPollTimerId = 8;
// Room for a folder status picture: the pictures come from the folder compare's status image list.
const wxSize kStatusPictureSize(16, 16);

// The picture a two-way folder compare shows for a first-side status; empty when there is none.
wxBitmap StatusPicture(int code)
{
    constexpr int kTwoWayFolderMode = 1;
    // Both start at -1, and an index still negative after the call counts as no picture. The
    // selected index is needed for the call but not used here.
    int index = -1, selected = -1;
    GetDirStatusBitMapID(code, -1, index, selected, 0, kTwoWayFolderMode, false, false);
    wxImageList* list = FolderStatusPictures(false).GetImageList();
    // An empty bitmap is an acceptable result: FillFolderPage gives the picture control a fixed
    // size, so the caption keeps its place.
    return index >= 0 && list ? list->GetBitmap(index) : wxNullBitmap;
}

wxStaticText* Heading(wxWindow* page, wxSizer* sizer, const wxString& text)
{
    auto* heading = new kortaThemes::kortaStaticText(page, wxID_ANY, text);
    sizer->Add(heading, 0, wxGROW | wxALL, kBorder);
    return heading;
}

// The spacer is 5 pixels with a border of 5 on each side, so a gap takes 15 pixels of height.
void Gap(wxSizer* sizer) { sizer->Add(kBorder, kBorder, 0, wxALL, kBorder); }

// Scroll steps of a page taller than the pane.
constexpr int kScrollStep = 10;

// A page scrolls up and down when the pane is shorter than it, so that every filter stays within reach. Its scroll
// rate is set when it is filled: an empty page has nothing to scroll, and setting it lays out the scroll bars.
// A themed panel that scrolls: the page takes the theme's panel colours, which its themed controls stand on.
using LegendPage = wxScrolled<kortaThemes::kortaPanel>;

// The page is handed out as a plain wxWindow; FillPage casts it back to LegendPage to set the
// scroll rate.
wxWindow* NewPage(wxWindow* book)
{
    return new LegendPage(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL);
}

} // namespace

LegendAndFiltersNB::LegendAndFiltersNB(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : kortaThemes::kortaAuiNotebook(kortaThemes::ThemePropertyTabArt::LEGENDS_AND_FILTERS, parent, id, pos, size,
                                    style)
{
    // wxTRANSLATE just marks the titles for extraction; the lookup happens in AddPage's argument
    // below. Their order must follow the Page enum, since its values serve as book indexes.
    static const char* const titles[kPageCount] = {wxTRANSLATE("Folder"), wxTRANSLATE("Text and Binary"),
                                                   wxTRANSLATE("Table"), wxTRANSLATE("Merge Tools")};
    for (const char* title : titles) {
        wxWindow* page = NewPage(this);
        // Paint events do not travel up to the parent, so each page needs its own binding to reach
        // OnPagePaint.
        page->Bind(wxEVT_PAINT, &LegendAndFiltersNB::OnPagePaint, this);
        AddPage(page, wxGetTranslation(title), false);
    }
    // Selected before the page-changed handler is bound, so this first choice does not run
    // UpdatePanes on a half-built pane.
    SetSelection(kPageFolder);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &LegendAndFiltersNB::OnPageChanged, this);
    Bind(wxEVT_SHOW, &LegendAndFiltersNB::OnShowPane, this);
    Bind(wxEVT_DESTROY, &LegendAndFiltersNB::OnDestroy, this);
    m_pLAFUpdateTimer = new wxTimer(this, kPollTimerId);
    Bind(wxEVT_TIMER, &LegendAndFiltersNB::OnPoll, this, kPollTimerId);
    // The timer repeats, so OnPoll runs about four times a second until OnDestroy stops it.
    m_pLAFUpdateTimer->Start(kPollMilliseconds);
}

LegendAndFiltersNB::~LegendAndFiltersNB() { delete m_pLAFUpdateTimer; }

void LegendAndFiltersNB::OnDestroy(wxWindowDestroyEvent& event)
{
    // Destroy events of child windows travel up to the book as well. Without the comparison, the
    // first child destroyed would stop the polling while the pane lives on. The timer object
    // itself is freed in the destructor.
    if (event.GetEventObject() == this && m_pLAFUpdateTimer)
        m_pLAFUpdateTimer->Stop();
    event.Skip();
}

wxWindow* LegendAndFiltersNB::GetFilledPage(int page)
{
    if (page < 0 || page >= kPageCount)
        return nullptr;
    // Fills the page even while the pane is hidden, unlike FillShownPage.
    FillPage(page);
    return GetPage(static_cast<size_t>(page));
}

void LegendAndFiltersNB::FillPage(int page)
{
    if (page < 0 || page >= kPageCount || m_filled[page])
        return;
    // Set before any control is made, so that a nested call through a paint, show or update event
    // returns at once. Otherwise the controls would be built twice and entered twice in the button
    // and swatch lists.
    m_filled[page] = true;
    wxWindow* window = GetPage(static_cast<size_t>(page));
    switch (page) {
    case kPageFolder: FillFolderPage(window); break;
    case kPageTextAndBinary:
        FillTextBinPage(window);
        // AddSwatches sets no colours, so a page filled after the last theme change picks up the
        // current ones here.
        ColourSwatches(m_textBinSwatches);
        break;
    case kPageTable:
        FillTablePage(window);
        ColourSwatches(m_tableSwatches);
        break;
    // The range check above leaves kPageMergeTools as the one page that gets here.
    default:
        FillGitPage(window);
        ColourSwatches(m_gitSwatches);
        break;
    }
    // A horizontal rate of 0 means no sideways scrolling.
    if (auto* scrolled = dynamic_cast<LegendPage*>(window))
        scrolled->SetScrollRate(0, kScrollStep);
    // FitInside takes the scrollable height from the page's sizer, so it has to follow the fill
    // method that sets that sizer.
    window->FitInside();
    window->Layout();
    // Only the page in view follows the session; the others are brought up to date when they are chosen.
    if (page == GetSelection())
        UpdatePage(page);
}

void LegendAndFiltersNB::FillShownPage()
{
    const int page = GetSelection();
    // The poll comes through here on every tick, so the filled flag is tested before the
    // visibility. A pane that is off screen keeps its pages empty.
    if (page >= 0 && page < kPageCount && !m_filled[page] && IsShownOnScreen())
        FillPage(page);
}

// Showing the pane again costs nothing: FillPage returns for a page already filled, and also for
// wxNOT_FOUND when no page is selected.
void LegendAndFiltersNB::OnShowPane(wxShowEvent& event)
{
    event.Skip();
    // The pane is shown before it is drawn: its page is ready for the first paint.
    if (event.GetEventObject() == this && event.IsShown())
        FillPage(GetSelection());
}

void LegendAndFiltersNB::OnPagePaint(wxPaintEvent& event)
{
    event.Skip();
    // A pane that is on screen without having been shown as such (docked from the start): its page is filled
    // once this paint is through.
    auto* page = dynamic_cast<wxWindow*>(event.GetEventObject());
    const int index = page ? GetPageIndex(page) : wxNOT_FOUND;
    // Several paints may each queue a fill before the first one runs; the later ones find the flag
    // set and do nothing.
    if (index != wxNOT_FOUND && !m_filled[index])
        CallAfter([this, index] { FillPage(index); });
}

void LegendAndFiltersNB::FillFolderPage(wxWindow* page)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (const FolderFilterRow& row : kFolderRows) {
        auto* box = new kortaThemes::kortaCheckBox(page, row.windowId, wxGetTranslation(row.label));
        sizer->Add(box, 0, wxGROW | wxALL, kBorder);
        box->Bind(wxEVT_CHECKBOX, &LegendAndFiltersNB::OnFolderBox, this);
        // This pairing is what UpdateFMSPane uses to set the ticks and OnFolderBox to find the
        // clicked bit. The boxes get their state from the first update, which cannot be skipped
        // because m_iLastDirHideFilter starts at -1.
        m_folderBoxes.push_back({box, row.bit});
        for (const FolderFilterRow::Status& status : row.statuses) {
            if (!status.caption)
                break;
            auto* line = new wxBoxSizer(wxHORIZONTAL);
            // Indents the status line: 15 pixels for the spacer and its borders plus the picture's
            // own 5 put the picture 20 pixels in, against 5 for the check box.
            line->Add(kBorder, kBorder, 0, wxALL, kBorder);
            line->Add(new wxStaticBitmap(page, wxID_ANY, StatusPicture(status.code), wxDefaultPosition,
                                         kStatusPictureSize),
                      0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
            line->Add(new kortaThemes::kortaStaticText(page, wxID_ANY, wxGetTranslation(status.caption)), 0,
                      wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
            sizer->Add(line, 0, wxGROW);
        }
    }
    page->SetSizer(sizer);
}

void LegendAndFiltersNB::FillTextBinPage(wxWindow* page)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_textBinButtons = AddShowButtons(page, sizer, kTextBinShowRows);
    Heading(page, sizer, _("Text Compare:"));
    AddSwatches(page, sizer, kTextRows, m_textBinSwatches);
    // The marker rows begin with a gap row of their own, so no top border is asked for. Text,
    // marker and binary swatches share one list and are recoloured together.
    AddSwatches(page, sizer, kTextMarkerRows, m_textBinSwatches, false);
    Heading(page, sizer, _("Binary Compare:"));
    AddSwatches(page, sizer, kBinaryRows, m_textBinSwatches, false);
    page->SetSizer(sizer);
}

void LegendAndFiltersNB::FillTablePage(wxWindow* page)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_tableButtons = AddShowButtons(page, sizer, kTableShowRows);
    Heading(page, sizer, _("Table Compare:"));
    AddSwatches(page, sizer, kTableRows, m_tableSwatches);
    page->SetSizer(sizer);
}

void LegendAndFiltersNB::FillGitPage(wxWindow* page)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    constexpr int kGitLegendId = 10452, kGitLegendHeight = 200, kGitLegendMargin = 3;
    m_pGitSttc = new CVDGitLegendStatic(page, kGitLegendId, _("Merge Tools"), wxDefaultPosition,
                                        wxSize(-1, kGitLegendHeight), wxBORDER_NONE);
    sizer->Add(m_pGitSttc, 0, wxGROW | wxALL, kGitLegendMargin);
    m_gitButtons = AddShowButtons(page, sizer, kGitShowRows, false);
    Gap(sizer);
    AddSwatches(page, sizer, kGitRows, m_gitSwatches);
    AddSwatches(page, sizer, kTextMarkerRows, m_gitSwatches, false);
    // Runs after AddSwatches, which supplies the list. Gap rows are not in it, so each caption is
    // non-null. UpdateGitPane later shows or hides the controls collected here.
    for (const Swatch& s : m_gitSwatches)
        for (const char* caption : kGitMergeOnlyCaptions)
            if (std::string_view(s.row->caption) == caption)
                m_gitMergeOnlySwatches.push_back(s.control);
    page->SetSizer(sizer);
}

template <std::size_t N>
std::vector<LegendAndFiltersNB::ShowButton> LegendAndFiltersNB::AddShowButtons(wxWindow* page, wxSizer* sizer,
                                                                               const LegendShowRow (&rows)[N],
                                                                               bool themed)
{
    std::vector<ShowButton> buttons;
    for (const LegendShowRow& row : rows) {
        // The Git page keeps the toolkit's own buttons.
        const long style = buttons.empty() ? wxRB_GROUP : 0;
        wxRadioButton* button =
            themed ? new kortaThemes::kortaRadioButton(page, row.windowId, wxGetTranslation(row.label),
                                                       wxDefaultPosition, wxDefaultSize, style)
                   : new wxRadioButton(page, row.windowId, wxGetTranslation(row.label), wxDefaultPosition,
                                       wxDefaultSize, style);
        sizer->Add(button, 0, wxGROW | wxALL, kBorder);
        button->Bind(wxEVT_RADIOBUTTON, &LegendAndFiltersNB::OnShowButton, this);
        // The lists filled from here tell ChooseShowButton which page family a clicked button
        // belongs to, and so whether its value is a show id or a command.
        buttons.push_back({button, row.value});
    }
    // A GTK radio group always has a chosen member: a hidden one stands for "none of them", which the pane shows
    // until a session says otherwise.
    auto* none = new wxRadioButton(page, wxID_ANY, wxEmptyString);
    // Made after the visible buttons and without wxRB_GROUP, it joins their group, so choosing it
    // clears them. It is not in the sizer and takes no room.
    none->Hide();
    // Keyed by page because CheckShowButton finds it through the parent of the first button in a
    // list.
    m_noShowButton[page] = none;
    // Setting the value from code sends no radio button event, so no command is queued.
    none->SetValue(true);
    return buttons;
}

template <std::size_t N>
void LegendAndFiltersNB::AddSwatches(wxWindow* page, wxSizer* sizer, const LegendSwatchRow (&rows)[N],
                                     std::vector<Swatch>& swatches, bool gapAbove)
{
    bool first = gapAbove;
    for (const LegendSwatchRow& row : rows) {
        if (!row.caption) {
            Gap(sizer);
            continue;
        }
        // A bar across the page: consecutive swatches touch.
        auto* swatch = new wxStaticText(page, wxID_ANY, wxGetTranslation(row.caption), wxDefaultPosition,
                                        wxDefaultSize, wxST_NO_AUTORESIZE);
        // The top border goes to the first swatch alone; on the others it would break the
        // continuous bar.
        sizer->Add(swatch, 0, wxGROW | wxLEFT | wxRIGHT | (first ? wxTOP : 0), kBorder);
        first = false;
        // The array comes in by reference, so this address points into the namespace-level table
        // and stays valid after the call.
        swatches.push_back({swatch, &row});
    }
}

void LegendAndFiltersNB::ColourSwatches(const std::vector<Swatch>& swatches)
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    // With no library or no current theme, the swatches fall back to black on white, and the
    // marker rows to white on black.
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

// Pages not filled yet have empty lists, so this is harmless before they are opened; FillPage
// colours them when their turn comes.
void LegendAndFiltersNB::SetTextBinLists(bool)
{
    ColourSwatches(m_textBinSwatches);
    ColourSwatches(m_gitSwatches);
}

void LegendAndFiltersNB::SetTableLists(bool) { ColourSwatches(m_tableSwatches); }
