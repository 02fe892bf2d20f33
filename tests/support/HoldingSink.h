// A message sink for window tests that holds a worker at a progress step of its choosing.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "foundation/ui/WindowMessageSink.h"

namespace vdtest {

// Passes every message on to the windows, and holds the worker that posts the first progress text beginning
// with a caption until the test releases it: the compare is then known to be in that step.
class HoldingSink : public vd::MessageSink {
public:
    explicit HoldingSink(std::wstring caption) : caption_(std::move(caption))
    {
        vd::InstallMessageSink(this);
    }
    // The sink goes only once no worker is inside it: the held one wakes from its wait after the release, and
    // reads the sink's state as it does.
    ~HoldingSink() override
    {
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        std::unique_lock<std::mutex> lock(lock_);
        released_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return inside_ == 0; });
    }
    bool Post(vd::PostedMessage message) override
    {
        if (message.type == vdxEVT_WM_STATUS_BAR_WRITE) {
            const std::wstring text = static_cast<STATUSINFO*>(message.record.GetObject())->text_;
            std::unique_lock<std::mutex> lock(lock_);
            (released_ ? after_ : before_).push_back(text);
            if (!held_ && text.rfind(caption_, 0) == 0 && std::this_thread::get_id() != main_) {
                held_ = true;
                ++inside_;
                changed_.wait(lock, [this] { return released_; });
                --inside_;
                changed_.notify_all();
            }
        }
        return vd::TheWindowMessageSink().Post(std::move(message));
    }
    bool Held()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return held_;
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(lock_);
        released_ = true;
        changed_.notify_all();
    }
    // The progress texts posted after the release.
    std::vector<std::wstring> After()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return after_;
    }

private:
    const std::wstring caption_;
    const std::thread::id main_ = std::this_thread::get_id();
    std::mutex lock_;
    std::condition_variable changed_;
    bool held_ = false, released_ = false;
    int inside_ = 0; // workers held in Post
    std::vector<std::wstring> before_, after_;
};

} // namespace vdtest
