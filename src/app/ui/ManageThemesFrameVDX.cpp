// The program's theme manager: the "Compare" page and the hooks into the main frame and the settings.
#include "app/ui/ManageThemesFrameVDX.h"

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "themes/ui/ThemeItemRows.h"

using kortaThemes::ThemeLibrary;

// Static, so it outlives each manager window. CreateComparePage reads it to preselect the choice,
// and ThemeData2CtrlsCompare compares against it to tell a refill of the same style from a switch,
// then updates it.
hvManageThemesFrameVDX::COMPARE_STYLE hvManageThemesFrameVDX::lastStyle = hvManageThemesFrameVDX::STYLE_TEXT_COMPARE;

hvManageThemesFrameVDX::hvManageThemesFrameVDX() : hvManageThemesFrame(false) {}

// May return null, when the parent is no main frame and the application has none either; callers
// test the result before using it.
VeldaneXFrame* hvManageThemesFrameVDX::MainFrame() const
{
    if (auto* frame = dynamic_cast<VeldaneXFrame*>(GetParent()))
        return frame;
    auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp);
    return app ? app->GetMainWindow() : nullptr;
}

bool hvManageThemesFrameVDX::Create(wxWindow* parent, CATEGORY category, wxWindowID id, const wxString& caption,
                                    const wxPoint& pos, const wxSize& size, long style)
{
    // The base window must be created first: the check box hidden below and the notebook that
    // takes the Compare page belong to it. The page is then built before it is filled, and after a
    // failure neither step runs.
    const bool created = hvManageThemesFrame::Create(parent, category, id, caption, pos, size, style);
    if (created) {
        activeLineColoringCheckBox_->Hide();
        CreateComparePage();
        ThemeData2CtrlsCompare();
    }
    return created;
}

// Refills the inherited pages and then the Compare page, so that both show the theme now selected.
void hvManageThemesFrameVDX::ThemeData2Ctrls()
{
    hvManageThemesFrame::ThemeData2Ctrls();
    ThemeData2CtrlsCompare();
}

void hvManageThemesFrameVDX::ApplyNewTheme()
{
    if (VeldaneXFrame* frame = MainFrame())
        frame->Settings().ApplyNewTheme();
}

void hvManageThemesFrameVDX::AddThemesToMenuBar()
{
    if (VeldaneXFrame* frame = MainFrame())
        frame->Menus().AddThemesToMenuBar();
}

wxString hvManageThemesFrameVDX::GetDefaultThemeDir()
{
    return VeldaneXApp::GetDefaultThemeDir();
}

wxString hvManageThemesFrameVDX::GetCustomThemeDir()
{
    return VeldaneXApp::GetCustomThemeDir();
}

void hvManageThemesFrameVDX::cfgSetSelectedTheme(const wxString& name)
{
    vdConfig::Instance()->SetSelectedTheme(name);
}

wxRect hvManageThemesFrameVDX::cfgGetThemeManagerDialogPosition()
{
    // Nothing is remembered: the window opens where the main frame puts it.
    return wxRect(-1, -1, 0, 0);
}

void hvManageThemesFrameVDX::cfgSetThemeManagerDialogPosition(const wxRect&) {}

