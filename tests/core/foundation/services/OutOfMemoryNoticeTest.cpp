// The out-of-memory notice: shown with its caption and text while the reporting worker waits, once at a time
// however many workers run short, and not at all without an application object.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <wx/defs.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/OutOfMemoryNotice.h"
#include "foundation/services/Prompt.h"

namespace {

// A message box that stays up until the test closes it, as the user would.
class HeldPrompt : public vd::Prompt {
public:
    HeldPrompt() { vd::InstallPrompt(this); }
    ~HeldPrompt() override { vd::InstallPrompt(nullptr); }

    int MessageBox(const std::wstring& message, const std::wstring& caption, long style) override
    {
        std::unique_lock<std::mutex> lock(lock_);
        shown.push_back({message, caption, style});
        changed_.notify_all();
        changed_.wait(lock, [this] { return closed_ >= shown.size(); });
        return wxID_OK;
    }
    void WaitUntilShown(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(lock_);
        changed_.wait(lock, [&] { return shown.size() >= count; });
    }
    void CloseOne()
    {
        std::lock_guard<std::mutex> lock(lock_);
        ++closed_;
        changed_.notify_all();
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return shown.size();
    }

    struct Box {
        std::wstring message, caption;
        long style;
    };
    std::vector<Box> shown;

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::size_t closed_ = 0;
};

class OutOfMemoryNotice : public testing::Test {
protected:
    OutOfMemoryNotice() { vd::InstallAppServices(&app_); }
    ~OutOfMemoryNotice() override { vd::InstallAppServices(nullptr); }
    vd::AppServices app_;
    HeldPrompt prompt_;
};

TEST_F(OutOfMemoryNotice, TheReportingWorkerWaitsForTheBoxAndOthersMeanwhileShowNone)
{
    auto first = std::async(std::launch::async, [] { return vd::ShowOutOfVirtualMemoryMessage(); });
    prompt_.WaitUntilShown(1);
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "the worker goes on only once the box is closed";

    // A second worker running short while the box is up: answered at once, no second box.
    auto second = std::async(std::launch::async, [] { return vd::ShowOutOfVirtualMemoryMessage(L"other"); });
    ASSERT_EQ(second.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(second.get());
    EXPECT_EQ(prompt_.Count(), 1u);

    prompt_.CloseOne();
    ASSERT_EQ(first.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(first.get());
    ASSERT_EQ(prompt_.shown.size(), 1u);
    EXPECT_EQ(prompt_.shown[0].message, L"Out of virtual memory!\n This comparison will be aborted.");
    EXPECT_EQ(prompt_.shown[0].caption, L"Veldane");
    EXPECT_EQ(prompt_.shown[0].style & (wxOK | wxCENTRE | wxICON_ERROR), wxOK | wxCENTRE | wxICON_ERROR);

    // Once closed, the next shortage is reported again, with the text its worker gives.
    auto third = std::async(std::launch::async,
                            [] { return vd::ShowOutOfVirtualMemoryMessage(L"Out of memory! The files are too big."); });
    prompt_.WaitUntilShown(2);
    prompt_.CloseOne();
    EXPECT_TRUE(third.get());
    EXPECT_EQ(prompt_.shown[1].message, L"Out of memory! The files are too big.");
}

TEST_F(OutOfMemoryNotice, AFailedAllocationGivesUpTheCompareOfItsOwnSessionOnly)
{
    const auto stopped = [this](int session) {
        int mark = 0;
        app_.GetStoppedCounterData(session, &mark, nullptr, nullptr);
        return mark != 0;
    };
    // Closes each notice as soon as it is up, as a user would.
    std::atomic<bool> done{false};
    std::thread user([&] {
        for (std::size_t closed = 0; !done;) {
            if (prompt_.Count() > closed) {
                prompt_.CloseOne();
                ++closed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    bool ranOn = false;
    EXPECT_TRUE(vd::RunUnlessOutOfMemory(7, [] {})) << "a part that has its memory";
    EXPECT_FALSE(vd::RunUnlessOutOfMemory(7, [&] {
        throw std::bad_alloc(); // what a failed allocation throws
        ranOn = true;
    }));
    EXPECT_FALSE(ranOn) << "the part does not go on past the allocation";
    EXPECT_TRUE(stopped(7)) << "the session that ran short is stopped";
    EXPECT_FALSE(stopped(8)) << "another session's compare goes on";
    ASSERT_EQ(prompt_.Count(), 1u);
    EXPECT_EQ(prompt_.shown[0].message, L"Out of virtual memory!\n This comparison will be aborted.");

    // A part that gives its compare up itself: stopped, unwound, no second notice.
    EXPECT_FALSE(vd::RunUnlessOutOfMemory(8, [&] {
        vd::OutOfVirtualMemoryTotal(8);
        ranOn = true;
    }));
    EXPECT_FALSE(ranOn) << "OutOfVirtualMemoryTotal never returns";
    EXPECT_TRUE(stopped(8));
    EXPECT_EQ(prompt_.Count(), 1u);

    // Other failures are not memory's to answer.
    EXPECT_THROW(vd::RunUnlessOutOfMemory(9, [] { throw std::runtime_error("other"); }), std::runtime_error);
    EXPECT_FALSE(stopped(9));
    done = true;
    user.join();
}

TEST_F(OutOfMemoryNotice, WithoutAnApplicationObjectNothingIsShown)
{
    vd::InstallAppServices(nullptr);
    EXPECT_FALSE(vd::ShowOutOfVirtualMemoryMessage());
    EXPECT_EQ(prompt_.Count(), 0u);
}

} // namespace
