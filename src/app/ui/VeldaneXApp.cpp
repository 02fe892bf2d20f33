// Start-up and shut-down of the application object, and the hand-over between invocations.
#include "app/ui/VeldaneXApp.h"

#include "folders/FolderOpStage.h"

#include <chrono>
#include <mutex>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/uilocale.h>
#include <wx/utils.h>

#include "app/AppLanguages.h"
#include "app/CmdLineOptions.h"
#include "app/DefinitionFiles.h"
#include "app/EarlyFolderStart.h"
#include "app/EarlyTableStart.h"
#include "app/LineBeforeWindows.h"
#include "app/FolderPairReportWriter.h"
#include "app/FolderRowTextMaker.h"
#include "app/StartupSession.h"
#include "app/StartupSettings.h"
#include "app/ui/AppCommands.h"
#include "app/ui/CrashReport.h"
#include "app/ui/LostDisplay.h"
#include "app/ui/ProgramGit.h"
#include "git/GitWrapper.h"
#include "folders/ui/RulesComboWidth.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "config/RunFolder.h"
#include "foundation/paths/NativePath.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/threads/ThreadFailure.h"
#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/threads/MainThreadCalls.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/text/DatesAndLocales.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/MessageEvent.h"
#include "foundation/ui/ResImgLists.h"
#include "foundation/ui/WindowMessageSink.h"
#include "foundation/ui/WindowMessages.h"
#include "net/NetManager.h"
#include "folders/EarlyFolderCompare.h"
#include "session/EarlyTableCompare.h"
#include "session/OpenSession.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// What the program's main read and parsed before the toolkit started, for the application's start to take.
struct ReadBeforeToolkit {
    std::unique_ptr<CFileExtensions> extensions;
    std::unique_ptr<vdLineBeforeWindows> line;
};

ReadBeforeToolkit& BeforeToolkit()
{
    static ReadBeforeToolkit kept;
    return kept;
}

} // namespace

bool VeldaneXApp::s_handedOver = false;
bool VeldaneXApp::s_startFailed = false;
int VeldaneXApp::s_exitStatus = 0;

void VeldaneXApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.SetDesc(GetCmdLineDesc());
    parser.SetSwitchChars("-");
}

bool VeldaneXApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    m_cmdProcessor.ParseToken(parser);
    return true;
}

bool VeldaneXApp::TakeLineBeforeToolkit()
{
    const std::unique_ptr<vdLineBeforeWindows> line = std::move(BeforeToolkit().line);
    if (!line)
        return false;
    // Parsed with the extension list this start took from main.
    m_cmdState = line->state;
    m_cmdState.m_pExtensions = m_extensions.get();
    m_cmdProcessor.TakeParsedLine(line->processor);
    return true;
}

void VeldaneXApp::SettleEnvironment()
{
    // The windows draw without OpenGL, yet the toolkit probes for it when it opens the display, which loads the
    // GL driver and takes a good part of start-up. A choice made in the environment is kept; the programs started
    // later do not inherit ours.
    vd::SetForThisProcessOnly("GDK_GL", "disable");
}

bool VeldaneXApp::Initialize(int& argc, wxChar** argv)
{
    // A main that starts no thread of its own before the toolkit may leave this to here: nothing else runs yet.
    SettleEnvironment();
    return wxApp::Initialize(argc, argv);
}

void VeldaneXApp::OnFatalException() { GenerateReport(wxDebugReport::Context_Exception); }

void VeldaneXApp::OnUnhandledException() { vd::ReportUnhandledException(); }

wxLayoutDirection VeldaneXApp::GetLayoutDirection() const
{
    // Every window asks; the toolkit looks the answer up in its language table, which a start that looked up no
    // language would build for this alone.
    if (korta_util::IsCLocaleName(wxUILocale::GetCurrent().GetName()))
        return wxLayout_LeftToRight;
    return wxApp::GetLayoutDirection();
}

bool VeldaneXApp::OnInit()
{
    if (Start())
        return true;
    // The toolkit runs no exit hook after a failed start, yet this object goes: a started program ending from here
    // on is told to nobody, as after an exit.
    vd::StopMainThreadCalls();
    return false;
}

