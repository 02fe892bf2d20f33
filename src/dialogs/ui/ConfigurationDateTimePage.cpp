// The options dialog's Date & Time Format page: the folder views' date format with its alignment, a menu of the
// format's elements, and a preview that the dialog's timer renders against the clock every second.
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "model/FolderDateFormat.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"

using vd_options::kPageBorder;

namespace {

// Window ids for the page's controls. The dialog's button bindings match on kElementsId and
// kRestoreId, so those two must not be reused by another button in the dialog.
constexpr int kPageId = 11113;
constexpr int kFormatId = 11114;
constexpr int kLeftId = 11115;
constexpr int kCenterId = 11116;
constexpr int kRightId = 11117;
constexpr int kElementsId = 11118;
constexpr int kRestoreId = 11119;
constexpr int kResultId = 11120;

// The format shown while the field is empty, and the one Restore System Format puts back.
const char* const kPreviewFallbackFormat = "M/d/yyyy h:mm:ss tt";
// Restoring puts in this constant and consults no regional setting. Read by the labels of the
// element menu, hh:mm:ss tt stands for a time such as 02:03:09 PM.
const char* const kRestoredFormat = "ddd MMM dd hh:mm:ss tt yyyy";

// One item of the element menu: its command id, its label (the blanks line the letters up) and what it inserts.
struct FormatElementItem {
    // Offsets run from 0 to 26 across the three tables with no gap or repeat, so an id leads to a
    // single insert text. A new item needs an unused offset, and kFormatElementCount has to cover
    // it: the dialog binds its menu handler to that id range, and an item past the range would
    // show in the menu but insert nothing.
    int id;
    const char* label;
    const char* inserts;
};
// Items with a null label are separators.
const FormatElementItem kTimeElements[] = {
    {Configuration::kFirstFormatElementId + 0, "Hour (1-12)         h", "h"},
    {Configuration::kFirstFormatElementId + 1, "Hour (01-12)       hh", "hh"},
    {Configuration::kFirstFormatElementId + 2, "Hour (0-23)         H", "H"},
    {Configuration::kFirstFormatElementId + 3, "Hour (00-23)       HH", "HH"},
    {0, nullptr, nullptr},
    {Configuration::kFirstFormatElementId + 4, "Minute (0-59)      m", "m"},
    {Configuration::kFirstFormatElementId + 5, "Minute (00-59)    mm", "mm"},
    {0, nullptr, nullptr},
    {Configuration::kFirstFormatElementId + 6, "Second (0-59)      s", "s"},
    {Configuration::kFirstFormatElementId + 7, "Second (00-59)    ss", "ss"},
    {0, nullptr, nullptr},
    {Configuration::kFirstFormatElementId + 8, "A/P                        t", "t"},
    {Configuration::kFirstFormatElementId + 9, "AM/PM                  tt", "tt"},
};
// Case tells elements apart: M is the month here while m in kTimeElements is the minute, and D is
// the day of the year while d is the day.
const FormatElementItem kDateElements[] = {
    {Configuration::kFirstFormatElementId + 10, "Day                              d", "d"},
    {Configuration::kFirstFormatElementId + 11, "Day (2 digits)              dd", "dd"},
    {Configuration::kFirstFormatElementId + 12, "Day Name (abbr.)       ddd", "ddd"},
    {Configuration::kFirstFormatElementId + 13, "Day Name (full)          dddd", "dddd"},
    {0, nullptr, nullptr},
    {Configuration::kFirstFormatElementId + 14, "Month                          M", "M"},
    {Configuration::kFirstFormatElementId + 15, "Month (2 digits)          MM", "MM"},
    {Configuration::kFirstFormatElementId + 16, "Month Name (abbr.)    MMM", "MMM"},
    {Configuration::kFirstFormatElementId + 17, "Month Name (full)       MMMM", "MMMM"},
    {0, nullptr, nullptr},
    {Configuration::kFirstFormatElementId + 18, "Year (2 digits)               yy", "yy"},
    {Configuration::kFirstFormatElementId + 19, "Year (4 digits)               yyyy", "yyyy"},
    {0, nullptr, nullptr},
    {Configuration::kFirstFormatElementId + 20, "Day of Year                   D", "D"},
    {Configuration::kFirstFormatElementId + 21, "Day of Year (3 digits)    DDD", "DDD"},
    {Configuration::kFirstFormatElementId + 22, "Week Number                w", "w"},
    {Configuration::kFirstFormatElementId + 23, "Week Number (2 digits) ww", "ww"},
};
// These items have no separators among them, which lets InsertedBy search this table without
// testing the label.
const FormatElementItem kSeparatorElements[] = {
    {Configuration::kFirstFormatElementId + 24, "Separator (space)  ~", "~"},
    {Configuration::kFirstFormatElementId + 25, "Date Separator ", "/"},
    {Configuration::kFirstFormatElementId + 26, "Time Separator", ":"},
};

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// keep in step. Labels are translated here, as the menu is built, because the static tables hold
// only the untranslated text.
template <size_t N>
void AppendElements(wxMenu* menu, const FormatElementItem (&items)[N])
{
    for (const FormatElementItem& item : items) {
        if (item.label)
            menu->Append(item.id, wxGetTranslation(item.label));
        else
            menu->AppendSeparator();
    }
}

// What the element menu's command inserts; null for an id that is none of its items.
const char* InsertedBy(int id)
{
    // Separators share id 0 and have no label, so the label test passes over them.
    for (const FormatElementItem& item : kTimeElements)
        if (item.label && item.id == id)
            return item.inserts;
    for (const FormatElementItem& item : kDateElements)
        if (item.label && item.id == id)
            return item.inserts;
    for (const FormatElementItem& item : kSeparatorElements)
        if (item.id == id)
            return item.inserts;
    return nullptr;
}

} // namespace

