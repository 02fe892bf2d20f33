// The theme manager's actions: choosing, preview, new, import, export, delete, revert, apply, OK, Cancel and
// close, and its theme file reading and writing.
#include "themes/ui/ManageThemesFrame.h"

#include <wx/busyinfo.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include "themes/ThemeFile.h"
#include "themes/ThemeManagerRules.h"
#include "themes/ui/NewThemeDialog.h"

using kortaThemes::ThemeLibrary;

namespace {

void ErrorBox(wxWindow* parent, const wxString& text)
{
    wxMessageBox(text, "Error", wxOK | wxCENTRE | wxICON_ERROR, parent);
}

} // namespace

void hvManageThemesFrame::OnSelectTheme(wxCommandEvent&)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    if (previewPressed_ && GetSelectedThemeIterator() != library.end()) {
        library.SetCurrentIterator(GetSelectedThemeIterator());
        ApplyNewTheme();
    }
    ThemeData2Ctrls();
    HandleSaveButtonState();
}

void hvManageThemesFrame::OnClickedPreviewButton(wxCommandEvent&)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    previewPressed_ = !previewPressed_;
    library.showEditedTheme_ = previewPressed_;
    ShowPreviewButtonState();
    if (previewPressed_) {
        if (GetSelectedThemeIterator() != library.end())
            library.SetCurrentIterator(GetSelectedThemeIterator());
    } else {
        library.SetCurrentIterator(themeToRevertTo_);
    }
    ApplyNewTheme();
}

void hvManageThemesFrame::OnButtonAddTheme(wxCommandEvent&)
{
    wxMenu menu;
    menu.Append(11000, _("Add new theme..."));
    menu.Append(11001, _("Add existing theme..."));
    const wxPoint at = addThemeButton_ ? ScreenToClient(addThemeButton_->GetScreenPosition()) : wxDefaultPosition;
    PopupMenu(&menu, at);
}