bool VeldaneXApp::Start()
{
    SetAppName("Veldane");
    vd::TellWhenTheDisplayIsLost();
    // A name that is not UTF-8 is still the user's file: it opens as the bytes it has.
    korta_util::UseBytewiseFileNames();
    // The toolkit's debugging notes (focus moves, keys it cannot show) are not the user's: standard error carries
    // errors and what was asked for. A debug flag on the command line lets them through again.
    wxLog::SetLogLevel(wxLOG_Info);
    // A crash then ends with the report of what happened rather than without a word.
    PrepareCrashReport();
    wxHandleFatalExceptions(true);
    ReadSettingsOnce();
    // The store only keeps what reading its files passed by; the user is told here, where a window may show it.
    for (const wxString& problem : vdConfig::Instance()->ReadProblems())
        wxLogError("%s", problem);
    m_cmdState.m_AddressBarFileNotExist = vdConfig::Instance()->AddressBarFileNotExist();
    // A damaged list is only kept aside and replaced below, where its notice is told: a start that ends before
    // (a hand-over, help or a bad argument) leaves it to the next one.
    m_extensions = BeforeToolkit().extensions ? std::move(BeforeToolkit().extensions) : ReadUserFileExtensions();
    m_cmdState.m_pExtensions = m_extensions.get();
    InstallFolderRowTextMaker(m_extensions.get());
    InstallFolderPairReportWriter();
    // A start that ends here takes no compare: the one main began stops now, not after the toolkit's cleanup. The
    // toolkit's start only parses the line, which main has parsed already when it could.
    if (!TakeLineBeforeToolkit() && !wxApp::OnInit()) {
        vd::DiscardEarlyTableCompare();
        vd::DiscardEarlyFolderCompare();
        return false;
    }
    if (m_cmdState.m_iCmdDebugFlag != 0)
        wxLog::SetLogLevel(wxLOG_Max);
    // The output list converts no positions while the main window closes, and the walk would not know.
    m_cursorWalk = std::make_unique<vd::PointerCursorWalk>([] { return VeldaneXFrame::IsVDxClosed(); });
    // A line handed to the running instance is compared there.
    if (!ProcessMultipleInstances(GetIPCServiceName(wxGetUserId()))) {
        vd::DiscardEarlyTableCompare();
        vd::DiscardEarlyFolderCompare();
        return false;
    }
    // The files of a table command line, or the folders of a folder one, load and compare while the windows
    // below are built. The program's main may have begun the table compare already.
    if (!vd::IsEarlyTableCompareOffered())
        StartEarlyTableCompare(m_cmdProcessor, *vdConfig::Instance());
    // The program's main may have begun the folder compare already.
    if (!vd::IsEarlyFolderCompareOffered())
        StartEarlyFolderCompare(m_cmdProcessor, *vdConfig::Instance());
    // The key-mapping and menu files are read and parsed meanwhile; the check below takes them.
    m_definitionFiles.Begin();
    // Only once this process keeps its line (a hand-over needs neither a font nor the program's path), and after
    // the toolkit's start, which switches the locale back and forth and sets variables the font set-up reads;
    // nothing changes the environment from here on.
    m_fontSetup.Begin();
    m_programLookup.emplace();
    wxString problem;
    const wxString runtime = GetPrivateRuntimeFolder(problem);
    m_instanceMark = std::make_unique<RunningInstanceMark>(runtime.empty() ? wxString() : runtime + "/instances.lock");
    bool appInit = true;
    ClearTempFiles(wxFileName::GetTempDir(), m_instanceMark->WasAlone(), appInit);
    // Runs that were killed could not remove their folders; their marks tell which ones are free to go. Removing
    // them waits on the disk, beside the rest of the start.
    m_runFolderSweep = std::make_unique<vdconfig::AbandonedRunFolderSweep>(wxFileName::GetTempDir());
    // Folder copies that a killed run left half-written beside their targets go before anything reads those folders.
    vd::folderop::SweepAfterKilledRuns();
    if (!CheckForPrerequisites()) {
        vd::DiscardEarlyTableCompare();
        vd::DiscardEarlyFolderCompare();
        // No exit hook runs after a failed start: a request still waiting is refused here, so its sender starts.
        m_bMainClosed = true;
        m_handOvers.Shut();
        m_server.reset();
        s_startFailed = true;
        return false;
    }
    // In the user folder, and before the first font is measured: the toolkit then reads its style sheet once, in
    // the theme's lightness. Reading it measures no font, so it goes beside the font library's set-up.
    InitThemes();
    // The icon theme loads beside the font set-up's end and the scale's measure.
    MakeIconThemeForLoadAhead();
    m_iconTheme.Begin();
    // The first font is measured below, and the locale changes after that.
    m_fontSetup.Finish();
    DetectScaleFactor();
    // The menus' and the main tool bar's pictures decode beside the rest of the start-up.
    const unsigned scale = korta_util::GetScale();
    wxResImgLists::PrefetchCommandLists(
        {ScaleFactorToSizeType(scale), MainFrameMenus::ToolbarImageSize(vdConfig::Instance()->ToolbarMode(), scale)},
        {imagesNormal, imagesDisabled});
    // The icon theme is the window thread's again before the locale changes (the load parses the theme's index
    // files with the C library) and before anything below may show a dialog, which looks icons up.
    m_iconTheme.Finish();
    // Before any window or menu takes its texts.
    LanguageInit(m_locale, m_languages, vdConfig::Instance()->SharePath(false),
                 [] { return wxLocale::GetLanguageCanonicalName(wxLocale::GetSystemLanguage()); });
    // On a first run the user folder is made only now, after the list was read: store the built-ins there.
    if (!wxFileName::FileExists(m_extensions->FilePath()))
        m_extensions->WriteExtensions();
    // Remote files are fetched into the run's own folder, which goes with the run.
    korta::NetManager::ClassInit(vdConfig::Instance()->TempPath(false));
    m_remoteAccounts = std::make_unique<CRemoteFolderAccounts>(*vdConfig::Instance());
    m_remoteAccounts->LoadFTPAccountsList();
    m_remoteService = std::make_unique<vd::RemoteService>();
    // Message boxes and the status bar draw from these lists.
    vdBmpProvider::Init(korta_util::GetScale());
    vdInitNativeProvider();
    // The checks below may have to ask the user or tell of a failure.
    vd::InstallPrompt(&m_prompt);
    // After the language: the key-mapping file and the built-in rule sets take the translated texts.
    std::optional<CommandsFileContents> checkedCommands(std::in_place);
    m_checkedMenus.emplace();
    m_startNotices =
        CheckDefinitionFiles(*vdConfig::Instance(), m_definitionFiles.Take(), &*checkedCommands, &*m_checkedMenus);
    // Only a kept file was parsed: any other is read anew by the loader.
    if (!checkedCommands->read)
        checkedCommands.reset();
    if (!m_checkedMenus->doc)
        m_checkedMenus.reset();
    // The frame's first command maps are made meanwhile, in the key scheme the frame settles on (the first one
    // when none is set).
    const int keyMapMode = vdConfig::Instance()->KeyMapMode();
    m_commandTables.Begin(std::move(checkedCommands), korta_util::GetCommandsXmlPath(),
                          keyMapMode == -1 ? 0 : keyMapMode);
    if (const wxString repaired = m_extensions->RepairDamagedFile(); !repaired.empty())
        m_startNotices.push_back(repaired);
    if (const wxString kept = ReadDefaultRules(m_sDefaultRulesFileName, m_lstDefaultRules); !kept.empty())
        m_startNotices.push_back(kept);
    // Each sync session starts from a copy of the program's list and hands its edited sets back.
    InstallProgramRuleSets(m_sDefaultRulesFileName, m_lstDefaultRules);
    Bind(wxEVT_KEY_DOWN, &VeldaneXApp::OnKeyDown, this);
    Bind(wxEVT_MENU, &VeldaneXApp::OnNewMode, this);
    Bind(wxEVT_MENU, &VeldaneXApp::OnPreferences, this, ID_EDIT_PREFERENCES);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_GIT_DELAYED_INIT),
         [this](wxCommandEvent& e) { HandleGitDelayedInit(m_main, e); });
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, ID_EDIT_PREFERENCES);
    for (const wxEventType type : {vdxEVT_UPDATE_STATUS_BAR_1, vdxEVT_UPDATE_STATUS_BAR_2, vdxEVT_UPDATE_STATUS_BAR_3})
        Bind(wxEventTypeTag<wxCommandEvent>(type), &VeldaneXApp::VDX_OnUpdateStatusBar);
    // The folder the program was started from: the first folder the file dialogs and Git sessions offer.
    m_services->m_szAppDir = (wxGetCwd() + "/").ToStdWstring();
    vd::InitGlobalSettings(*vdConfig::Instance(), *m_services);
    vd::InitViewSettings(*vdConfig::Instance(), *m_services);
    vd::InstallAppServices(m_services.get());
    VeldaneXFrame::SetSessionMaker(&MainFrameSessionNotebook::MakeSessionPage);
    vd::InstallMessageSink(&vd::TheWindowMessageSink());
    m_main = VeldaneXFrame::GetInstance();
    m_handOvers.Open();
    // The frame's menus and tool bars have their pictures: the strips they were cut from (some 2 MB) go before the
    // session's windows are made, not when the loop first turns after its first paint.
    wxResImgLists::EndPictureBurst();
    m_main->SetFileExtensions(m_extensions.get());
    m_main->GitPanes().SetCommandLineProcessor(&m_cmdProcessor);
    // After the path history (the frame's) and before the start-up sessions: their Git state reads the options.
    m_main->GitPanes().SetGitWithWindows(!m_cmdState.m_bDoNotShowApp);
    ProgramGit().m_sProgramPath = ProgramToolPath();
    ProgramGit().LoadGitOptions(!m_cmdState.m_bDoNotShowApp);
    m_services->m_bHasMainWindow = true;
    const bool opened = InitStartupSession(m_cmdProcessor, *m_main, true);
    // The status bar fills itself for the session on top once the loop runs.
    korta_util::PostMessage(m_main, vdxWM_UPDATE_STATUS_BAR, static_cast<unsigned long long>(-1), 0);
    bool started = false;
    if (opened) {
        // Saved sessions opened by name leave the mode of later new sessions as it was.
        if (m_cmdProcessor.m_nCompareMode > VD_MODE_NONE)
            m_nLastOpenedSession = m_cmdProcessor.m_nCompareMode;
        started = StartStartupSession(m_main);
    }
    // No table compare will ask for the early one, which would hold its tables until the end.
    const vdOpenSession* active = started ? m_main->GetActiveSession() : nullptr;
    if (!active || active->GetCompareMode() != VD_MODE_TABLE)
        vd::DiscardEarlyTableCompare();
    // A folder session's compare has asked for it by now, or none will.
    vd::DiscardEarlyFolderCompare();
    StoreCommandLineDefaults(m_cmdState);
    if (!m_cmdState.m_bDoNotShowApp)
        m_main->Show();
    if (m_cmdProcessor.m_cmdLineOptions.forceFocus || (m_cmdProcessor.m_cmdLineOptions.iAuxFlags_ & 1))
        BringToFront();
    m_main->SetAppStarted();
    // Git found where the integration was never set up: the question comes once the window shows. The delayed
    // start follows it either way, so the start-up sessions take their Git state after the answer.
    if (ProgramGit().m_bGitFirstDetect && !m_cmdState.m_bDoNotShowApp)
        korta_util::PostMessage(m_main, vdxWM_GIT_FIRSTRUN, 0, 0);
    // The rest waits until the main window shows: the event reaches the application through the frame.
    korta_util::PostMessage(GetTopWindow(), vdxEVT_GIT_DELAYED_INIT, 0, 0);
    return true;
}