// Creates the controls, keeps the ones used later in members, and binds their handlers. It has to
// run before the settings are loaded or written, since both of those use the controls without a
// null check. The windows belong to their parents, so the members are plain pointers that must not
// be deleted here.
wxWindow* Configuration::CreateDateTimeFormatPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kPageId,
                                             wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page,
                                                 wxID_STATIC, _("Format string:")),
                0, wxALL, kPageBorder);
    m_sDateTimeFormat = new kortaThemes::kortaTextCtrl(0, page, kFormatId, wxEmptyString);
    column->Add(m_sDateTimeFormat, 0, wxGROW | wxALL, kPageBorder);

    auto* alignmentBox = new kortaThemes::kortaStaticBox(kortaThemes::ThemePropertyStaticBox::PF_NONDOCKABLE, page,
                                                         wxID_ANY, _("Alignment"));
    auto* alignmentRow = new wxStaticBoxSizer(alignmentBox, wxHORIZONTAL);
    // One row of three columns, with no vertical gap and 160 pixels between the columns.
    auto* radios = new wxFlexGridSizer(1, 3, 0, 160);
    // wxRB_GROUP starts a new group, and the two buttons created next join it because they lack
    // the style. Creating another radio button with this style in between would split the group
    // and allow two alignments at once.
    itemRadioAlignmentLeft =
        new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE, alignmentBox, kLeftId,
                                          _("Left"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    itemRadioAlignmentCenter = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE,
                                                                 alignmentBox, kCenterId, _("Center"));
    itemRadioAlignmentRight = new kortaThemes::kortaRadioButton(kortaThemes::ThemePropertyRadioButton::PF_NONDOCKABLE,
                                                                alignmentBox, kRightId, _("Right"));
    for (wxRadioButton* radio : {itemRadioAlignmentLeft, itemRadioAlignmentCenter, itemRadioAlignmentRight})
        radios->Add(radio, 0, wxALIGN_CENTER | wxALL, kPageBorder);
    // Gives the group a definite choice before any settings are loaded; the code that reads it
    // takes "neither left nor center" to mean right.
    itemRadioAlignmentLeft->SetValue(true);
    alignmentRow->Add(radios, 0, wxALL, kPageBorder);
    column->Add(alignmentRow, 0, wxGROW | wxALL, kPageBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    itemButtonFormatElements = new kortaThemes::kortaButton(0, page, kElementsId, _("Format Elements..."));
    itemButtonRestoreSystemFormat = new kortaThemes::kortaButton(0, page, kRestoreId, _("Restore System Format"));
    buttons->Add(itemButtonFormatElements, 1, wxALL, kPageBorder);
    // A fixed spacer 30 wide and 5 high. The buttons on both sides have proportion 1 and share the
    // remaining width equally.
    buttons->Add(30, 5, 0, wxALL, kPageBorder);
    buttons->Add(itemButtonRestoreSystemFormat, 1, wxALL, kPageBorder);
    column->Add(buttons, 0, wxGROW | wxALL, kPageBorder);

    column->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page,
                                                 wxID_STATIC, _("Result string:")),
                0, wxALL, kPageBorder);
    // Read-only stops typing but not SetAlignment, which still replaces the text from code.
    m_sResultString = new kortaThemes::kortaTextCtrl(0, page, kResultId, wxEmptyString, wxDefaultPosition,
                                                     wxDefaultSize, wxTE_READONLY | wxTE_RICH);
    column->Add(m_sResultString, 0, wxGROW | wxALL, kPageBorder);
    page->SetSizer(column);

    // Bound on the field itself, so text events from the dialog's other fields do not reach this
    // handler.
    m_sDateTimeFormat->Bind(wxEVT_TEXT, &Configuration::OnVdIdTextFolderDateTimeFormatTextUpdated, this);
    // Button clicks are command events and travel up from the page to the dialog, where the id
    // picks the handler.
    Bind(wxEVT_BUTTON, &Configuration::OnVdIdButtonFormatElementsClick, this, kElementsId);
    Bind(wxEVT_BUTTON, &Configuration::OnVdIdButtonRestoreSysFormatClick, this, kRestoreId);
    // The range is inclusive at both ends, hence the - 1. The popup is shown by the dialog, so its
    // commands arrive here as well.
    Bind(wxEVT_MENU, &Configuration::OnInsertFormatElement, this, kFirstFormatElementId,
         kFirstFormatElementId + kFormatElementCount - 1);
    Bind(wxEVT_TIMER, &Configuration::OnTimer, this, kPreviewTimerId);
    return page;
}

