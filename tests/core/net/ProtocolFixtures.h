// What the protocol tests share: the events a protocol posts, kept as they come; connection settings for each
// loopback server; and a protocol whose inner state a test may read.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/event.h>

#include "foundation/services/MessageSink.h"
#include "net/ConnectionSettings.h"
#include "support/StallRelease.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/NetProtocolCurl.h"
#include "support/LoopbackServer.h"

namespace vdtest {

// One posted event: its type and id, with the payload's texts the tests read.
struct SeenEvent {
    wxEventType type = wxEVT_NULL;
    int id = 0;
    bool success = false;
    bool canceled = false;
    wxString text; // a log line, or a protocol event's status text
    double total = 0;
    double now = 0;
    wxString operation;
    size_t items = 0;
};

// Keeps every event posted while it lives.
class EventLog {
public:
    EventLog()
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            SeenEvent seen;
            seen.type = m.type;
            seen.id = m.id;
            if (m.type == kortaEVT_NET_PASSWORD_EVENT) {
                auto* asked = static_cast<korta::PasswordEventData*>(m.record.GetData());
                asked->password = answer ? answer(*asked) : wxString();
                seen.success = asked->passphrase;
            }
            if (auto* log = dynamic_cast<korta::LoggingEventData*>(m.record.GetObject()))
                seen.text = log->GetLogText();
            if (auto* data = dynamic_cast<korta::NetEventData*>(m.record.GetObject())) {
                seen.success = data->success_;
                seen.canceled = data->canceled_;
                seen.text = data->error_;
                seen.total = data->totalBytes_;
                seen.now = data->currentBytes_;
                seen.operation = data->operationId_;
                seen.items = data->fileItemList_.size();
            }
            {
                // Under the hook's lock, which the test takes to swap the hook while the worker posts; a hook's
                // own call may post again.
                const std::lock_guard<std::recursive_mutex> hook(hookLock_);
                if (onEvent_)
                    onEvent_(seen);
            }
            {
                const std::lock_guard<std::mutex> lock(lock_);
                events_.push_back(seen);
            }
            arrived_.notify_all();
        });
    }
    ~EventLog() { vd::SetHeadlessReceiver(nullptr); }
    // What a password or pass phrase request is answered with (on the worker's thread); empty: cancelled.
    std::function<wxString(const korta::PasswordEventData&)> answer;
    // Sees each event as it is posted, on the posting thread; once this returns, the hook it replaced is called no
    // more, so the old one may capture what the caller's scope is about to end.
    void OnEvent(std::function<void(const SeenEvent&)> hook)
    {
        const std::lock_guard<std::recursive_mutex> lock(hookLock_);
        onEvent_ = std::move(hook);
    }
    std::vector<SeenEvent> Events() const
    {
        const std::lock_guard<std::mutex> lock(lock_);
        return events_;
    }
    std::vector<SeenEvent> Of(wxEventType type, int id = -1) const
    {
        std::vector<SeenEvent> out;
        for (const SeenEvent& e : Events())
            if (e.type == type && (id < 0 || e.id == id))
                out.push_back(e);
        return out;
    }
    // Every line of the transfer log, one after the other.
    wxString LogText() const
    {
        wxString text;
        for (const SeenEvent& e : Of(kortaEVT_NET_LOGGING_EVENT))
            text += e.text + "\n";
        return text;
    }
    // The first event of that id for that operation, waiting for it up to the limit; false when none came.
    bool WaitFor(int id, const wxString& operation, SeenEvent& found,
                 std::chrono::seconds limit = std::chrono::seconds(60))
    {
        std::unique_lock<std::mutex> lock(lock_);
        return arrived_.wait_for(lock, limit, [&] {
            for (const SeenEvent& e : events_)
                if (e.type == kortaEVT_NET_PROTOCOL_EVENT && e.id == id && e.operation == operation) {
                    found = e;
                    return true;
                }
            return false;
        });
    }
    void Clear()
    {
        const std::lock_guard<std::mutex> lock(lock_);
        events_.clear();
    }

private:
    std::recursive_mutex hookLock_;
    std::function<void(const SeenEvent&)> onEvent_;
    mutable std::mutex lock_;
    std::condition_variable arrived_;
    std::vector<SeenEvent> events_;
};

// The protocol's inner state, for the checks that need it.
class ProbedProtocol : public korta::NetProtocolFTP {
public:
    using NetProtocolFTP::NetProtocolFTP;
    using NetProtocolCurl::command_;
    using NetProtocolCurl::remotePath_;
    using NetProtocolCurl::settings_;
    using NetProtocolCurl::logRemnant_;
    using NetProtocolCurl::progressClock_;
    using NetProtocolCurl::ResetProgress;
};

inline korta::ConnectionSettings SettingsFor(const LoopbackServer& server, korta::ProtocolType protocol)
{
    korta::ConnectionSettings s;
    s.accountId = "ACCOUNT-1";
    s.protocol = protocol;
    s.accountType = protocol == korta::ProtocolTypeSFTP ? korta::AccountTypeSFTP
                    : protocol == korta::ProtocolTypeFTP ? korta::AccountTypeFTP
                                                         : korta::AccountTypeFTPS;
    s.host = "127.0.0.1";
    s.port = server.port;
    s.user = wxString::FromUTF8(server.user);
    s.password = wxString::FromUTF8(server.password);
    s.trustedCAFile = server.ca.string();
    s.connectTimeout = 20;
    s.responseTimeout = 20;
    s.stallTimeout = 20;
    return s;
}

// Trusts every host key asked about, and remembers the fingerprints it was shown.
struct TrustingQuestion {
    TrustingQuestion()
    {
        korta::SetHostKeyQuestion([this](const wxString&, int, const wxString& fingerprint) {
            const std::lock_guard<std::mutex> lock(lock_);
            shown.push_back(fingerprint);
            return true;
        });
    }
    ~TrustingQuestion() { korta::SetHostKeyQuestion(nullptr); }
    std::mutex lock_;
    std::vector<wxString> shown;
};

// The transfer module set up once for the test program, as a first request does.
inline void NeedTransfer()
{
    static const bool ready = [] {
        korta::NetManager::ClassInit(wxString());
        return korta::NetManager::TransferReady();
    }();
    ASSERT_TRUE(ready) << korta::NetManager::TransferProblem();
}

} // namespace vdtest
