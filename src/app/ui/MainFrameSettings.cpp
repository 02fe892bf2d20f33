// MainFrameSettings: committed settings pushed into the open sessions, the current theme applied everywhere, and
// the compare font of the active session's kind made larger or smaller, kept in the theme's file.

#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "app/FolderDateText.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/ui/MainMenus.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "panes/ui/FilePreviewNB.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCtrl.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/TextViewSwitches.h"
#include "text/TextModes.h"
#include "themes/Font.h"
#include "themes/ThemeFile.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"

namespace {

// The sessions' notebook and its tab rows took the toolkit's workspace colour when they were made, in the lightness
// of the theme then current; they take the one of the new theme's lightness, as a start in that theme gives.
void FollowToolkitWorkspaceColour(wxAuiNotebook* sessions)
{
    if (!sessions)
        return;
    const wxColour workspace = wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
    sessions->SetOwnBackgroundColour(workspace);
    for (wxWindow* child : sessions->GetChildren())
        if (dynamic_cast<wxAuiTabCtrl*>(child))
            child->SetOwnBackgroundColour(workspace);
}

// Sessions of one kind draw with one compare font of the theme: binary, table, or text (Git included).
enum class FontGroup { None, Binary, Table, Text };

// Sessions that show the active line of each pane in lists under the panes.
bool HasActiveLineLists(int mode) { return korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode); }

FontGroup FontGroupOf(int mode)
{
    if (korta_util::IsBSModes(mode))
        return FontGroup::Binary;
    if (mode == VD_MODE_TABLE)
        return FontGroup::Table;
    if (korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode))
        return FontGroup::Text;
    return FontGroup::None;
}

bool SameFontGroup(int a, int b) { return FontGroupOf(a) != FontGroup::None && FontGroupOf(a) == FontGroupOf(b); }

// The compare font of the theme that sessions of the mode draw with; null for a mode without one.
kortaThemes::Font* CompareFontFor(kortaThemes::Theme& theme, int mode)
{
    switch (FontGroupOf(mode)) {
    case FontGroup::Binary: return &theme.compare_.binaryCompare.font;
    case FontGroup::Table: return &theme.compare_.tableCompare.font;
    case FontGroup::Text: return &theme.compare_.textCompare.font;
    case FontGroup::None: break;
    }
    return nullptr;
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameSettings, MainFrameComponent)
    EVT_MENU(ID_FONT_PLUS, MainFrameSettings::OnFontSize)
    EVT_MENU(ID_FONT_MINUS, MainFrameSettings::OnFontSize)
    EVT_MENU(ID_NOGRP_SHOW_PROGRESS, MainFrameSettings::OnShowProgress)
    EVT_MENU(ID_NOGRP_SAVE_RESULT_IN_UNICODE, MainFrameSettings::OnSaveResultInUnicode)
    EVT_MENU(ID_NOGRP_CREATE_AND_BACKUP_FILES, MainFrameSettings::OnCreateAndBackupFiles)
    EVT_MENU(ID_VIEW_ACTIVE_LINE_WINDOW, MainFrameSettings::OnActiveLineWindow)
    EVT_MENU(ID_OPTIONS_SPECIFY_EXTENSIONS, MainFrameSettings::OnSpecifyExtensions)
    EVT_COMMAND(wxID_ANY, vdxWM_GIT_SHOW_GIT_SETTINGS, MainFrameSettings::OnShowGitSettings)
    EVT_MENU(ID_EDIT_PREFERENCES, MainFrameSettings::OnEditPreferences)
    EVT_MENU(ID_VIEW_MANAGE_THEMES, MainFrameSettings::OnChooseManageThemes)
wxEND_EVENT_TABLE()
// clang-format on

// The display settings as the frame starts: a first commit passes on only what changed since.
MainFrameSettings::MainFrameSettings(VeldaneXFrame& frame)
    : MainFrameComponent(frame), m_committedDisplay(CurrentDisplaySettings())
{
}

MainFrameSettings::stDisplaySettings MainFrameSettings::CurrentDisplaySettings()
{
    const vdConfig* c = vdConfig::Instance();
    return {c->ShowLineNumbers(), c->ScrollMap(), c->ShowTabs(), c->ShowLineTerminators(), c->TabStopValue()};
}