void VeldaneXApp::ReadSettingsOnce()
{
    static std::once_flag read;
    std::call_once(read, [] {
        vdConfig::SetupPaths(wxString(), wxString());
        vdConfig::Instance()->SetShareFTPAccounts(false);
    });
}

void VeldaneXApp::BeginBeforeToolkit(const std::vector<wxString>& args)
{
    // Before the compares' threads start.
    SettleEnvironment();
    // The settings' paths convert as every later name does.
    korta_util::UseBytewiseFileNames();
    ReadSettingsOnce();
    // The list decides what a listed file opens as: the line is parsed as the application would, and only here.
    ReadBeforeToolkit& kept = BeforeToolkit();
    kept.extensions = ReadUserFileExtensions();
    if (!args.empty()) {
        // Parsed once for the early compares and the application: the parse reads every input to tell text from
        // binary.
        const std::vector<wxString> line(args.begin() + 1, args.end());
        kept.line = BeginComparesBeforeWindows(line, *vdConfig::Instance(), kept.extensions.get());
    }
    // Anything said before the application existed went to standard error; its own log target takes over.
    delete wxLog::SetActiveTarget(nullptr);
}

bool VeldaneXApp::CheckForPrerequisites()
{
    if (korta_util::IsExistsVdxUserDirectory() || korta_util::CreateVdxUserDirectory())
        return true;
    korta_util::VDxMessageBox("Could not create Directory", "VDX FATAL ERROR", wxOK);
    return false;
}

