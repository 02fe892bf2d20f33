// A manager under test without windows: the messages its workers post are handed to it on the test's thread, as
// the window side does on the main thread, and what it forwards to its registrants is kept per handler.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/event.h>

#include "foundation/services/MessageSink.h"
#include "net/NetManager.h"
#include "net/accounts/AccountEventData.h"

namespace vdtest {

// One message as a registrant received it.
struct Delivered {
    wxEvtHandler* to = nullptr;
    wxEventType type = wxEVT_NULL;
    int id = 0;
    korta::NetEventData protocol; // a protocol event's copy
    wxString logUuid;             // a log event's registrant
    wxString logText;             // and its line
    int accountEvent = 0;         // an account event's own id
};

class ManagerHarness {
public:
    ManagerHarness()
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            {
                const std::lock_guard<std::mutex> lock(lock_);
                posted_.push_back(std::move(m));
            }
            arrived_.notify_all();
        });
    }
    ~ManagerHarness()
    {
        manager.reset();
        vd::SetHeadlessReceiver(nullptr);
    }
    ManagerHarness(const ManagerHarness&) = delete;
    ManagerHarness& operator=(const ManagerHarness&) = delete;

    void Make(const korta::NET_MANAGER_PARAMS& params) { manager = std::make_unique<korta::NetManager>(params); }

    // Hands over what was posted until the condition holds; false when the limit passed first.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::deque<vd::PostedMessage> now;
            {
                std::unique_lock<std::mutex> lock(lock_);
                if (!arrived_.wait_until(lock, deadline, [this] { return !posted_.empty(); }))
                    return done();
                now.swap(posted_);
            }
            for (vd::PostedMessage& m : now)
                Hand(m);
        }
        return true;
    }
    // Hands over what has come so far.
    void Drain()
    {
        PumpUntil([this] {
            const std::lock_guard<std::mutex> lock(lock_);
            return posted_.empty();
        }, std::chrono::seconds(1));
    }

    std::vector<Delivered> To(wxEvtHandler* handler) const
    {
        std::vector<Delivered> out;
        for (const Delivered& d : delivered)
            if (d.to == handler)
                out.push_back(d);
        return out;
    }
    // The delivered protocol events of one operation with that id.
    std::size_t Count(wxEvtHandler* handler, int id, const wxString& operation) const
    {
        std::size_t n = 0;
        for (const Delivered& d : To(handler))
            n += d.type == kortaEVT_NET_PROTOCOL_EVENT && d.id == id && d.protocol.operationId_ == operation;
        return n;
    }

    std::unique_ptr<korta::NetManager> manager;
    std::vector<Delivered> delivered;

private:
    void Hand(vd::PostedMessage& m)
    {
        Deliver(m);
        // A worker waiting for this message's answer goes on now.
        if (m.ticket)
            m.ticket->Finish();
    }
    void Deliver(vd::PostedMessage& m)
    {
        if (manager && m.target == manager.get()) {
            manager->HandleMessage(m.type, m.id, std::move(m.record));
            return;
        }
        Delivered d;
        d.to = m.target;
        d.type = m.type;
        d.id = m.id;
        if (const auto* data = dynamic_cast<const korta::NetEventData*>(m.record.GetObject()))
            d.protocol = *data;
        if (const auto* log = dynamic_cast<const korta::LoggingEventData*>(m.record.GetObject())) {
            d.logUuid = log->GetUUID();
            d.logText = log->GetLogText();
        }
        if (const auto* account = dynamic_cast<const korta::AccountEventData*>(m.record.GetObject()))
            d.accountEvent = account->GetEventId();
        delivered.push_back(std::move(d));
    }

    std::mutex lock_;
    std::condition_variable arrived_;
    std::deque<vd::PostedMessage> posted_;
};

} // namespace vdtest