// Previews each edit at once instead of waiting for the next tick. The -1 means no padding; the
// timer's next preview applies the selected alignment. The value is a copy, so rendering into it
// leaves the user's format untouched.
void Configuration::OnVdIdTextFolderDateTimeFormatTextUpdated(wxCommandEvent& event)
{
    wxString text = m_sDateTimeFormat->GetValue();
    FormatDateTimeString(text, -1);
    event.Skip();
}

void Configuration::OnVdIdButtonFormatElementsClick(wxCommandEvent& event)
{
    CreateFormatPopUp();
    event.Skip();
}

void Configuration::OnVdIdButtonRestoreSysFormatClick(wxCommandEvent& event)
{
    m_sDateTimeFormat->Clear();
    // SetValue raises a text event, so the preview follows through the text handler without a call
    // from here.
    m_sDateTimeFormat->SetValue(kRestoredFormat);
    event.Skip();
}

void Configuration::OnInsertFormatElement(wxCommandEvent& event)
{
    // WriteText inserts at the caret and leaves the rest of the format alone: with the caret after
    // "yyyy", choosing the date separator gives "yyyy/".
    if (const char* inserts = InsertedBy(event.GetId()))
        m_sDateTimeFormat->WriteText(inserts);
    event.Skip();
}

// Builds the menu anew for each click and destroys it afterwards. The chosen item reaches
// OnInsertFormatElement by its id.
void Configuration::CreateFormatPopUp()
{
    auto* time = new wxMenu;
    AppendElements(time, kTimeElements);
    auto* date = new wxMenu;
    AppendElements(date, kDateElements);
    formatPopup = new wxMenu;
    // From here the submenus belong to formatPopup and must not be deleted separately.
    formatPopup->AppendSubMenu(time, _("Time Element"));
    formatPopup->AppendSubMenu(date, _("Date Element"));
    formatPopup->AppendSeparator();
    AppendElements(formatPopup, kSeparatorElements);
    // Showing waits until the menu closes; its command has been handled by then.
    PopupMenu(formatPopup);
    // PopupMenu does not take ownership, so the menu is deleted here, and its two submenus go with
    // it. Clearing the member keeps it from pointing at a destroyed menu.
    delete formatPopup;
    formatPopup = nullptr;
}