bool VeldaneXApp::GetRunProfileData(wxString* psProfileName) const
{
    if (psProfileName && m_cmdState.m_bRunProfile)
        *psProfileName = m_cmdState.m_sProfileName;
    return m_cmdState.m_bRunProfile;
}

void VeldaneXApp::GetDefaultRulesWidth(wxComboBox* pCombobox) const
{
    ::GetDefaultRulesWidth(pCombobox, m_lstDefaultRules);
}

bool VeldaneXApp::StartStartupSession(VeldaneXFrame* main)
{
    return StartSessionCompare(main ? main->GetActiveSession() : nullptr);
}

bool VeldaneXApp::StartSessionCompare(vdOpenSession* session)
{
    if (!session)
        return false;
    vdConfig* config = vdConfig::Instance();
    const bool manual = korta_util::IsDSModes(session->GetCompareMode()) ? config->ManualFolderCompare()
                                                                          : config->ManualFileCompare();
    if (!manual)
        session->OnRefresh();
    return !manual;
}

void VeldaneXApp::OnCloseMainWindow(bool exitNow)
{
    if (m_main && !m_main->IsMaximized() && !m_main->IsIconized())
        vdConfig::Instance()->SetwinRc(m_main->GetScreenRect());
    vdConfig::Instance()->Flush();
    if (m_main)
        m_main->Hide();
    m_main = nullptr;
    m_bMainClosed = true;
    m_handOvers.Shut();
    m_services->m_bHasMainWindow = false;
    if (exitNow) {
        // No window draws from the provider's lists any more.
        vdBmpProvider::DeInit();
        ExitMainLoop();
    }
}

