// bench-remote-windows PORT FOLDER ENTRIES TRANSFERS_FOLDER TRANSFERS: the remote browser and the transfer queue as
// the program shows them (themed controls from the program's factory), against a loopback FTP server. The
// browser connects, then FOLDER is entered in its folder box: from then until its ENTRIES rows are in the remote
// list and painted. Then TRANSFERS downloads of the files f000.bin... in TRANSFERS_FOLDER through the manager,
// each a row of the queue shown in a window: the wall time until every transfer is done, the CPU time the
// window thread spent meanwhile and the share of the wall time it was idle. The login comes from BENCH_USER and
// BENCH_PASSWORD. Prints "browser_list SECONDS ROWS" and "transfers SECONDS CPU_SECONDS IDLE_PERCENT"; exit 1
// when a step did not end, 2 for bad arguments.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/accounts/Account.h"
#include "net/accounts/AccountList.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetManagerEventBinding.h"
#include "net/ui/NetQueueControl.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/ThemedControlsObjectFactory.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double Since(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class BenchRemoteWindows : public wxApp {
public:
    bool OnInit() override
    {
        if (argc != 6) {
            std::fprintf(stderr, "usage: bench-remote-windows PORT FOLDER ENTRIES TRANSFERS_FOLDER TRANSFERS\n");
            std::exit(2);
        }
        port_ = argv[1];
        folder_ = argv[2];
        entries_ = std::atol(argv[3].utf8_str());
        transferFolder_ = argv[4];
        transfers_ = std::atoi(argv[5].utf8_str());
        // The workers' answers reach the windows through the window loop, as in the program.
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        korta::NetManager::ClassInit(wxString());
        if (!korta::NetManager::TransferReady()) {
            std::fprintf(stderr, "bench-remote-windows: %s\n", korta::NetManager::TransferProblem().utf8_str().data());
            std::exit(2);
        }
        // The program's default theme, as its windows are drawn in it.
        kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(kortaThemes::ThemeLibrary::MIDNIGHT);

        local_ = std::filesystem::temp_directory_path() / ("bench-remote-windows-" + std::to_string(::getpid()));
        std::filesystem::create_directories(local_);
        host_.Bind(wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_PROTOCOL_EVENT), [](wxCommandEvent& event) {
            delete event.GetClientObject();
            event.SetClientObject(nullptr);
        });
        korta::NET_MANAGER_PARAMS params;
        params.accountsStoreDescriptor = wxString("file://") + (local_ / "accounts.ini").string();
        params.eventHandler = &host_;
        // The host hears of opened files only; the windows' own answers go to them.
        params.idList = {korta::kortaID_NET_PROTOCOL_FILE_OPEN};
        params.flags = korta::kNetNoQueueDialog;
        manager_ = std::make_unique<korta::NetManager>(params);
        korta::BindNetManagerEvents(*manager_);
        namespace k = korta::keys;
        korta::AccountList list;
        list.Insert(korta::AccountData{{k::kAccountId, kAccount},
                                       {k::kAccountName, "Loopback"},
                                       {k::kAccountType, "AccountTypeFTP"},
                                       {k::kProtocol, "FTP"},
                                       {k::kServerAddress, "127.0.0.1"},
                                       {k::kPort, port_},
                                       {k::kUserName, wxString::FromUTF8(Env("BENCH_USER"))},
                                       {k::kPassword, wxString::FromUTF8(Env("BENCH_PASSWORD"))},
                                       {k::kNoPassword, "false"},
                                       // As the account manager makes a new account: no SIZE and MDTM per entry.
                                       {k::kExtendedCommands, "false"},
                                       {k::kDisplayType, "0"}});
        manager_->SetAccountList(list);
        controls_ = std::make_unique<korta::NetControlsHost>(*manager_, &factory_);

        frame_ = new wxFrame(nullptr, wxID_ANY, "bench-remote-windows", wxPoint(0, 0), wxSize(900, 700));
        frame_->Show();
        controls_->ShowNetBrowserDialog(frame_);
        browser_ = controls_->GetBrowser();
        if (!browser_) {
            std::fprintf(stderr, "bench-remote-windows: no browser\n");
            std::exit(1);
        }
        browser_->SetSize(wxSize(1000, 700));
        // The steps go on from a timer: the window loop sleeps between events, as it does for a user.
        timer_.Bind(wxEVT_TIMER, &BenchRemoteWindows::OnTick, this);
        CallAfter(&BenchRemoteWindows::Connect);
        deadline_ = Clock::now() + std::chrono::seconds(300);
        timer_.Start(5);
        return true;
    }

