// The application object: start-up, the command line, the single-instance channel, the main frame's owner.
#pragma once

#include <wx/app.h>
#include <wx/intl.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/ui/ProgramGit.h"
#include "app/ui/RemoteService.h"
#include "app/CmdLineAppState.h"
#include "app/CmdLineProcessor.h"
#include "app/DefaultRules.h"
#include "app/DefinitionFiles.h"
#include "app/StartCommandTables.h"
#include "app/FileExtensions.h"
#include "app/InstanceChannel.h"
#include "app/RemoteFolderAccounts.h"
#include "app/SessionOpener.h"
#include "app/TempFileSweep.h"
#include "commands/CommandsFileReader.h"
#include "commands/MenuDefinition.h"
#include "config/RunFolder.h"
#include "app/ui/StatusBarProgress.h"
#include "foundation/services/MessageBoxButtons.h"
#include "app/SiblingHandOff.h"
#include "app/ui/FontSetupAhead.h"
#include "app/ui/StartThread.h"
#include "themes/ui/IconThemeAhead.h"
#include "foundation/ui/ApplicationCalls.h"
#include "foundation/ui/PointerCursorWalk.h"
#include "app/ui/ProductPrompt.h"

class VeldaneXFrame;
class wxComboBox;

class VeldaneXApp : public wxApp {
public:
    // Settles the environment first, for the mains that did not (SettleEnvironment).
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    // Left to right in the C locale without the toolkit's language table; the toolkit's answer otherwise.
    wxLayoutDirection GetLayoutDirection() const override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    // The line the program's main parsed taken as this start's, in place of the toolkit's parse; false when main
    // parsed none (a start without main, a line that did not parse there, names that are not bytewise).
    bool TakeLineBeforeToolkit();
    // A crash: the report of the toolkit's debug-report facility, kept when the user agrees.
    void OnFatalException() override;
    // An exception that ended a thread, or the main loop: its type and message to the error stream, which the
    // toolkit's own notice does not name.
    void OnUnhandledException() override;

    // The main frame, null while it does not exist.
    VeldaneXFrame* GetMainWindow() const { return m_main; }
    vd::AppServices& Services() { return *m_services; }

    // The product message box: shown while bit 0 of the saved value is set, else the stored answer (the value
    // shifted right by one) is returned at once; the answer and the do-not-show-again choice are saved back.
    // Returns Yes 2, OK 4, No 8, Cancel 16, Yes to All 12, No to All 13, Abort 14.
    static int VDxMessageBoxEx(const wchar_t* text, unsigned uiMessageID, unsigned& uiSavedValue, unsigned uiMessageType,
                               unsigned uiIconType, const wchar_t* ptcszPartToReplace, const wchar_t* ptszValueToInsert,
                               int bAbortBtn, const std::vector<stMessageBoxBtnData>* pvBtnData,
                               const wchar_t* uiAuxCheckStringId, bool* pbAuxChecked);

    // Creates the theme folders of the configuration, starts the theme library with the built-in themes,
    // the user's overrides and custom themes, and makes the configured theme current ("Midnight" when it
    // names none). Returns the messages about skipped theme files.
    static std::vector<wxString> InitThemes();
    // The folders of the user's theme files: saved edits of built-in themes, and the user's own themes.
    static wxString GetDefaultThemeDir();
    static wxString GetCustomThemeDir();

    // Runs the compare of the main frame's active session, unless the settings ask for manual compares of
    // that kind of session; true when it was asked to compare.
    static bool StartStartupSession(VeldaneXFrame* main);
    // The same for one session.
    static bool StartSessionCompare(vdOpenSession* session);

    // The current language's resource folder; empty when there is none.
    wxString GetLocaleResourcePath();
    // The sibling file finder gets the active pane's file, the secure-delete product an empty list to act on; a
    // sibling that is not installed shows its notice instead (AppSiblingProducts.cpp).
    void OpenPFX(int iFindFiles);
    void OpenMGX(int iMGXOpenMode);
    stSiblingProducts m_siblings;