void MainFrameSettings::ComittConfigurationChanges(bool bIsModified, bool bMenuModified)
{
    if (!bIsModified)
        return;
    vdConfig* config = vdConfig::Instance();
    if (bMenuModified) {
        m_frame.Menus().ResetMenuBar();
        m_frame.Menus().WriteStartNotices();
    }
    config->Flush();
    vd::AppServices* app = vd::GetAppServices();
    // Folder rows make their dates as they are painted: painted again, they show the format just written.
    vd::SetFolderDateFormat(config->FolderSetDateTimeFormat());
    m_frame.ForEachSessionFromLast([](vdMDIChildFrame& s) {
        if (korta_util::IsDSModes(s.GetCompareMode()))
            s.Refresh();
    });

    // A display setting the user changed reaches every open session; settings left alone keep what each session
    // chose for itself.
    const stDisplaySettings now = CurrentDisplaySettings();
    const stDisplaySettings was = m_committedDisplay;
    m_committedDisplay = now;
    const bool indicatorChanged = app && app->m_textView.m_bDiffIndicator != config->DifferencesIndicator();
    if (app)
        app->m_textView.m_bDiffIndicator = config->DifferencesIndicator();
    m_frame.ForEachSessionFromLast([&](vdMDIChildFrame& s) {
        vdSessionDetails& d = *s.GetSessionDetails();
        if (now.lineNumbers != was.lineNumbers)
            d.m_bShowLineNumTXT = now.lineNumbers ? 1 : 0;
        if (now.scrollMap != was.scrollMap)
            d.m_bShowScaledMap = !now.scrollMap;
        if (now.tabs != was.tabs)
            d.m_bShowTabs = now.tabs ? 1 : 0;
        if (now.lineTerminators != was.lineTerminators)
            d.m_bShowLT = now.lineTerminators ? 1 : 0;
        const bool tabLengthChanged = now.tabLength != was.tabLength && now.tabLength > 0;
        if (tabLengthChanged)
            d.m_nTabLength = now.tabLength;
        CTextModes* tm = s.GetTextModes();
        if (!tm || !korta_util::IsTSModes(s.GetCompareMode(), 0))
            return;
        if (tabLengthChanged) {
            // Tabs change the width of the text: the panes measure it again.
            vd::OnCompareFontChanged(s);
            return;
        }
        if (indicatorChanged || now.lineNumbers != was.lineNumbers)
            tm->SetColumnWidthForAll();
        tm->UpdateListControls(0);
        tm->UpdateBottomListControls(0);
    });
    if (app)
        app->m_textView.m_bShowAdditionalFrame = config->ShowActiveLineWindow();
    UpdateAdditionalFrames(config->ShowActiveLineWindow());
    UpdateMergeButtons();
    // The frame lays everything out again at its own size.
    const wxSize size = m_frame.GetSize();
    m_frame.SetSize(size + wxSize(1, 1));
    m_frame.SetSize(size);
}

void MainFrameSettings::UpdateAdditionalFrames(bool /*bShow*/)
{
    // The sessions read the application's copy of the setting: laying their lines out again shows or hides the
    // active-line lists.
    m_frame.ForEachSessionFromLast([](vdMDIChildFrame& s) {
        const int mode = s.GetCompareMode();
        CTextModes* tm = s.GetTextModes();
        if (!tm || !s.TextView().m_pTxtALFrm || !HasActiveLineLists(mode))
            return;
        tm->UpdateLinesBlock(0, 0, 1, false);
        // The lists are shown or hidden and their columns measured now, not when the posted layout arrives.
        tm->OnViewShowAdditionalFrames();
        tm->UpdateListControls(0);
    });
}

void MainFrameSettings::ShowTableActiveLines(vdMDIChildFrame& s, bool bShow)
{
    // A table session's bottom grids are its active-line window.
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bShowAdditionalFrame = bShow;
    s.View<vdTableView>().ShowTableBottomGrids();
    if (s.View<vdTableView>().m_pTable1)
        s.View<vdTableView>().m_pTable1->UpdateBottomGrids();
}

void MainFrameSettings::OnActiveLineWindow(wxCommandEvent& event)
{
    vdConfig* config = vdConfig::Instance();
    config->SetShowActiveLineWindow(event.IsChecked());
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (s && korta_util::IsTableMode(s->GetCompareMode())) {
        ShowTableActiveLines(*s, config->ShowActiveLineWindow());
        return;
    }
    if (!s || !s->GetSessionDetails() || !HasActiveLineLists(s->GetCompareMode()))
        return;
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bShowAdditionalFrame = config->ShowActiveLineWindow();
    UpdateAdditionalFrames(config->ShowActiveLineWindow());
    // Painted once the command has returned, with the lists in their new places.
    s->Refresh();
}

