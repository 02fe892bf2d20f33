// The theme manager: a frame where the user picks the current theme, adds, imports, exports, deletes and reverts
// themes, and edits a theme's colours and fonts on the pages of a notebook with a live preview. Every listed
// theme carries an edited copy while the window is open; Apply and OK make the copies the active themes and
// write them to files, Cancel and closing drop them. What belongs to the host program (re-theming it, its theme
// menu, the theme folders, remembering the choice and the window's place) goes through the abstract hooks.
#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "themes/ThemeLibrary.h"
#include "themes/ui/HvBitmapButton.h"

namespace kortaThemes {
class Color;
class ColorBgFg;
class Font;
class Gradient;
} // namespace kortaThemes

class wxThemeClientData : public wxClientData {
public:
    explicit wxThemeClientData(kortaThemes::ThemeLibrary::iterator it) : it_(it) {}
    wxThemeClientData(const wxThemeClientData&) = default;
    wxThemeClientData(wxThemeClientData&&) = default;
    kortaThemes::ThemeLibrary::iterator GetIterator() const { return it_; }

private:
    kortaThemes::ThemeLibrary::iterator it_;
};

class hvManageThemesFrame : public wxFrame {
public:
    enum CATEGORY {
        CATEGORY_DockablePanes = 0,
        CATEGORY_Tabs = 1,
        CATEGORY_Toolbars = 2,
        CATEGORY_Controls = 3,
        CATEGORY_TextEditor = 4,
        CATEGORY_Menus = 5,
    };

    class wxCategoryClientData : public wxClientData {
    public:
        explicit wxCategoryClientData(CATEGORY category) : category_(category) {}
        CATEGORY GetCategory() const { return category_; }

    private:
        const CATEGORY category_;
    };

    static const wchar_t* const FILE_EXTENSION;

    explicit hvManageThemesFrame(bool isRetinaDisplayAttached);
    ~hvManageThemesFrame() override = default;

    void Init();
    virtual void ThemeData2Ctrls();
    virtual bool Create(wxWindow* parent, CATEGORY category, wxWindowID id, const wxString& caption,
                        const wxPoint& pos, const wxSize& size, long style);
    virtual void ApplyNewTheme() = 0;
    virtual void AddThemesToMenuBar() = 0;
    virtual wxString GetDefaultThemeDir() = 0;
    virtual wxString GetCustomThemeDir() = 0;
    virtual void cfgSetSelectedTheme(const wxString& name) = 0;
    virtual wxRect cfgGetThemeManagerDialogPosition() = 0;
    virtual void cfgSetThemeManagerDialogPosition(const wxRect& rect) = 0;

    void CreateControls();
    kortaThemes::ThemeLibrary::iterator GetSelectedThemeIterator();
    CATEGORY GetCurrentCategory() const;
    bool ChangesDetected();
    void HandleButtonEnableStates();
    void HandleSaveButtonState();
    void SavePosition();
    void RestorePosition();

    wxBitmap GetBitmapResource(const wxString& name);
    static bool ShowToolTips() { return true; }

    // Writes the item's edited copy (or, asked so, its active theme) into its theme folder; silent on failure.
    void SaveEditedTheme(kortaThemes::ThemeLibrary::iterator it, bool bSaveNotEdited);
    // A theme file's text as UTF-8 without its line ends; empty when it cannot be read.
    static std::string LoadDefFromFile(const wxString& filePath);
    static wxString GetExtensionString();

    // Ends the editing: false when the user chose to keep the window open.
    bool CloseDialog(bool forced);

    // The actions of the buttons and menus, as the user's clicks reach them.
    void OnSelectTheme(wxCommandEvent& event);
    void OnClickedPreviewButton(wxCommandEvent& event);
    void OnButtonAddTheme(wxCommandEvent& event);
    void OnSelectAddNewTheme(wxCommandEvent& event);
    void OnSelectAddExistingTheme(wxCommandEvent& event);
    void OnButtonExportTheme(wxCommandEvent& event);
    void OnButtonDeleteTheme(wxCommandEvent& event);
    void OnButtonRevertToDefaults(wxCommandEvent& event);
    void OnThemeManagerSaveButtonClick(wxCommandEvent& event);
    void OnThemeManagerOkButtonClick(wxCommandEvent& event);
    void OnThemeManagerCancelButtonClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnThemeDataChanged(wxCommandEvent& event);
    void OnChooseCategory(wxCommandEvent& event);
    void OnCheckEnableActiveLineColoring(wxCommandEvent& event);

    void FillCategoriesCombo(CATEGORY initialCategory);
    void ThemeData2CtrlsApplication();
    // The host applied a theme of its own (its theme menu) while the window is open: the window shows it and
    // goes back to it when it closes.
    void TakeAppliedTheme(kortaThemes::ThemeLibrary::iterator it);

    bool IsPreviewPressed() const { return previewPressed_; }
    kortaThemes::ThemeLibrary::iterator GetThemeToRevertTo() const { return themeToRevertTo_; }
    wxChoice* GetThemeSelectionChoice() const { return themeSelectionChoice_; }
    wxChoice* GetCategoryChoice() const { return categoryChoice_; }
    wxScrolledWindow* GetEditorScroller() const { return editorScroller_; }
    wxNotebook* GetMainNotebook() const { return mainNotebook_; }
    wxCheckBox* GetActiveLineColoringCheckBox() const { return activeLineColoringCheckBox_; }
    hvBitmapButton* GetAddThemeButton() const { return addThemeButton_; }
    hvBitmapButton* GetDeleteThemeButton() const { return deleteThemeButton_; }
    hvBitmapButton* GetExportThemeButton() const { return exportThemeButton_; }
    hvBitmapButton* GetRevertThemeButton() const { return revertToDefaultThemeButton_; }
    hvBitmapButton* GetPreviewButton() const { return previewButton_; }
    wxButton* GetApplyButton() const { return applyButton_; }

protected:
    const bool isRetinaDisplayAttached_;
    kortaThemes::ThemeLibrary::iterator themeToRevertTo_;
    bool previewPressed_ = true;
    CATEGORY lastShownCategory_ = CATEGORY_DockablePanes;
    int lastShownSyntaxElementCount_ = 0;
    wxBoxSizer* editorSizer_ = nullptr;
    wxBitmap previewBmp_;
    wxBitmap previewDisabledBmp_;
    wxChoice* themeSelectionChoice_ = nullptr;
    hvBitmapButton* addThemeButton_ = nullptr;
    hvBitmapButton* deleteThemeButton_ = nullptr;
    hvBitmapButton* exportThemeButton_ = nullptr;
    hvBitmapButton* revertToDefaultThemeButton_ = nullptr;
    wxNotebook* mainNotebook_ = nullptr;
    wxChoice* categoryChoice_ = nullptr;
    wxScrolledWindow* editorScroller_ = nullptr;
    wxCheckBox* activeLineColoringCheckBox_ = nullptr;
    hvBitmapButton* previewButton_ = nullptr;
    wxButton* applyButton_ = nullptr;

private:
    // Adds the list entry of a theme just added to the library and selects it.
    void AppendAndSelectTheme(kortaThemes::ThemeLibrary::iterator it);
    void SelectListEntryOf(kortaThemes::ThemeLibrary::iterator it);
    void ShowPreviewButtonState();

    wxDECLARE_ABSTRACT_CLASS(hvManageThemesFrame);
    wxDECLARE_EVENT_TABLE();
};
