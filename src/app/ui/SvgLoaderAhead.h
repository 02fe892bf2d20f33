// The toolkit's vector picture loader, loaded and set up on a thread of its own while a folder session's windows
// are built: the result trees' first paint draws the theme's expander, a vector icon, and the window thread would
// otherwise load the loader and the libraries behind it there, with the compared rows waiting.
#pragma once

#include <thread>

class SvgLoaderAhead {
public:
    SvgLoaderAhead() = default;
    SvgLoaderAhead(const SvgLoaderAhead&) = delete;
    SvgLoaderAhead& operator=(const SvgLoaderAhead&) = delete;
    ~SvgLoaderAhead() { Finish(); }

    // Begins the loading; nothing when it was begun already.
    void Begin();
    // Waits until the loading is done; at once when it is, or was never begun.
    void Finish();

private:
    std::thread m_thread;
};