// Builds the page's fixed parts once: the style choice on top and an empty scroller below. The
// rows come from ThemeData2CtrlsCompare, which replaces them at each refill while these parts
// stay.
void hvManageThemesFrameVDX::CreateComparePage()
{
    auto* page = new wxPanel(mainNotebook_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    page->SetExtraStyle(0);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(pageSizer);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    pageSizer->Add(row, 0, wxEXPAND);
    row->AddStretchSpacer(1);
    row->Add(new wxStaticText(page, wxID_ANY, _("Set styles for:") + " ", wxDefaultPosition, wxDefaultSize, 0,
                              "staticText"),
             0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    setStylesForChoice_ = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                       wxDefaultValidator, "choice");
    row->Add(setStylesForChoice_, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer(1);

    // The choice owns these client objects and deletes them with its entries. The style is read
    // from the object, never from the index or the translated label, so entries can be reordered
    // freely.
    setStylesForChoice_->Append(_("Text Compare"), new wxStyleForClientData(STYLE_TEXT_COMPARE));
    setStylesForChoice_->Append(_("Binary Compare"), new wxStyleForClientData(STYLE_BINARY_COMPARE));
    setStylesForChoice_->Append(_("Folder Compare"), new wxStyleForClientData(STYLE_FOLDER_COMPARE));
    setStylesForChoice_->Append(_("Table Compare"), new wxStyleForClientData(STYLE_TABLE_COMPARE));
    setStylesForChoice_->Append(_("Git"), new wxStyleForClientData(STYLE_GIT_COMPARE));
    // Selects the entry for the style shown last. Should none match, the choice stays without a
    // selection and ThemeData2CtrlsCompare falls back to lastStyle itself.
    for (unsigned i = 0; i < setStylesForChoice_->GetCount(); ++i)
        if (auto* data = dynamic_cast<wxStyleForClientData*>(setStylesForChoice_->GetClientObject(i)))
            if (data->compareStyle_ == lastStyle) {
                setStylesForChoice_->SetSelection(static_cast<int>(i));
                break;
            }
    setStylesForChoice_->Bind(wxEVT_CHOICE, &hvManageThemesFrameVDX::OnChangeCompareStyle, this);

    compareScroller_ = new wxScrolledWindow(page, wxID_ANY, wxDefaultPosition, wxSize(300, 300),
                                            wxVSCROLL | wxBORDER_NONE, "panel");
    compareScroller_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    pageSizer->Add(compareScroller_, 1, wxEXPAND | wxTOP, 5);
    // Sets the scroll units to 1 pixel across and 5 down. View positions count in these units: a
    // vertical start of 12 means 60 pixels.
    compareScroller_->SetScrollRate(1, 5);
    mainNotebook_->AddPage(page, _("Compare"), false);
    compareScroller_->SetMinClientSize(wxSize(600, 300));
    compareSizer_ = new wxBoxSizer(wxVERTICAL);
    // The scroller owns the sizer from here on; refills empty the sizer but never replace it, so
    // the compareSizer_ pointer stays valid as long as the scroller lives.
    compareScroller_->SetSizer(compareSizer_);
}

// Only checks that the chosen entry carries a style; the refill reads the selection from the
// control itself.
void hvManageThemesFrameVDX::OnChangeCompareStyle(wxCommandEvent& event)
{
    if (dynamic_cast<wxStyleForClientData*>(event.GetClientObject()))
        ThemeData2CtrlsCompare();
}

// Rebuilds the rows of the chosen style from the edited copy of the selected theme. Runs on
// creation, on a change of style and whenever the theme's data goes to the controls.
void hvManageThemesFrameVDX::ThemeData2CtrlsCompare()
{
    // Both pointers are null until CreateComparePage has run, so a call before that does nothing.
    if (!compareScroller_ || !compareSizer_)
        return;
    ThemeLibrary& library = ThemeLibrary::Get();
    const auto it = GetSelectedThemeIterator();
    // The end test must come first, as the iterator may not be dereferenced there. With no theme
    // or no edited copy the page is left empty, and lastStyle keeps its value.
    if (it == library.end() || !(*it)->editedTheme_) {
        compareSizer_->Clear(true);
        compareScroller_->Scroll(0, 0);
        return;
    }
    int scrollX = 0;
    int scrollY = 0;
    // Read before the rows are cleared and the view goes to the top, since the position is needed
    // again at the end.
    compareScroller_->GetViewStart(&scrollX, &scrollY);
    // Passing true destroys the row windows too; otherwise the old ones would stay in the scroller
    // beneath the new.
    compareSizer_->Clear(true);
    COMPARE_STYLE style = lastStyle;
    const int selection = setStylesForChoice_->GetSelection();
    if (selection != wxNOT_FOUND)
        if (auto* data = dynamic_cast<wxStyleForClientData*>(setStylesForChoice_->GetClientObject(selection)))
            style = data->compareStyle_;
    // Children of a scrolled window are placed relative to its current offset, so the rows are
    // added with the view at the origin.
    compareScroller_->Scroll(0, 0);
    // This flag is static and keeps its value between refills; the reset makes every rebuild start
    // from the same state.
    ManageThemeApplicationItem::alternator = false;

    auto& c = (*it)->editedTheme_->compare_;
    auto& t = c.textCompare;
    // Takes the value by reference, so AddThemeItemRow receives the edited theme's own member and
    // not a copy. Being generic, it accepts fonts, colours and pairs alike.
    auto add = [this](const wxString& label, auto& value) {
        AddThemeItemRow(compareSizer_, compareScroller_, this, label, value);
    };
    // The order of the calls is the order of the rows on the page.
    switch (style) {
    case STYLE_TEXT_COMPARE:
        add(_("Compare Font"), t.font);
        add(_("Active Line Background"), t.activeLine);
        add(_("Active Splitter (3-way)"), t.activeSplitter3Way);
        add(_("Aligned Block Background"), t.alignedBlockBackground);
        add(_("Common Text 1 - 2"), t.commonText12);
        add(_("Common Text 2 - 3"), t.commonText23);
        add(_("Common Text 1 - 2 - 3"), t.commonText123);
        add(_("Difference Indicator Background"), t.differenceIndicatorBackground);
        add(_("Difference Text"), t.differenceText);
        add(_("Edited Block Background"), t.editedBlockBackground);
        add(_("Line Number"), t.lineNumberPair);
        add(_("Match Text"), t.matchText);
        add(_("Merge Block Header 1 - 2"), t.mergeBlockHeader12);
        add(_("Merge Block Header 2 - 3"), t.mergeBlockHeader23);
        add(_("Merged Block Background"), t.mergedBlockBackground);
        add(_("Relational Lines"), t.relationalLines);
        break;
    case STYLE_BINARY_COMPARE: {
        auto& b = c.binaryCompare;
        add(_("Compare Font"), b.font);
        add(_("Active Line Background"), b.activeLineBackground);
        add(_("Difference Text"), b.differenceText);
        add(_("Line Number"), b.lineNumberPair);
        add(_("Match Text"), b.matchText);
        add(_("Merge Block"), b.mergeBlock);
        break;
    }
    case STYLE_FOLDER_COMPARE: {
        auto& f = c.folderCompare;
        add(_("Active Line Background"), f.activeLineBackground);
        add(_("Difference Text"), f.differenceText);
        add(_("Existing Text"), f.existingText);
        add(_("Marked Color"), f.markedColor);
        add(_("Match Text"), f.matchText);
        add(_("Merge Block"), f.mergeBlock);
        add(_("Newer Text"), f.newerText);
        add(_("Older Text"), f.olderText);
        add(_("Splitter Color"), f.splitterColor);
        add(_("Stripe Color"), f.stripeColor);
        break;
    }
    case STYLE_TABLE_COMPARE: {
        auto& tb = c.tableCompare;
        add(_("Compare Font"), tb.font);
        add(_("Match Text"), tb.matchText);
        add(_("Difference Text"), tb.differenceText);
        add(_("Merge Block Header"), tb.mergeBlockHeader);
        // The table views draw their active line with the text views' colours: one value on both pages.
        add(_("Active Line Background"), t.activeLine);
        add(_("Line Number"), tb.lineNumberPair);
        add(_("Common Text"), tb.commonText);
        add(_("Merged Block Background"), tb.mergedBlockBackground);
        add(_("Aligned Block Background"), tb.alignedBlockBackground);
        add(_("Edited Block Background"), tb.editedBlockBackground);
        add(_("Selected item header"), tb.selectedItemHeaderGrad);
        add(_("Selected item background"), tb.selectedItemBackground);
        add(_("Selected item border"), tb.selectedItemHeaderBorder);
        add(_("Ghost cell border"), tb.ghostCellsBorder);
        break;
    }
    // The Git values are members of textCompare, so this case uses t and has no structure of its
    // own.
    case STYLE_GIT_COMPARE:
        add(_("Repository/conflict (Highlighted)"), t.GCHFB);
        add(_("Repository/conflict Text"), t.GCT);
        add(_("Repository/conflict Text (disabled)"), t.GCTD);
        add(_("Repository/conflict Text (link)"), t.GCTL);
        add(_("Selected item border"), t.GSIC);
        break;
    }
    // Recomputes the scrollable area from the new rows. It must precede the scroll below, which is
    // limited to that area.
    compareScroller_->FitInside();
    compareScroller_->Layout();
    // Refilling the same style returns to the old position, and -1 leaves the horizontal one
    // alone. Going from text (0) to folder (2) stays at the top; a later refill of folder at
    // position 12 goes back to 12.
    if (style == lastStyle)
        compareScroller_->Scroll(-1, scrollY);
    // Set only after the comparison above, which would otherwise always find the styles equal.
    lastStyle = style;
}