bool VeldaneXApp::ProcessMultipleInstances(const wxString& sServiceName)
{
    if (sServiceName.empty())
        return true; // no private place for a channel: run on our own
    // An output file is written by this process; it neither hands over nor takes the channel.
    if (m_cmdState.m_RunCmdLineOpSilentlyAndQuit)
        return true;
    m_server =
        std::make_unique<InstanceChannelServer>([this](const InstanceRequest& r) { return OnChannelRequest(r); });
    if (m_cmdState.m_bForceMultipleInstancesGit) {
        // A run git starts ends with its one session: it leaves the channel to the instance that listens already,
        // which would lose it for good when this run ends and removes the name.
        if (!m_server->Create(sServiceName, InstanceChannelServer::LiveName::Keep))
            m_server.reset();
        return true;
    }
    if (vdConfig::Instance()->AllowMultipleInstance()) {
        // Several instances allowed: this one becomes the one later invocations reach.
        m_server->Create(sServiceName, InstanceChannelServer::LiveName::TakeOver);
        return true;
    }
    const auto& o = m_cmdProcessor.m_cmdLineOptions;
    std::vector<wxString> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    const InstanceRequest request = BuildInstanceRequest(args, o.bIsUnknown, wxGetCwd());
    // A start racing this one may bind the free name between this one's failed send and its own bind: that one
    // is then the running instance, and the request goes to it.
    constexpr int kClaimAttempts = 3;
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        if (SendToRunningInstance(sServiceName, request)) {
            s_handedOver = true;
            m_server.reset();
            return false;
        }
        if (m_server->Create(sServiceName, InstanceChannelServer::LiveName::Keep))
            return true;
    }
    // Still listening yet refusing every request: an instance on its way out, whose name this one takes.
    m_server->Create(sServiceName, InstanceChannelServer::LiveName::TakeOver);
    return true;
}

bool VeldaneXApp::OnChannelRequest(const InstanceRequest& request)
{
    // A request that comes before the main frame is made waits for it; a program that is closing (or whose start
    // failed) would open the files only to close them unseen: the sender opens them itself.
    return AwaitHandedOverWork([this](std::function<void()> work) { m_handOvers.Give(std::move(work)); },
                               [this, request] { return TakeChannelRequest(request); },
                               [this] { return m_bMainClosed.load(); }, std::chrono::seconds(kIPCTimeoutSeconds));
}