void Configuration::OnTimer(wxTimerEvent&) { ShowDateTime(); }

void Configuration::ShowDateTime()
{
    // Without a format field there is nothing to preview, and the lines below would dereference
    // null.
    if (!m_sDateTimeFormat)
        return;
    wxString text = m_sDateTimeFormat->GetValue();
    if (text.empty())
        text = kPreviewFallbackFormat;
    // Turns the radio choice into the preview's codes: -1 left, 0 center, 1 right. These are one
    // less than the stored values 0, 1 and 2, so the two scales must not be mixed.
    const int alignment = itemRadioAlignmentLeft->GetValue() ? -1 : itemRadioAlignmentCenter->GetValue() ? 0 : 1;
    FormatDateTimeString(text, alignment);
}

// strWindowText goes in as the format and comes out as the rendered text, so callers pass a copy
// and not the setting itself.
void Configuration::FormatDateTimeString(wxString& strWindowText, int nAlignment)
{
    korta_util::RenderFolderDateFormat(strWindowText, wxDateTime::Now());
    // An empty format leaves the last preview standing.
    if (!strWindowText.empty())
        SetAlignment(strWindowText, nAlignment);
}

// Alignment is imitated with leading blanks, counted from the pixel widths of the field, the text
// and one space. The padded text is both shown and returned.
wxString Configuration::SetAlignment(const wxString& strDateTimeString, const int& nAlignment)
{
    wxString text = strDateTimeString;
    // Blanks at either end are dropped first, so they neither count towards the width nor shift
    // the result.
    text.Trim(true).Trim(false);
    int padding = 0;
    if (nAlignment >= 0) {
        const int outer = m_sResultString->GetSize().x;
        const int textWidth = m_sResultString->GetTextExtent(text).x;
        const int space = m_sResultString->GetTextExtent(" ").x;
        // Five spaces are kept free of the field's edge.
        if (space > 0) {
            // With a field 400 wide, text 120 wide and a space of 4, center gives (200 - 60) / 4 -
            // 5 = 30 blanks and right gives 280 / 4 - 5 = 65. The check on space above prevents a
            // division by zero.
            if (nAlignment == 0)
                padding = (outer / 2 - textWidth / 2) / space - 5;
            else if (nAlignment == 1)
                padding = (outer - textWidth) / space - 5;
        }
    }
    // Text too wide for the field makes the count negative: a width of 120 in a field of 100 gives
    // -20 / 4 - 5 = -10 for right. The test keeps such a value from becoming a huge size_t and
    // leaves the text unpadded.
    if (padding > 0)
        text.Prepend(wxString(' ', static_cast<size_t>(padding)));
    m_sResultString->ChangeValue(text);
    return text;
}

void Configuration::LoadDisplayFolderDateTimeSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    m_sDateTimeFormat->Clear();
    // SetValue, unlike ChangeValue, raises the text event, so loading a format also renders its
    // first preview.
    m_sDateTimeFormat->SetValue(c.FolderSetDateTimeFormat());
    switch (c.DateTimeAlignment()) {
    case 1: itemRadioAlignmentCenter->SetValue(true); break;
    case 2: itemRadioAlignmentRight->SetValue(true); break;
    // A value no button stands for shows as left, and is written back as left.
    default: itemRadioAlignmentLeft->SetValue(true); break;
    }
}

// Stores the format exactly as typed, even when empty; the fallback format serves the preview only
// and is not saved.
void Configuration::WriteDateTimeFormatSettings()
{
    vdConfig& c = *vdConfig::Instance();
    c.SetFolderSetDateTimeFormat(m_sDateTimeFormat->GetValue());
    // The inverse of the switch in LoadDisplayFolderDateTimeSettings: left is 0, center 1, and
    // right 2 as the remaining case.
    c.SetDateTimeAlignment(itemRadioAlignmentLeft->GetValue() ? 0 : itemRadioAlignmentCenter->GetValue() ? 1 : 2);
}
