// A compare session whose window is the test, and the fixture that runs its compare job on this thread: the
// headless sink hands each event of the session to the test, which handles it at once.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/files/TempFiles.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "foundation/threads/CompareParams.h"
#include "session/CompareJob.h"
#include "support/ConfigHome.h"
#include "text/TextCompareSession.h"

// A session whose window is this test: the headless sink hands each event of the session to Deliver.
class HeadlessSession : public vdTextCompareSession {
public:
    explicit HeadlessSession(int mode)
    {
        m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this);
        SetSessionEventHandler(&handler_);
        InitModes();
    }
    ~HeadlessSession() override { CloseTextSession(); }

    // What the window does with an event; by default it handles it at once.
    void Deliver(vd::PostedMessage& m)
    {
        std::lock_guard<std::mutex> lock(lock_);
        events.push_back(m.type);
        auto* params = static_cast<stKORTASendMessageParams*>(m.record.GetData());
        if (m.type == vdxEVT_ENABLE_GO_BUTTON && params)
            goStates.push_back(params->iAux1);
        if (m.type == vdxEVT_INIT_ALL && onInitAll) {
            // The window never answers: its handshake is kept unfinished.
            unanswered.push_back(std::move(m.ticket));
            onInitAll(*this);
            return;
        }
        if (m.type == vdxEVT_INIT_ALL)
            InitAllAfterCompare();
        if (m.type == vdxEVT_THREAD_COMPLETED_EVENT)
            completed = true;
        if (m.type == vdxEVT_WM_STATUS_BAR_WRITE) {
            const std::wstring text = static_cast<STATUSINFO*>(m.record.GetObject())->text_;
            statuses.push_back(text);
            if (onStatus)
                onStatus(*this, text);
        }
    }
    bool Saw(wxEventType type)
    {
        std::lock_guard<std::mutex> lock(lock_);
        return std::find(events.begin(), events.end(), type) != events.end();
    }
    std::vector<int> GoStates()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return goStates;
    }
    // Reading an input tells the session its code page, from the thread that reads it.
    void SetCodePage(int pane, const korta_util::CVD_CPData&, bool) override
    {
        {
            std::lock_guard<std::mutex> lock(lock_);
            readers[pane].insert(std::this_thread::get_id());
        }
        if (onRead)
            onRead(pane);
    }
    std::map<int, std::set<std::thread::id>> Readers()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return readers;
    }

    // Temporary files go to this folder when it is set.
    bool CreateEmptyTempFile(std::wstring& fileName, int bStoreName) override
    {
        if (tempFolder.empty())
            return vdTextCompareSession::CreateEmptyTempFile(fileName, bStoreName);
        return korta_util::CreateEmptyTempFile(fileName, -1, (tempFolder / "VDX-").wstring().c_str());
    }

    void (*onInitAll)(HeadlessSession&) = nullptr;
    // Runs on the reader of each input as it tells its code page.
    void (*onRead)(int pane) = nullptr;
    std::vector<std::shared_ptr<vd::SendTicket>> unanswered;
    // Sees each progress text posted for the session while it is on top.
    void (*onStatus)(HeadlessSession&, const std::wstring&) = nullptr;
    std::vector<std::wstring> statuses;
    std::atomic<bool> completed{false};
    std::filesystem::path tempFolder;

private:
    wxEvtHandler handler_;
    std::mutex lock_;
    std::vector<wxEventType> events;
    std::vector<int> goStates;
    std::map<int, std::set<std::thread::id>> readers;
};

// Application services for one test; no session stays on top after it.
struct InstalledApp {
    InstalledApp() { vd::InstallAppServices(&app); }
    ~InstalledApp()
    {
        app.SetActiveSession(nullptr);
        vd::InstallAppServices(nullptr);
    }
    vd::AppServices app;
};

// 10,000 lines a side, 20 of them changed: more rows than the map build passes between two looks at the stop
// state.
inline std::pair<std::string, std::string> TwentyChanges()
{
    std::string a, b;
    for (int i = 0; i < 10000; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += "line " + std::to_string(i % 500 == 7 ? -i : i) + "\n";
    }
    return {a, b};
}

class CompareJob : public vdtest::ConfigHome {
protected:
    CompareJob()
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            if (session_)
                session_->Deliver(m);
        });
    }
    ~CompareJob() override { vd::SetHeadlessReceiver(nullptr); }

    HeadlessSession& Session(int mode)
    {
        session_ = std::make_unique<HeadlessSession>(mode);
        return *session_;
    }
    std::wstring File(const char* name, const std::string& text) { return home_.write(name, text).wstring(); }

    // Runs the job on this thread as the worker would, with the session marked busy.
    int Run(HeadlessSession& s, int flags = 0)
    {
        stCompareParams params;
        params.iFlags = flags;
        return Run(s, params);
    }
    // The same with a parameter block as a caller fills it.
    int Run(HeadlessSession& s, const stCompareParams& block)
    {
        s.in_progress = true;
        auto* params = new stCompareParams(block);
        params->pSession = &s;
        return compare(params, true);
    }

    // Gives the session the pair of TwentyChanges with too little memory for its tables, so that it takes the
    // large-file route; their temporary files go to the folder returned.
    std::filesystem::path LargeFilePair(HeadlessSession& s)
    {
        const auto [a, b] = TwentyChanges();
        s.GetSessionDetails()->SetFileName(1, File("large1.txt", a));
        s.GetSessionDetails()->SetFileName(2, File("large2.txt", b));
        s.m_ui64DecisionMemory = 2500000; // too little for the tables in memory, enough for the large-file ones
        const std::filesystem::path folder = home_.path() / "session-temp";
        std::filesystem::create_directories(folder);
        s.tempFolder = folder;
        return folder;
    }
    static std::ptrdiff_t FilesIn(const std::filesystem::path& folder)
    {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    }

    std::unique_ptr<HeadlessSession> session_;
};