    // The main frame has stored what it keeps and is going; with exitNow the main loop ends as well.
    void OnCloseMainWindow(bool exitNow);

    // True when this run handed its request to a running instance and ended without windows.
    static bool HandedOver() { return s_handedOver; }
    // The settings' folders set up and the settings read, once: by the program's main before the toolkit starts,
    // or by the start of the application.
    static void ReadSettingsOnce();
    // The variables the program sets in its own environment, before any thread starts: the environment is never
    // changed once one runs. BeginBeforeToolkit calls it first, and Initialize for a start that did not call
    // that; once set, a call changes nothing.
    static void SettleEnvironment();
    // What the program's main does before it starts the toolkit, from the program's arguments (its name first):
    // the settings and the extension list read, the line parsed, and a folder or table command line's compare
    // begun, to run beside the toolkit's start; the application's start takes the list and the parsed line. The
    // caller discards the compares (DiscardEarlyFolderCompare, DiscardEarlyTableCompare) once the toolkit's run
    // has ended, however it ended.
    static void BeginBeforeToolkit(const std::vector<wxString>& args);

    // The per-user folder holds every setting: it is made when missing. False, after telling the user, when it
    // cannot be made; start-up then ends with exit status 1.
    static bool CheckForPrerequisites();
    // True when start-up ended because the program cannot run here.
    static bool StartFailed() { return s_startFailed; }
    // The exit status an outside program that started this run is to see (0 unless its session said otherwise).
    static int ExitStatus() { return s_exitStatus; }
    static void SetExitStatus(int iStatus) { s_exitStatus = iStatus; }

    // Whether the command line asked to run saved sessions by name (-prf), with the name when asked for.
    bool GetRunProfileData(wxString* psProfileName) const;

    // Escape closes the program when the command line asked for it (-esc) and the main frame exists; the
    // key is passed on either way. Key presses no window took reach the application object last.
    static void CloseOnEscape(wxKeyEvent& event, bool bCheckEscape);

    // Puts a text into field iPaneNum of the main frame's status bar from any thread; iFrameNum (1 to 3) only
    // chooses the event type. Nothing without the application, the main frame, or for a field below 0.
    static void SendScanFolderUpdateMessageToStatusBar(int iPaneNum, int iFrameNum, const wxString& wsText);
    // Handler of the three status-bar event types: sets the field on the main thread and frees the record.
    static void VDX_OnUpdateStatusBar(wxCommandEvent& event);

    // Posts a copy of the text to the main frame's output list, which writes the kinds it shows (Git command
    // output 8, Git results 10); nothing without the main frame or a text. Returns 1.
    static int UseOutputWnd(unsigned int uiOperationType, const wchar_t* pctszMessage);
    // Asks the main frame to refresh its active session, by the refresh command queued to it; nothing without
    // the application object or the main frame.
    static void SendRefreshMessage();
    // Remembers the account a remote address was chosen with, for the fetch that follows; nothing without the
    // application object.
    static void AddFTPAccontToList(const wxString& sFTPPath, const wxString& sFTPAccountId);
    // An error message box with the product's name as its caption; the box's answer.
    static int ErrorMsg(const wxString& text);

    // Sizes a combo box of the default sync rule sets' names to the widest of them.
    void GetDefaultRulesWidth(wxComboBox* pCombobox) const;

    // Decides whether this process goes on (true) or handed its request to the running instance (false).
    bool ProcessMultipleInstances(const wxString& sServiceName);

    CCmdLineProcessor m_cmdProcessor{&m_cmdState};
    int m_nLastOpenedSession = 3;

