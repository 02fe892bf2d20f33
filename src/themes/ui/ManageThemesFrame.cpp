// The theme manager window: building it, the edited copies, change detection, button states and its place.
#include "themes/ui/ManageThemesFrame.h"

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "themes/ThemeManagerRules.h"
#include "themes/ui/ThemeItemRows.h"

using kortaThemes::ThemeLibrary;

namespace {

constexpr int ID_EDITOR_SCROLLER = 10001;
constexpr int ID_THEME_LIST = 10002;
constexpr int ID_ADD_THEME = 10003;
constexpr int ID_DELETE_THEME = 10004;
constexpr int ID_EXPORT_THEME = 10005;
constexpr int ID_REVERT_THEME = 10006;
constexpr int ID_NOTEBOOK = 10007;
constexpr int ID_APPLICATION_PAGE = 10008; // the page panel and the check box share it
constexpr int ID_OK_BUTTON = 10009;
constexpr int ID_CANCEL_BUTTON = 10010;
constexpr int ID_PANEL = 10013;
constexpr int ID_PREVIEW = 10014;
constexpr int ID_CATEGORY_LIST = 10015;
constexpr int ID_APPLY_BUTTON = 10089;
constexpr int ID_ADD_NEW_THEME = 11000;
constexpr int ID_ADD_EXISTING_THEME = 11001;

// The five button images, drawn at the size asked: green plus, red cross, blue arrow out of a box, a turning
// arrow, an eye. The magenta ground becomes the mask.
wxBitmap DrawButtonImage(const wxString& name, int n)
{
    const wxColour ground(255, 0, 255);
    wxBitmap bitmap(n, n, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(ground));
        dc.Clear();
        const int w = n / 8 > 0 ? n / 8 : 1;
        const int m = n / 2;
        if (name == "images/theme-add-16.png") {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(40, 150, 60)));
            dc.DrawRectangle(m - w, 2 * w, 2 * w, n - 4 * w);
            dc.DrawRectangle(2 * w, m - w, n - 4 * w, 2 * w);
        } else if (name == "images/theme-delete-16.png") {
            dc.SetPen(wxPen(wxColour(200, 40, 40), 2 * w));
            dc.DrawLine(3 * w, 3 * w, n - 3 * w, n - 3 * w);
            dc.DrawLine(n - 3 * w, 3 * w, 3 * w, n - 3 * w);
        } else if (name == "images/theme-export-16.png") {
            dc.SetPen(wxPen(wxColour(90, 90, 90), w));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(w, 3 * w, n - 4 * w, n - 4 * w);
            dc.SetPen(wxPen(wxColour(40, 90, 200), 2 * w));
            dc.DrawLine(m, m, n - w, 2 * w);
            dc.DrawLine(n - w, 2 * w, n - 4 * w, 2 * w);
            dc.DrawLine(n - w, 2 * w, n - w, 5 * w);
        } else if (name == "images/theme-revert-16.png") {
            dc.SetPen(wxPen(wxColour(40, 90, 200), 2 * w));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawArc(3 * w, m, n - 3 * w, m, m, m);
            dc.DrawLine(3 * w, m, w, m - 2 * w);
            dc.DrawLine(3 * w, m, 5 * w, m - 2 * w);
        } else if (name == "images/theme-preview-16.png") {
            dc.SetPen(wxPen(wxColour(60, 60, 60), w));
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawEllipse(w, 3 * w, n - 2 * w, n - 6 * w);
            dc.SetBrush(wxBrush(wxColour(40, 90, 200)));
            dc.DrawCircle(m, m, 2 * w);
        } else {
            return wxNullBitmap;
        }
    }
    bitmap.SetMask(new wxMask(bitmap, ground));
    return bitmap;
}

} // namespace

const wchar_t* const hvManageThemesFrame::FILE_EXTENSION = L"hv-theme";

wxIMPLEMENT_ABSTRACT_CLASS(hvManageThemesFrame, wxFrame);

