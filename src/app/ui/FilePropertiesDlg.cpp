// vdxFilePropertiesDlg: the seven caption and value rows and the Close button.
#include "app/ui/FilePropertiesDlg.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/ui/FittedDialog.h"

namespace {

// Shows seven caption and value rows for one file and a Close button. An object comes to life in
// two steps: a constructor clears the control pointers through Init, then Create builds the
// window, fills those pointers and registers the object in instance_. The text setters write
// straight to the value labels, so they need Create to have run. Instance hands out the registered
// dialog, or makes one when there is none, and the destructor clears the registration.
constexpr int kRowBorder = 5;
constexpr int kMinimumWidth = 450;
constexpr int kMinimumHeight = 380;

} // namespace

// The dialog created last, or null. It does not own the object; the destructor resets it so that
// Instance never returns a destroyed dialog.
vdxFilePropertiesDlg* vdxFilePropertiesDlg::instance_ = nullptr;

// Creation by class name through wxWidgets' run-time type information needs the default
// constructor, which builds no window; Create must follow.
wxIMPLEMENT_DYNAMIC_CLASS(vdxFilePropertiesDlg, vdDialog);

// The timer entry matches by kTimerId, the id both constructors give m_timer along with this
// dialog as its owner.
wxBEGIN_EVENT_TABLE(vdxFilePropertiesDlg, vdDialog)
    EVT_BUTTON(vdxFilePropertiesDlg::kCloseId, vdxFilePropertiesDlg::OnButtonCloseClick)
    EVT_TIMER(vdxFilePropertiesDlg::kTimerId, vdxFilePropertiesDlg::OnTimer)
wxEND_EVENT_TABLE()

vdxFilePropertiesDlg::vdxFilePropertiesDlg() : m_timer(this, kTimerId) { Init(); }