void MainFrameSettings::UpdateMergeButtons()
{
    // The sessions read the application's copy of the setting; they only have to show it.
    const bool wanted = vdConfig::Instance()->MergeButtonsOnSplitter();
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bShowSplitButtons = wanted;
    m_frame.ForEachSessionFromLast([wanted](vdMDIChildFrame& s) {
        if (korta_util::IsTSModes(s.GetCompareMode(), 0) && s.GetTextModes())
            s.TextView().SplitButtons().SetSplitButtonIcons(wanted, false);
    });
}

void MainFrameSettings::ApplyFontChangeToOpenSessions(int compareModeIn)
{
    m_frame.ForEachSessionFromLast([compareModeIn](vdMDIChildFrame& s) {
        if (SameFontGroup(compareModeIn, s.GetCompareMode()) && s.GetTextModes())
            vd::OnCompareFontChanged(s);
    });
}

void MainFrameSettings::ApplyNewTheme()
{
    kortaThemes::ThemableControl::ApplyThemes();
    FollowToolkitWorkspaceColour(m_frame.GetNotebook());
    if (m_frame.m_auiManager)
        m_frame.m_auiManager->Update();
    UpdateLAFPreviewColorsAndFonts();
    for (const int mode : {VD_MODE_TEXT, VD_MODE_TABLE, VD_MODE_BINARY_FAST})
        ApplyFontChangeToOpenSessions(mode);
}

void MainFrameSettings::UpdateLAFPreviewColorsAndFonts()
{
    if (LegendAndFiltersNB* legend = m_frame.DockedPanes().LegendIfMade()) {
        legend->SetTextBinLists(false);
        legend->SetTableLists(false);
    }
    if (FilePreviewNB* preview = m_frame.DockedPanes().FilePreviewIfMade())
        preview->UpdateTextFont();
}

bool MainFrameSettings::IncreaseDecreaseFont(int cmd)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !kortaThemes::ThemeLibrary::GetPtr())
        return false;
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    const auto it = library.GetCurrentIterator();
    if (it == library.end())
        return false;
    kortaThemes::Font* font = CompareFontFor(*(*it)->GetTheme(), session->GetCompareMode());
    if (!font)
        return false;
    // A theme that names no font has its text drawn in the panes' own: the step starts from that one.
    if (!*font && korta_util::IsTSModes(session->GetCompareMode(), 0))
        if (const wxFont shown = session->TextView().GetPaneFont(); shown.IsOk()) {
            font->faceName_ = shown.GetFaceName().utf8_string();
            font->fontSize_ = static_cast<std::uint32_t>(shown.GetPointSize());
        }
    if (!*font)
        return false;
    const long size = static_cast<long>(font->fontSize_) + (cmd == ID_FONT_MINUS ? -1 : 1);
    // Sizes stay within what a font can be made in.
    if (size < 1 || size > static_cast<long>(kortaThemes::Font::kMaxFontSize))
        return false;
    font->fontSize_ = static_cast<std::uint32_t>(size);
    if ((*it)->editedTheme_)
        if (kortaThemes::Font* edited = CompareFontFor(*(*it)->editedTheme_, session->GetCompareMode()))
            edited->fontSize_ = font->fontSize_;
    ApplyNewTheme();
    // The size is kept in the theme's file: a built-in theme's beside the built-ins, as an override.
    const wxString folder = (*it)->IsBuiltin() ? VeldaneXApp::GetDefaultThemeDir() : VeldaneXApp::GetCustomThemeDir();
    return kortaThemes::SaveThemeFile(folder, (*it)->name_, (*it)->GetTheme()->Dump()) == kortaThemes::ThemeSaveResult::Saved;
}


void MainFrameSettings::OnFontSize(wxCommandEvent& event) { IncreaseDecreaseFont(event.GetId()); }

void MainFrameSettings::OnShowProgress(wxCommandEvent& event)
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->SetShowProgressCtrl(event.IsChecked() ? 1 : 0);
}

void MainFrameSettings::OnSaveResultInUnicode(wxCommandEvent& event)
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_bSaveResInUnicode = event.IsChecked() ? 1 : 0;
}

void MainFrameSettings::OnCreateAndBackupFiles(wxCommandEvent& event)
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_bBackupCopy = event.IsChecked() ? 1 : 0;
}

