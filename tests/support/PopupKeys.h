// Keys pressed in a popup menu once it is up, as a user would, so that a test can go past a menu it opens.
#pragma once

#include <string>
#include <vector>

#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "support/Screenshot.h"

namespace vdtest {

// Presses keys in the popup that the next call opens, once it is up (a screenshot of it first, when named).
class PopupKeys {
public:
    explicit PopupKeys(std::vector<int> keys, std::string shot = {}) : keys_(std::move(keys)), shot_(std::move(shot))
    {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!shot_.empty())
                TakeScreenshot(shot_);
            wxUIActionSimulator sim;
            for (int key : keys_) {
                sim.Char(key);
                wxMilliSleep(30);
            }
        });
        timer_.StartOnce(400);
    }

private:
    std::vector<int> keys_;
    std::string shot_;
    wxTimer timer_;
};

} // namespace vdtest