wxBEGIN_EVENT_TABLE(hvManageThemesFrame, wxFrame)
    EVT_CLOSE(hvManageThemesFrame::OnCloseWindow)
    EVT_CHOICE(ID_THEME_LIST, hvManageThemesFrame::OnSelectTheme)
    EVT_BUTTON(ID_ADD_THEME, hvManageThemesFrame::OnButtonAddTheme)
    EVT_BUTTON(ID_DELETE_THEME, hvManageThemesFrame::OnButtonDeleteTheme)
    EVT_BUTTON(ID_EXPORT_THEME, hvManageThemesFrame::OnButtonExportTheme)
    EVT_BUTTON(ID_REVERT_THEME, hvManageThemesFrame::OnButtonRevertToDefaults)
    EVT_CHOICE(ID_CATEGORY_LIST, hvManageThemesFrame::OnChooseCategory)
    EVT_CHECKBOX(ID_APPLICATION_PAGE, hvManageThemesFrame::OnCheckEnableActiveLineColoring)
    EVT_BUTTON(ID_PREVIEW, hvManageThemesFrame::OnClickedPreviewButton)
    EVT_BUTTON(ID_OK_BUTTON, hvManageThemesFrame::OnThemeManagerOkButtonClick)
    EVT_BUTTON(ID_CANCEL_BUTTON, hvManageThemesFrame::OnThemeManagerCancelButtonClick)
    EVT_BUTTON(ID_APPLY_BUTTON, hvManageThemesFrame::OnThemeManagerSaveButtonClick)
wxEND_EVENT_TABLE()

hvManageThemesFrame::hvManageThemesFrame(bool isRetinaDisplayAttached)
    : isRetinaDisplayAttached_(isRetinaDisplayAttached)
{
    Init();
}

void hvManageThemesFrame::Init()
{
    previewPressed_ = true;
    ThemeLibrary& library = ThemeLibrary::Get();
    themeToRevertTo_ = library.GetCurrentIterator() != library.end() ? library.GetCurrentIterator() : library.begin();
    lastShownCategory_ = CATEGORY_DockablePanes;
    lastShownSyntaxElementCount_ = 0;
    editorSizer_ = nullptr;
    themeSelectionChoice_ = nullptr;
    addThemeButton_ = deleteThemeButton_ = exportThemeButton_ = revertToDefaultThemeButton_ = nullptr;
    mainNotebook_ = nullptr;
    categoryChoice_ = nullptr;
    editorScroller_ = nullptr;
    activeLineColoringCheckBox_ = nullptr;
    previewButton_ = nullptr;
    applyButton_ = nullptr;
}

bool hvManageThemesFrame::Create(wxWindow* parent, CATEGORY category, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    wxFrame::Create(parent, id, caption, pos, size, style, "frame");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    Bind(wxEVT_MENU, &hvManageThemesFrame::OnSelectAddNewTheme, this, ID_ADD_NEW_THEME);
    Bind(wxEVT_MENU, &hvManageThemesFrame::OnSelectAddExistingTheme, this, ID_ADD_EXISTING_THEME);
    // Bound here rather than in the event table: the event type is made in another file's static start-up.
    Bind(THEME_CHANGED, &hvManageThemesFrame::OnThemeDataChanged, this);

    ThemeLibrary& library = ThemeLibrary::Get();
    for (auto it = library.begin(); it != library.end(); ++it) {
        if ((*it)->isClassicTheme_)
            continue;
        themeSelectionChoice_->Append(wxString::FromUTF8((*it)->name_), new wxThemeClientData(it));
        (*it)->editedTheme_ = std::make_unique<kortaThemes::Theme>(*(*it)->GetTheme());
    }
    SelectListEntryOf(themeToRevertTo_);
    if (themeSelectionChoice_->GetSelection() == wxNOT_FOUND && themeSelectionChoice_->GetCount() > 0) {
        themeSelectionChoice_->SetSelection(0);
        library.SetCurrentIterator(GetSelectedThemeIterator());
    }
    FillCategoriesCombo(category);
    library.showEditedTheme_ = previewPressed_;
    ApplyNewTheme();
    ThemeData2Ctrls();
    // A choice that moved off the applied theme (a classic one is never listed) is a change to apply.
    HandleSaveButtonState();
    return true;
}

