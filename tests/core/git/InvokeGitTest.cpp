// Git requests handed to the main thread: waited for until processed, never when nobody takes them.
#include "git/InvokeGit.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"

using namespace korta_util;

namespace {

// Hands a request to a receiver that plays the main thread, and checks how UseGitApp waits. The
// request stays owned by the caller; the receiver passes its address to a thread, which fills it
// in and marks it processed. Without a receiver the call must return early.
TEST(InvokeGit, WaitsUntilTheMainThreadProcessedIt)
{
    std::thread mainThread;
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& message) {
        EXPECT_EQ(message.type, vdxWM_GIT_INVOKE_GIT);
        auto* params = static_cast<stInvokeGitParams*>(message.record.GetData());
        message.record.Release(); // the handler has it now
        mainThread = std::thread([params] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            params->awsOut_.push_back(L"* main");
            params->lPid_ = 0;
            // Set last, since the caller may go on once it sees this; output and process id must
            // be in place by then.
            params->bProcessed_ = true;
        });
    });
    stInvokeGitParams params;
    params.wsCommand_ = L"git branch";
    EXPECT_EQ(UseGitApp(params), 1);
    EXPECT_TRUE(params.bProcessed_);
    EXPECT_EQ(params.awsOut_, (CStringListW{L"* main"}));
    EXPECT_GT(params.llTime_, 0);
    mainThread.join();
    vd::SetHeadlessReceiver({});
}

TEST(InvokeGit, NoMainFrameMeansNoWait)
{
    vd::SetHeadlessReceiver({});
    stInvokeGitParams params;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(UseGitApp(params), 1);
    // UseGitApp returns 1 here too, so this flag is what tells the cases apart.
    EXPECT_FALSE(params.bProcessed_);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