void hvManageThemesFrame::OnSelectAddNewTheme(wxCommandEvent&)
{
    dlgNewTheme dialog(this, 10000, _("New Theme"), wxDefaultPosition, wxSize(400, 300),
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    if (dialog.ShowModal() != wxID_OK || !dialog.GetSelectedExistingTheme() || dialog.GetThemeName().empty())
        return;
    ThemeLibrary& library = ThemeLibrary::Get();
    const auto it = library.Add(dialog.GetThemeName(), previewPressed_);
    *(*it)->GetTheme() = *dialog.GetSelectedExistingTheme();
    (*it)->editedTheme_ = std::make_unique<kortaThemes::Theme>(*dialog.GetSelectedExistingTheme());
    AppendAndSelectTheme(it);
    ThemeData2Ctrls();
    ApplyNewTheme();
    AddThemesToMenuBar();
    SaveEditedTheme(it, false);
}

void hvManageThemesFrame::OnSelectAddExistingTheme(wxCommandEvent&)
{
    const wxString path = wxFileSelector(_("Import Theme"), wxString(), wxString(), FILE_EXTENSION,
                                         GetExtensionString(), wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
    if (path.empty())
        return;
    const std::string text = LoadDefFromFile(path);
    if (text.empty()) {
        ErrorBox(this, _("Error loading the file."));
        return;
    }
    const std::string name = kortaThemes::ThemeNameFromImportPath(path.utf8_string());
    ThemeLibrary& library = ThemeLibrary::Get();
    if (kortaThemes::FindThemeNamed(library, name) != library.end()) {
        dlgNewTheme::ShowDuplicateNameMessageBox(this);
        return;
    }
    // The name becomes the file name in the user's theme folder.
    if (!kortaThemes::ThemeFileName(name)) {
        dlgNewTheme::ShowUnusableNameMessageBox(this);
        return;
    }
    // Read over the theme a new one starts from, as at start-up: a file cut short stays readable.
    const kortaThemes::Theme* base = library.GetNewThemeBase();
    const auto it = library.Add(name, false);
    if (base)
        *(*it)->GetTheme() = *base;
    if (!(*it)->GetTheme()->Load(text)) {
        ErrorBox(this, _("Error processing the file."));
        library.Delete(it);
        // Deleting the current theme would have moved the library's choice; it must stay where it was.
        library.SetCurrentIterator(previewPressed_ ? GetSelectedThemeIterator() : themeToRevertTo_);
        return;
    }
    (*it)->editedTheme_ = std::make_unique<kortaThemes::Theme>(*(*it)->GetTheme());
    AppendAndSelectTheme(it);
    if (previewPressed_)
        library.SetCurrentIterator(it);
    ThemeData2Ctrls();
    ApplyNewTheme();
    AddThemesToMenuBar();
    SaveEditedTheme(it, false);
}

void hvManageThemesFrame::OnButtonExportTheme(wxCommandEvent&)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    const auto it = GetSelectedThemeIterator();
    if (it == library.end())
        return;
    const wxString path = wxFileSelector(_("Export Theme"), wxString(), wxString(), FILE_EXTENSION,
                                         GetExtensionString(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT, this);
    if (path.empty())
        return;
    wxTextFile file;
    if (!file.Create(path) && !file.Open(path)) {
        ErrorBox(this, _("Error creating the file."));
        return;
    }
    const kortaThemes::Theme* theme = (*it)->editedTheme_ ? (*it)->editedTheme_.get() : (*it)->GetTheme();
    file.Clear();
    file.AddLine(wxString::FromUTF8(theme->Dump()), wxTextFileType_Unix);
    if (!file.Write(wxTextFileType_Unix, wxConvUTF8))
        ErrorBox(this, _("Error writing to the file."));
    file.Close();
}

void hvManageThemesFrame::OnButtonDeleteTheme(wxCommandEvent&)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    const auto it = GetSelectedThemeIterator();
    if (it == library.end() || (*it)->IsBuiltin())
        return;
    const wxString name = wxString::FromUTF8((*it)->name_);
    const wxString question =
        _("Do you wish to delete ") + "'" + name + "'?\n\n" + _("This action is permanent.");
    if (wxMessageBox(question, _("Delete Theme"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) != wxYES)
        return;
    const wxString folder = GetCustomThemeDir();
    if (!folder.empty())
        if (const auto fileName = kortaThemes::ThemeFileName((*it)->name_)) {
            const wxString file = wxFileName(folder, *fileName).GetFullPath();
            if (wxFileName::FileExists(file))
                wxRemoveFile(file);
        }
    const bool wasRevertTarget = themeToRevertTo_ == it;
    const int entry = themeSelectionChoice_->GetSelection();
    library.Delete(it);
    if (wasRevertTarget)
        themeToRevertTo_ = library.GetCurrentIterator();
    if (entry != wxNOT_FOUND)
        themeSelectionChoice_->Delete(static_cast<unsigned>(entry));
    SelectListEntryOf(library.GetCurrentIterator());
    if (themeSelectionChoice_->GetSelection() == wxNOT_FOUND)
        return;
    ThemeData2Ctrls();
    ApplyNewTheme();
    AddThemesToMenuBar();
}

void hvManageThemesFrame::OnButtonRevertToDefaults(wxCommandEvent&)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    const auto it = GetSelectedThemeIterator();
    if (it == library.end() || !(*it)->IsBuiltin())
        return;
    (*it)->editedTheme_ = std::make_unique<kortaThemes::Theme>(*(*it)->GetDefaultTheme());
    ThemeData2Ctrls();
    ApplyNewTheme();
    HandleSaveButtonState();
}

void hvManageThemesFrame::OnThemeDataChanged(wxCommandEvent&)
{
    ApplyNewTheme();
    HandleButtonEnableStates();
    HandleSaveButtonState();
}

void hvManageThemesFrame::OnThemeManagerSaveButtonClick(wxCommandEvent&)
{
    wxBusyCursor busy;
    ThemeLibrary& library = ThemeLibrary::Get();
    for (auto it = library.begin(); it != library.end(); ++it) {
        SaveEditedTheme(it, false);
        if ((*it)->editedTheme_)
            *(*it)->GetTheme() = *(*it)->editedTheme_;
    }
    const auto selected = GetSelectedThemeIterator();
    if (selected != library.end()) {
        cfgSetSelectedTheme(wxString::FromUTF8((*selected)->name_));
        themeToRevertTo_ = selected;
        library.SetCurrentIterator(selected);
    }
    ApplyNewTheme();
    HandleSaveButtonState();
}

void hvManageThemesFrame::OnThemeManagerOkButtonClick(wxCommandEvent& event)
{
    SavePosition();
    if (ChangesDetected())
        OnThemeManagerSaveButtonClick(event);
    CloseDialog(true);
    Hide();
}

void hvManageThemesFrame::OnThemeManagerCancelButtonClick(wxCommandEvent&)
{
    SavePosition();
    if (CloseDialog(false))
        Hide();
}

void hvManageThemesFrame::OnCloseWindow(wxCloseEvent& event)
{
    if (CloseDialog(!event.CanVeto())) {
        SavePosition();
        Hide();
    } else if (event.CanVeto()) {
        event.Veto();
    }
}

bool hvManageThemesFrame::CloseDialog(bool forced)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    if (!forced)
        for (const auto& item : library)
            if (item->editedTheme_ && !(*item->GetTheme() == *item->editedTheme_)) {
                if (wxMessageBox(_("Are you sure you want to discard your changes to the themes?"),
                                 _("Discard Changes"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) != wxYES)
                    return false;
                break;
            }
    // The rows point into the edited copies about to go: they must not be drawn again.
    if (editorSizer_)
        editorSizer_->Clear(true);
    library.showEditedTheme_ = false;
    library.SetCurrentIterator(themeToRevertTo_);
    for (auto& item : library)
        item->editedTheme_.reset();
    ApplyNewTheme();
    return true;
}

void hvManageThemesFrame::SaveEditedTheme(ThemeLibrary::iterator it, bool bSaveNotEdited)
{
    const kortaThemes::ThemeLibraryItem& item = **it;
    if (!item.editedTheme_ && !bSaveNotEdited)
        return;
    const wxString folder = item.IsBuiltin() ? GetDefaultThemeDir() : GetCustomThemeDir();
    if (folder.empty())
        return;
    const kortaThemes::Theme* theme = bSaveNotEdited ? item.GetTheme() : item.editedTheme_.get();
    if (!theme)
        return;
    // One line with its line feed; written beside the old file and renamed over it, so a failed write
    // leaves the user's file whole.
    kortaThemes::SaveThemeFile(folder, item.name_, theme->Dump() + "\n");
}

std::string hvManageThemesFrame::LoadDefFromFile(const wxString& filePath)
{
    std::string text = kortaThemes::LoadThemeFileText(filePath);
    std::string joined;
    joined.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r')
            joined += c;
    return joined;
}

wxString hvManageThemesFrame::GetExtensionString()
{
    return _("Themes") + "|*." + wxString(FILE_EXTENSION);
}
