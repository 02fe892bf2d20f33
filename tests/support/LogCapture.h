// Keeps what is logged, for as long as it lives, instead of showing it.
#pragma once

#include <wx/log.h>
#include <wx/string.h>

namespace vdtest {

class LogCapture : public wxLog {
public:
    LogCapture() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(previous_); }
    wxString text;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { text += msg + "\n"; }

private:
    wxLog* previous_;
};

} // namespace vdtest