private:
    static constexpr const char* kAccount = "BENCH";

    void Connect()
    {
        for (int i = 0; i < 3; ++i)
            Yield(true);
        wxCommandEvent click(wxEVT_BUTTON, korta::ID_BUTTON_CONNECT_DISCONNECT);
        click.SetEventObject(browser_->FindWindow(korta::ID_BUTTON_CONNECT_DISCONNECT));
        browser_->GetEventHandler()->ProcessEvent(click);
        step_ = Step::Connecting;
    }

    // The folder typed into the folder box and entered, as a user goes there once connected.
    void GoToFolder()
    {
        started_ = Clock::now();
        wxComboBox* box = browser_->RemoteFolderBox();
        box->SetValue(folder_);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        browser_->GetEventHandler()->ProcessEvent(enter);
        step_ = Step::Listing;
    }

    void StartTransfers()
    {
        queueFrame_ = new wxFrame(nullptr, wxID_ANY, "queue", wxPoint(0, 0), wxSize(700, 600));
        queue_ = controls_->GetNetQueueControl(queueFrame_);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(queue_, 1, wxEXPAND);
        queueFrame_->SetSizer(sizer);
        queueFrame_->Show();
        queueFrame_->Layout();
        // The clock starts once the windows are still: a new window shown takes the focus, and the toolkit
        // then fades the browser's controls to their unfocused look for a fifth of a second, frame by frame.
        // That is the bench's window appearing, not the transfers' cost.
        settle_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { BeginTransfers(); });
        settle_.StartOnce(kSettleMs);
    }

    void BeginTransfers()
    {
        started_ = Clock::now();
        cpuAtStart_ = ThreadCpuSeconds();
        const wxString into = wxString::FromUTF8(local_.string());
        for (int i = 0; i < transfers_; ++i) {
            const wxString remote = wxString::Format("%s/f%03d.bin", transferFolder_, i);
            if (!manager_->DownloadFile(into, remote, kAccount, wxString::Format("bench-%d", i))) {
                std::fprintf(stderr, "bench-remote-windows: download %d not queued\n", i);
                Finish(1);
            }
        }
        step_ = Step::Transfers;
        // The end is heard from the queue's own end notices, not polled: every tick of a poll would cost the
        // window thread a pass over all windows. The timer stays for the deadline only.
        queue_->Bind(wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_PROTOCOL_EVENT), [this](wxCommandEvent& event) {
            event.Skip();
            if (event.GetId() == korta::kortaID_NET_PROTOCOL_PROGRESS_END)
                CallAfter(&BenchRemoteWindows::CheckTransfers);
        });
        timer_.Start(500);
    }

    void CheckTransfers()
    {
        if (step_ != Step::Transfers || queue_->CountDone() < transfers_)
            return;
        const double wall = Since(started_), cpu = ThreadCpuSeconds() - cpuAtStart_;
        std::printf("transfers %.3f %.3f %.1f\n", wall, cpu, 100.0 * (1.0 - cpu / std::max(wall, 1e-6)));
        for (int i = 0; i < transfers_; ++i)
            if (!std::filesystem::exists(local_ / wxString::Format("f%03d.bin", i).utf8_string())) {
                std::fprintf(stderr, "bench-remote-windows: f%03d.bin did not arrive\n", i);
                Finish(1);
            }
        Finish(0);
    }

    void OnTick(wxTimerEvent&)
    {
        if (Clock::now() > deadline_) {
            std::fprintf(stderr, "bench-remote-windows: a step did not end\n");
            Finish(1);
        }
        if (step_ == Step::Connecting) {
            if (browser_->AbortCloseButton()->GetLabel() != _("Close"))
                return;
            if (!browser_->IsConnected()) {
                std::fprintf(stderr, "bench-remote-windows: no connection: %s\n",
                             browser_->Status()->GetStatusText(0).utf8_str().data());
                Finish(1);
            }
            step_ = Step::Idle;
            CallAfter(&BenchRemoteWindows::GoToFolder);
        } else if (step_ == Step::Listing) {
            wxListCtrl* list = browser_->RemoteList();
            if (list->GetItemCount() < entries_ || browser_->AbortCloseButton()->GetLabel() != _("Close"))
                return;
            list->Update();
            std::printf("browser_list %.3f %d\n", Since(started_), list->GetItemCount());
            step_ = Step::Idle;
            CallAfter(&BenchRemoteWindows::StartTransfers);
        }
    }

    [[noreturn]] void Finish(int status)
    {
        std::fflush(stdout);
        std::error_code ignored;
        std::filesystem::remove_all(local_, ignored);
        // The windows' teardown is no part of the measure.
        std::_Exit(status);
    }

    enum class Step { Starting, Connecting, Listing, Idle, Transfers };
    wxString port_, folder_, transferFolder_;
    long entries_ = 0;
    int transfers_ = 0;
    std::filesystem::path local_;
    wxEvtHandler host_;
    vdxThemedControlsObjectFactory factory_;
    std::unique_ptr<korta::NetManager> manager_;
    std::unique_ptr<korta::NetControlsHost> controls_;
    wxFrame* frame_ = nullptr;
    wxFrame* queueFrame_ = nullptr;
    NetBrowserDialog* browser_ = nullptr;
    NetQueueControl* queue_ = nullptr;
    static constexpr int kSettleMs = 400;
    wxTimer timer_;
    wxTimer settle_;
    Step step_ = Step::Starting;
    Clock::time_point started_, deadline_;
    double cpuAtStart_ = 0;
};

} // namespace

wxIMPLEMENT_APP(BenchRemoteWindows);
