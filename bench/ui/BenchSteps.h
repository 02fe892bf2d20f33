// The session benches' timed steps and screen pictures. Under callgrind (--instr-atstart=no) only the steps of
// the loop VD_BENCH_COUNT names are counted (a tool's own loop when it names none); elsewhere the requests do
// nothing. VD_BENCH_SHOTS=FOLDER makes a tool take pictures of the screen instead of its figures, for painting
// changes to be held to the pixels of before.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/app.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace vdbench {

// Whether callgrind counts the loop of that name; `byDefault` is the loop counted when VD_BENCH_COUNT is unset.
inline bool Counted(const char* loop, const char* byDefault)
{
    const char* chosen = std::getenv("VD_BENCH_COUNT");
    return std::strcmp(chosen && *chosen ? chosen : byDefault, loop) == 0;
}

// Seconds each of `samples` runs of step(i) takes with the windows brought up to date after it (show()). Before
// each sample and after the last, outside the time and the count, the program handles what is pending, idle
// work and timers included, as its loop does between a user's steps; without that, what a session does once it
// idles (its late menu items, its waiting tool bars) would never run, and the display's events would pile up.
template <typename Step, typename Show>
std::vector<double> TimeSteps(int samples, bool counted, Step step, Show show)
{
    std::vector<double> out;
    for (int i = 0; i < samples; ++i) {
        wxTheApp->Yield(true);
        if (counted)
            CALLGRIND_START_INSTRUMENTATION;
        const auto start = std::chrono::steady_clock::now();
        step(i);
        show();
        out.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (counted)
            CALLGRIND_STOP_INSTRUMENTATION;
    }
    wxTheApp->Yield(true);
    return out;
}

// The windows on the screen (show() and the events it leaves), then the whole screen as FOLDER/NN-what.png
// through `import`, numbered in the order taken.
template <typename Show>
void ScreenShot(const std::string& folder, const std::string& what, Show show)
{
    for (int i = 0; i < 5; ++i) {
        show();
        wxTheApp->Yield(true);
    }
    static int n = 0;
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", n++);
    const std::string command = "import -window root '" + folder + "/" + number + what + ".png'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "no picture: %s\n", command.c_str());
}

} // namespace vdbench