void hvManageThemesFrame::CreateControls()
{
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    panel->SetExtraStyle(0);
    frameSizer->Add(panel, 1, wxEXPAND);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(panelSizer);

    auto* themeRow = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(themeRow, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxLEFT | wxRIGHT, 5);
    themeRow->Add(new wxStaticText(panel, wxID_STATIC, _("Theme:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    themeSelectionChoice_ = new wxChoice(panel, ID_THEME_LIST);
    themeRow->Add(themeSelectionChoice_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    auto imageButton = [&](int id, const char* image, const wxString& tip, int flags) {
        auto* button = new hvBitmapButton(panel, id, GetBitmapResource(image), wxDefaultPosition, wxSize(32, 32),
                                          wxBU_AUTODRAW);
        if (!tip.empty() && ShowToolTips())
            button->SetToolTip(tip);
        themeRow->Add(button, 0, wxALIGN_CENTER_VERTICAL | flags, 5);
        return button;
    };
    addThemeButton_ = imageButton(ID_ADD_THEME, "images/theme-add-16.png", _("Add theme"), wxLEFT);
    deleteThemeButton_ = imageButton(ID_DELETE_THEME, "images/theme-delete-16.png", _("Delete theme"), wxLEFT);
    exportThemeButton_ = imageButton(ID_EXPORT_THEME, "images/theme-export-16.png", _("Export theme"), wxLEFT);
    revertToDefaultThemeButton_ =
        imageButton(ID_REVERT_THEME, "images/theme-revert-16.png", _("Revert theme to default"), wxLEFT | wxRIGHT);

    mainNotebook_ = new wxNotebook(panel, ID_NOTEBOOK);
    panelSizer->Add(mainNotebook_, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* page = new wxPanel(mainNotebook_, ID_APPLICATION_PAGE, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxBORDER_NONE);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(pageSizer);
    auto* categoryRow = new wxBoxSizer(wxHORIZONTAL);
    pageSizer->Add(categoryRow, 0, wxALIGN_CENTER_HORIZONTAL);
    categoryRow->Add(new wxStaticText(page, wxID_STATIC, _("Category:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxBOTTOM, 5);
    categoryChoice_ = new wxChoice(page, ID_CATEGORY_LIST);
    categoryRow->Add(categoryChoice_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    editorScroller_ = new wxScrolledWindow(page, ID_EDITOR_SCROLLER, wxDefaultPosition, wxSize(300, 300),
                                           wxVSCROLL | wxBORDER_NONE);
    editorScroller_->SetBackgroundColour(wxColour(255, 255, 255));
    editorScroller_->SetScrollRate(1, 5);
    editorScroller_->SetMinClientSize(wxSize(600, 300));
    pageSizer->Add(editorScroller_, 1, wxEXPAND);
    editorSizer_ = new wxBoxSizer(wxVERTICAL);
    editorScroller_->SetSizer(editorSizer_);
    activeLineColoringCheckBox_ = new wxCheckBox(page, ID_APPLICATION_PAGE, _("Enable Active Line Coloring"));
    activeLineColoringCheckBox_->SetValue(false);
    pageSizer->Add(activeLineColoringCheckBox_, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    mainNotebook_->AddPage(page, _("Application"), false);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(buttonRow, 0, wxEXPAND);
    previewButton_ = new hvBitmapButton(panel, ID_PREVIEW, GetBitmapResource("images/theme-preview-16.png"),
                                        wxDefaultPosition, wxSize(32, 32), wxBU_AUTODRAW);
    buttonRow->Add(previewButton_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    buttonRow->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* ok = new wxButton(panel, ID_OK_BUTTON, _("&Ok"));
    ok->SetDefault();
    buttonRow->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(new wxButton(panel, ID_CANCEL_BUTTON, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    applyButton_ = new wxButton(panel, ID_APPLY_BUTTON, _("&Apply"));
    buttonRow->Add(applyButton_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    previewBmp_ = previewButton_->GetBitmapLabel();
    previewDisabledBmp_ = hvBitmapButton::GetDisabledBitmap(previewBmp_, 0);
    ShowPreviewButtonState();
    HandleSaveButtonState();
}

void hvManageThemesFrame::ShowPreviewButtonState()
{
    if (!previewButton_)
        return;
    previewButton_->SetBitmapLabel(previewPressed_ ? previewDisabledBmp_ : previewBmp_);
    previewButton_->SetBitmapPosition(wxLEFT);
}

void hvManageThemesFrame::ThemeData2Ctrls()
{
    ThemeData2CtrlsApplication();
}

ThemeLibrary::iterator hvManageThemesFrame::GetSelectedThemeIterator()
{
    ThemeLibrary& library = ThemeLibrary::Get();
    if (themeSelectionChoice_) {
        const int selection = themeSelectionChoice_->GetSelection();
        if (selection != wxNOT_FOUND)
            if (auto* data = dynamic_cast<wxThemeClientData*>(themeSelectionChoice_->GetClientObject(selection)))
                return data->GetIterator();
    }
    return themeToRevertTo_ != library.end() ? themeToRevertTo_ : library.begin();
}

hvManageThemesFrame::CATEGORY hvManageThemesFrame::GetCurrentCategory() const
{
    if (!categoryChoice_)
        return CATEGORY_DockablePanes;
    const int selection = categoryChoice_->GetSelection();
    if (selection == wxNOT_FOUND)
        return CATEGORY_DockablePanes;
    auto* data = dynamic_cast<wxCategoryClientData*>(categoryChoice_->GetClientObject(selection));
    return data ? data->GetCategory() : CATEGORY_DockablePanes;
}

void hvManageThemesFrame::SelectListEntryOf(ThemeLibrary::iterator it)
{
    for (unsigned i = 0; i < themeSelectionChoice_->GetCount(); ++i)
        if (auto* data = dynamic_cast<wxThemeClientData*>(themeSelectionChoice_->GetClientObject(i)))
            if (data->GetIterator() == it) {
                themeSelectionChoice_->SetSelection(static_cast<int>(i));
                return;
            }
}

void hvManageThemesFrame::TakeAppliedTheme(ThemeLibrary::iterator it)
{
    themeToRevertTo_ = it;
    if (!themeSelectionChoice_)
        return;
    SelectListEntryOf(it);
    ThemeData2Ctrls();
    HandleSaveButtonState();
}

void hvManageThemesFrame::AppendAndSelectTheme(ThemeLibrary::iterator it)
{
    const int index = themeSelectionChoice_->Append(wxString::FromUTF8((*it)->name_), new wxThemeClientData(it));
    themeSelectionChoice_->SetSelection(index);
}

bool hvManageThemesFrame::ChangesDetected()
{
    return kortaThemes::ThemeChangesDetected(ThemeLibrary::Get(), GetSelectedThemeIterator(), themeToRevertTo_);
}

void hvManageThemesFrame::HandleSaveButtonState()
{
    if (applyButton_)
        applyButton_->Enable(ChangesDetected());
}

void hvManageThemesFrame::HandleButtonEnableStates()
{
    const kortaThemes::ThemeButtonStates states =
        kortaThemes::ThemeManagerButtonStates(ThemeLibrary::Get(), GetSelectedThemeIterator());
    if (deleteThemeButton_)
        deleteThemeButton_->Enable(states.canDelete);
    if (revertToDefaultThemeButton_)
        revertToDefaultThemeButton_->Enable(states.canRevert);
    if (exportThemeButton_)
        exportThemeButton_->Enable(states.canExport);
}

void hvManageThemesFrame::SavePosition()
{
    cfgSetThemeManagerDialogPosition(wxRect(GetPosition(), GetSize()));
}

void hvManageThemesFrame::RestorePosition()
{
    const wxRect stored = cfgGetThemeManagerDialogPosition();
    kortaThemes::ScreenRect parentRect;
    if (wxWindow* parent = GetParent()) {
        const wxRect p(parent->GetPosition(), parent->GetSize());
        parentRect = {p.x, p.y, p.width, p.height};
    }
    const wxRect screen = wxDisplay(this).GetGeometry();
    const auto placed = kortaThemes::PlaceRememberedRect({stored.x, stored.y, stored.width, stored.height},
                                                         parentRect, screen.width, screen.height);
    if (placed)
        SetSize(placed->x, placed->y, placed->width, placed->height);
}

wxBitmap hvManageThemesFrame::GetBitmapResource(const wxString& name)
{
    if (!isRetinaDisplayAttached_)
        return DrawButtonImage(name, 16);
    wxBitmap twice = DrawButtonImage(name, 32);
    if (!twice.IsOk())
        return wxNullBitmap;
    twice.SetScaleFactor(2);
    return twice;
}
