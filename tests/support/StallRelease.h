// The scripted fault server's stalled download, for the tests that need a transfer still running.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/LoopbackServer.h"

namespace vdtest {

// The scripted server holds everything while "stall.bin" stalls, and says so with a file beside it: this tells
// when a download is really held there, and at the end of a test lets a held one go on and waits until it has.
class StallRelease {
public:
    explicit StallRelease(const LoopbackServer& server)
        : release_(server.root / "stall.bin.release"), stalling_(server.root / "stall.bin.stalling")
    {
    }
    ~StallRelease()
    {
        if (!Stalled())
            return;
        Release();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Stalled() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    StallRelease(const StallRelease&) = delete;
    StallRelease& operator=(const StallRelease&) = delete;

    bool Stalled() const { return std::filesystem::exists(stalling_); }
    // Lets the held connections go on; a stalled transfer itself never ends, only one that was stopped is over.
    void Release() const { std::ofstream(release_.string()) << "go"; }
    // False when no download reached the stall within 30 s.
    bool WaitUntilStalled() const
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Stalled() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Stalled();
    }

private:
    std::filesystem::path release_;
    std::filesystem::path stalling_;
};

} // namespace vdtest