    // What the start-up checks found wrong with the user's files, handed over once to the main frame's output.
    std::vector<wxString> TakeStartNotices() { return std::move(m_startNotices); }
    // The command maps made beside the start of the commands file the start-up check left, when they were made
    // of path in keyMapMode; handed over once, to the first load, which waits for them.
    std::optional<CommandTables> TakeCommandTables(const wxString& path, int keyMapMode)
    {
        return m_commandTables.Take(path, keyMapMode);
    }
    // The menu file as the start-up check parsed it, when it was kept; handed over once, to the first menu bar.
    std::optional<ParsedMenuFile> TakeCheckedMenus()
    {
        std::optional<ParsedMenuFile> checked = std::move(m_checkedMenus);
        m_checkedMenus.reset();
        return checked;
    }

private:
    // What OnInit does; false when the start ends there.
    bool Start();
    std::vector<wxString> m_startNotices;
    std::optional<ParsedMenuFile> m_checkedMenus;
    // The two files read beside the start, for the check to take.
    DefinitionFilesAhead m_definitionFiles;
    // The frame's first command maps, made once the check is done.
    StartCommandTables m_commandTables;
    // A request from another invocation, on the channel's thread: handled on the main thread, waited for.
    bool OnChannelRequest(const InstanceRequest& request);
    // On the main thread, once the frame is made: whether the request was taken.
    bool TakeChannelRequest(const InstanceRequest& request);
    void BringToFront();
    void OnKeyDown(wxKeyEvent& event);
    // New- and define-session commands no window took: run by the main frame, kept until it exists.
    void OnNewMode(wxCommandEvent& event);
    // The options dialog asked for where no window took it: opened by the main frame, kept until it exists.
    void OnPreferences(wxCommandEvent& event);
    // Measures a 10-point monospace character once at start-up and sets the scale record from its height.
    void DetectScaleFactor();

    StartThread m_fontSetup{"font-setup", &SetUpFontLibrary};
    // Joined before anything on the window thread may look an icon up.
    StartThread m_iconTheme{"icon-theme", &LoadIconThemeAhead};
    // The program's own path on the search path, for Git's tool entries and the installed products: begun once
    // the line stays here.
    std::optional<ProgramLookup> m_programLookup;

    vdCmdLineAppState m_cmdState;
    // The program-wide file-extension list; read before the command line is parsed.
    std::unique_ptr<CFileExtensions> m_extensions;
    std::unique_ptr<vd::AppServices> m_services = std::make_unique<MainFrameServices>();
    vd::ProductPrompt m_prompt;
    VeldaneXFrame* m_main = nullptr;
    // Set once the main frame is gone for good: commands kept for it are then dropped.
    std::atomic<bool> m_bMainClosed = false; // also read by the instance channel's thread
    // Requests that come before the main frame wait here for it, not on the event loop; once it is there they go
    // through the workers' one gate into the window thread (a request dropped at the exit is refused by its waiter).
    HandOverGate m_handOvers{[](std::function<void()> work) { vd::CallOnApplication(std::move(work)); }};
    std::unique_ptr<InstanceChannelServer> m_server;
    // Tells later instances that this one runs, so that their start-up sweep spares its files.
    std::unique_ptr<RunningInstanceMark> m_instanceMark;
    // The folders killed runs left behind, removed beside the start.
    std::unique_ptr<vdconfig::AbandonedRunFolderSweep> m_runFolderSweep;
    // The folder sync rule sets every sync session starts from: read at start-up, saved at exit.
    wxString m_sDefaultRulesFileName;
    vSyncRules m_lstDefaultRules;
    // The user-interface language and the installed translations.
    wxLocale m_locale;
    std::map<int, wxString> m_languages;
    // The remote folders opened so far with their accounts: read at start-up, stored at exit.
    std::unique_ptr<CRemoteFolderAccounts> m_remoteAccounts;
    std::unique_ptr<vd::RemoteService> m_remoteService;
    // The cursor under the pointer is found without a round trip to the display for every parent window.
    std::unique_ptr<vd::PointerCursorWalk> m_cursorWalk;
    static bool s_handedOver;
    static bool s_startFailed;
    static int s_exitStatus;
};

wxDECLARE_APP(VeldaneXApp);
