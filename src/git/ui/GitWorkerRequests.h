// A Git pane's stop-and-start requests for the main frame's cancel worker: where they go, and how many were handed
// over and have not run to their end (the pane must outlive them, so the quit waits while any is pending).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "foundation/services/MessageParams.h"

class CGitWorkerRequests {
public:
    // Takes the request and runs it on the worker; false when the worker could not start (the request is freed).
    using Handler = std::function<bool(stSendMessageParams*)>;
    void SetHandler(Handler handler) { m_handler = std::move(handler); }

    // Hands the request over, or without a handler runs it here with `run`, which must hold a Running.
    void Hand(stSendMessageParams* request, const std::function<void(const stSendMessageParams&)>& run)
    {
        m_pending.fetch_add(1, std::memory_order_acq_rel);
        if (!m_handler) {
            const std::unique_ptr<stSendMessageParams> owned(request);
            run(*owned);
        } else if (!m_handler(request)) {
            m_pending.fetch_sub(1, std::memory_order_acq_rel);
        }
    }
    bool IsPending() const { return m_pending.load(std::memory_order_acquire) > 0; }

    // Held while a handed request runs: it counts out at the end, the last touch of the pane.
    class Running {
    public:
        explicit Running(CGitWorkerRequests& requests) : m_requests(requests) {}
        ~Running() { m_requests.m_pending.fetch_sub(1, std::memory_order_acq_rel); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        CGitWorkerRequests& m_requests;
    };

private:
    Handler m_handler;
    std::atomic<int> m_pending{0};
};
