// The font library's set-up (its configuration and the lists of installed fonts), begun on a thread of its own as
// soon as the program knows it shows windows: the text library would start it only when the first font is
// measured, and the window thread would wait for it there.
#pragma once

#include <thread>

class FontSetupAhead {
public:
    FontSetupAhead() = default;
    FontSetupAhead(const FontSetupAhead&) = delete;
    FontSetupAhead& operator=(const FontSetupAhead&) = delete;
    ~FontSetupAhead() { Finish(); }

    // Begins the set-up; nothing when it was begun already. The environment must not change until Finish: the
    // set-up reads it.
    void Begin();
    // Waits until the set-up is done; at once when it is, or was never begun. The text library then finds it
    // done and sets up nothing again.
    void Finish();

private:
    std::thread m_thread;
};