// Does both steps at once, so the setters may be used straight away. The path is kept for GetPath
// and fills none of the rows.
vdxFilePropertiesDlg::vdxFilePropertiesDlg(wxWindow* parent, const wxString& caption, const wxString& path,
                                           wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : m_timer(this, kTimerId)
{
    Init();
    Create(parent, caption, id, pos, size, style);
    m_strPath = path;
}

vdxFilePropertiesDlg::~vdxFilePropertiesDlg()
{
    // Only the registered dialog clears the pointer. If A is created and then B, the pointer holds
    // B, and destroying A must leave it alone.
    if (instance_ == this)
        instance_ = nullptr;
}

// Later calls return the same object with its earlier texts, so a caller showing another file has
// to set every row again. Without an application object the dialog gets no parent.
vdxFilePropertiesDlg* vdxFilePropertiesDlg::Instance()
{
    if (instance_)
        return instance_;
    auto* dialog = new vdxFilePropertiesDlg;
    instance_ = dialog;
    dialog->Create(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, _("File Properties"));
    return dialog;
}

void vdxFilePropertiesDlg::Init()
{
    for (wxStaticText** label : {&itemLabelName, &itemLabelNameValue, &itemLabelType, &itemLabelTypeValue,
                                 &itemLabelSize, &itemLabelSizeValue, &itemLabelLocation, &itemLabelLocationValue,
                                 &itemLabelAccessed, &itemLabelAccessedValue, &itemLabelModified,
                                 &itemLabelModifiedValue, &itemLabelFilePermission, &itemLabelFilePermissionValue})
        *label = nullptr;
    itemButtonClose = nullptr;
}

// Any dialog created here becomes the one Instance returns, including one made with the longer
// constructor.
bool vdxFilePropertiesDlg::Create(wxWindow* parent, const wxString& caption, wxWindowID id, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    const wxSize minimum(kMinimumWidth, kMinimumHeight);
    SetMinSize(minimum);
    wxSize shown = GetSize();
    // IncTo raises each dimension separately and never shrinks: a fitted size of 500 by 300
    // becomes 500 by 380. It runs after the fitting, as GetSize would otherwise not reflect the
    // contents.
    shown.IncTo(minimum);
    SetSize(shown);
    instance_ = this;
    return true;
}

void vdxFilePropertiesDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The table holds addresses of the member pointers, so one loop can create all the labels and
    // store them in their members. Each caption with its trailing blanks is the key for the
    // translation lookup, so altering the blanks also loses the translation.
    const struct {
        int captionId;
        const char* caption;
        int valueId;
        wxStaticText** captionLabel;
        wxStaticText** valueLabel;
    } rows[] = {
        {10388, "Name:           ", 10389, &itemLabelName, &itemLabelNameValue},
        {10390, "Type:             ", 10391, &itemLabelType, &itemLabelTypeValue},
        {10392, "Size:              ", 10393, &itemLabelSize, &itemLabelSizeValue},
        {10394, "Location:       ", 10395, &itemLabelLocation, &itemLabelLocationValue},
        {13000, "Accessed:      ", 13001, &itemLabelAccessed, &itemLabelAccessedValue},
        {13002, "Modified:       ", 13003, &itemLabelModified, &itemLabelModifiedValue},
        {13004, "Permission:   ", 13005, &itemLabelFilePermission, &itemLabelFilePermissionValue},
    };
    for (const auto& r : rows) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        *r.captionLabel = new wxStaticText(this, r.captionId, wxGetTranslation(r.caption));
        // The row is recognised by the address of its member. The int conversions give both arms
        // of the conditional one type, since wxWidgets declares the two flags in different
        // enumerations.
        line->Add(*r.captionLabel, 0,
                  (r.captionLabel == &itemLabelName ? int{wxEXPAND} : int{wxALIGN_CENTER_VERTICAL}) | wxALL, kRowBorder);
        *r.valueLabel = new wxStaticText(this, r.valueId, wxString());
        line->Add(*r.valueLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, kRowBorder);
        column->Add(line, 0, wxALL, kRowBorder);
    }
    // The blanks after the colons do not line the values up in a proportional font: every caption takes the
    // widest one's width, so the values start in one column.
    int widest = 0;
    for (const auto& r : rows)
        widest = std::max(widest, (*r.captionLabel)->GetBestSize().GetWidth());
    // A second pass is needed because the widest caption is known only once all are measured.
    // Captions of 60, 72 and 90 pixels all get 90; the -1 leaves the height to the label.
    for (const auto& r : rows)
        (*r.captionLabel)->SetMinSize(wxSize(widest, -1));
    // The rows stay at the top and Close at the bottom of a dialog taller than its rows.
    column->AddStretchSpacer();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    itemButtonClose = new wxButton(this, kCloseId, _("&Close"));
    buttons->Add(itemButtonClose, 0, wxALIGN_CENTER_VERTICAL | wxALL, kRowBorder);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kRowBorder);
    SetSizer(column);
}

// These setters use SetLabelText, which shows an ampersand as it is: a file called "a&b" keeps its
// "&", where SetLabel would take it as a mnemonic mark.
void vdxFilePropertiesDlg::SetFileName(const wxString& text) { itemLabelNameValue->SetLabelText(text); }
void vdxFilePropertiesDlg::SetFileType(const wxString& text) { itemLabelTypeValue->SetLabelText(text); }
void vdxFilePropertiesDlg::SetFileSize(const wxString& text) { itemLabelSizeValue->SetLabelText(text); }
void vdxFilePropertiesDlg::SetFileLocation(const wxString& text) { itemLabelLocationValue->SetLabelText(text); }
void vdxFilePropertiesDlg::SetFileAccessTime(const wxString& text) { itemLabelAccessedValue->SetLabelText(text); }
void vdxFilePropertiesDlg::SetFileModifiedTime(const wxString& text) { itemLabelModifiedValue->SetLabelText(text); }
void vdxFilePropertiesDlg::SetFilePermission(const wxString& text) { itemLabelFilePermissionValue->SetLabelText(text); }

void vdxFilePropertiesDlg::OnButtonCloseClick(wxCommandEvent& event)
{
    // Close(false) sends a close event that a handler may veto, so the dialog's close handling
    // decides what happens to the window. Skip then lets further handlers see the click.
    Close(false);
    event.Skip();
}

void vdxFilePropertiesDlg::OnTimer(wxTimerEvent&) {}