bool VeldaneXApp::TakeChannelRequest(const InstanceRequest& request)
{
    if (m_bMainClosed || !m_main || VeldaneXFrame::IsVDxClosed())
        return false;
    if (request.sKind == kIPCAddSession) {
        // Asked like a menu command, so that a hidden frame still shows with the session.
        if (m_main->GetSessionsCount() < kMaxHandedOverSessions) {
            wxCommandEvent command = MainFrameSessionNotebook::OpenSessionCommand(m_nLastOpenedSession, 0);
            ProcessEvent(command);
        }
        return true;
    }
    HandleInstanceRequest(request, m_cmdProcessor, *m_main, m_nLastOpenedSession);
    if (m_cmdProcessor.m_cmdLineOptions.forceFocus)
        BringToFront();
    return true;
}

void VeldaneXApp::OnNewMode(wxCommandEvent& event)
{
    if (!MainFrameSessionNotebook::IsSessionCommand(event.GetId())) {
        event.Skip();
        return;
    }
    if (!ForwardSessionCommand(m_main, event) && !m_bMainClosed)
        QueueEvent(event.Clone());
}

void VeldaneXApp::OnPreferences(wxCommandEvent& event)
{
    if (!ForwardPreferences(m_main) && !m_bMainClosed)
        QueueEvent(event.Clone());
}

void VeldaneXApp::BringToFront()
{
    if (!m_main)
        return;
    // Toggling stay-on-top raises the frame where a plain Raise is refused by the window manager.
    const long style = m_main->GetWindowStyleFlag();
    m_main->SetWindowStyleFlag(style | wxSTAY_ON_TOP);
    m_main->SetWindowStyleFlag(style);
    m_main->Raise();
}

int VeldaneXApp::OnExit()
{
    // No request may reach the application while it goes away: one being waited for is refused at once, so that
    // its sender opens it and the listener's thread is joined without delay.
    m_bMainClosed = true;
    m_handOvers.Shut();
    m_server.reset();
    if (m_remoteAccounts)
        m_remoteAccounts->SaveFTPAccountsList();
    UninstallProgramRuleSets();
    vdConfig* config = vdConfig::Instance();
    if (wxString failure; !SaveDefaultRules(m_sDefaultRulesFileName, m_lstDefaultRules, &failure))
        config->NoteOwnFileFailure(failure);
    // Every file of the exit is saved: what failed of them is told in one message, shown before the program goes.
    config->HoldFailureTells(false);
    config->TellWriteFailure();
    wxLog::FlushActive();
    CVD_RulesList::ClearRulesList(m_lstDefaultRules, nullptr, 0, nullptr);
    // A start-up compare no session took goes with the program.
    vd::DiscardEarlyTableCompare();
    vd::DiscardEarlyFolderCompare();
    // Workers still waiting for an answer from a window get none now; they must not wait for ever.
    vd::CancelOutstandingSends(true);
    // A started program ending from here on is told to nobody: the queue its end would take goes with this object.
    vd::StopMainThreadCalls();
    // Its workers stop before the transfer library they use is closed.
    m_remoteService.reset();
    m_cursorWalk.reset();
    // After the early compares are joined and waiting workers let go; once closed the transfer library is not set
    // up again. A request already under way when it is released is not waited for (nothing counts them). The remote
    // library's own folder goes here, whichever way the program was closed.
    korta::NetManager::ClassCleanup();
    vd::InstallMessageSink(nullptr);
    vd::InstallPrompt(nullptr);
    m_services->m_bHasMainWindow = false;
    // Every session has taken its own files by now; what is left was queued for none of them.
    VDDeleteAllFilesToDelete(*m_services, -1);
    vd::InstallAppServices(nullptr);
    m_main = nullptr;
    kortaThemes::ThemeLibrary::Done();
    vdBmpProvider::DeInit();
    // A sweep of killed runs' folders still under way ends before the program does.
    m_runFolderSweep.reset();
    // Only this instance's own temporary folder goes; other instances' files stay for them.
    vdconfig::RemovePrivateRunFolder(vdConfig::Instance()->TempPath(false));
    m_instanceMark.reset();
    return wxApp::OnExit();
}

void VeldaneXApp::AddFTPAccontToList(const wxString& sFTPPath, const wxString& sFTPAccountId)
{
    auto* app = dynamic_cast<VeldaneXApp*>(wxApp::GetInstance());
    if (app && app->m_remoteAccounts)
        app->m_remoteAccounts->AddFTPAccontToList(sFTPPath, sFTPAccountId);
}
