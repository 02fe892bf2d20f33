// The main frame's settings front end: the options dialog and its commit into the open sessions, the theme
// manager and the current theme applied everywhere, the compare fonts, and the file extension lists window.
#pragma once

#include "app/ui/MainFrameComponent.h"

class Configuration;
class dlgFileExtensions;
class hvManageThemesFrameVDX;
class vdMDIChildFrame;
class wxCommandEvent;

class MainFrameSettings : public MainFrameComponent {
public:
    explicit MainFrameSettings(VeldaneXFrame& frame);

    // The options' OK and Apply: with bIsModified, stores the settings (the menus made again with bMenuModified);
    // a display setting that changed since the last commit (line numbers, scroll map, whitespace, line
    // terminators, tab length) reaches every open session, and a changed differences indicator re-measures the
    // columns of every text session; then the frame lays itself out again.
    void ComittConfigurationChanges(bool bIsModified, bool bMenuModified);
    // Every open session whose mode shares compareModeIn's font (binary, table, or text and Git) takes its font
    // again.
    void ApplyFontChangeToOpenSessions(int compareModeIn);
    // Themed controls paint again, the docking manager lays out, the legend and preview panes take the theme's
    // colours and font, the sessions take their fonts.
    void ApplyNewTheme();
    // The legend pane's swatches and the file preview's text follow the current theme.
    void UpdateLAFPreviewColorsAndFonts();
    // Every text and Git session lays its lines out again, showing or hiding its active-line lists as the
    // application's copy of the setting says; the argument is not looked at.
    void UpdateAdditionalFrames(bool bShow);
    // Every text session shows or hides its splitter merge buttons as the setting now says.
    void UpdateMergeButtons();
    // The font commands: the current theme's compare font of the active session's kind (binary, table, or text
    // and Git) one point smaller for ID_FONT_MINUS, else larger; applied everywhere and written to the theme's
    // file. False when nothing changed (no session or theme, a size at its end) or the file was not written.
    bool IncreaseDecreaseFont(int cmd);

    // Shows the options dialog for the active session, at page iPageToSet when it is 0 or more, else at the page
    // asked for last (-1 until one was: the dialog's own remembered page). Made on first use and kept; modeless.
    void ShowConfigurations(int iPageToSet);
    // The kept options dialog; null before the first opening.
    Configuration* GetPreferencesDialog() const { return m_preferencesDlg; }
    dlgFileExtensions* GetFileExtensionsDialog() const { return m_pFileExtensionsDlg; }
    // The theme manager window, shown or hidden; null before the first Manage Themes.
    hvManageThemesFrameVDX* GetThemeManager() const { return manageThemesFrame_; }

private:
    void OnEditPreferences(wxCommandEvent& event);
    // Git asked for its settings (posted with a parameter block, which is freed here): the Git page opens.
    void OnShowGitSettings(wxCommandEvent& event);
    // Shows the file extension lists window, made on first use and kept, over the active session.
    void OnSpecifyExtensions(wxCommandEvent& event);
    // Opens the theme manager: a shown one is raised; a hidden one is replaced by a new one on its category.
    void OnChooseManageThemes(wxCommandEvent& event);
    // The font commands: one point larger or smaller.
    void OnFontSize(wxCommandEvent& event);
    void OnShowProgress(wxCommandEvent& event);
    void OnSaveResultInUnicode(wxCommandEvent& event);
    void OnCreateAndBackupFiles(wxCommandEvent& event);
    // View > Active line window in a table session: its bottom grids show or go.
    void ShowTableActiveLines(vdMDIChildFrame& s, bool bShow);
    // The View menu's active-line lists: the setting is kept; a text or Git session on top shows or hides its
    // lists, and so does every other such session.
    void OnActiveLineWindow(wxCommandEvent& event);

    // The display settings as committed last; a commit passes on only those that changed since.
    struct stDisplaySettings {
        bool lineNumbers = true, scrollMap = true, tabs = false, lineTerminators = false;
        int tabLength = 0;
    };
    static stDisplaySettings CurrentDisplaySettings();
    stDisplaySettings m_committedDisplay;
    // The options page asked for last; -1 while none was.
    int m_nLastActivePage = -1;
    Configuration* m_preferencesDlg = nullptr;
    dlgFileExtensions* m_pFileExtensionsDlg = nullptr;
    // At most one; a child of the frame, hidden rather than destroyed when it closes.
    hvManageThemesFrameVDX* manageThemesFrame_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
