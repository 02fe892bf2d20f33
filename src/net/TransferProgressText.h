// What a transfer queue row says of a transfer's bytes, and the one time budget all rows share for showing
// progress: a shown update every half second at most, the rest dropped.
#pragma once

#include <wx/longlong.h>
#include <wx/string.h>

namespace korta {

// A byte count as a row shows it: "%lld bytes" up to 1023, above that the toolkit's 1024-based size with one
// decimal.
wxString TransferByteText(wxULongLong bytes);
// The share done, truncated; the caller passes a total above 0.
int TransferPercent(double current, double total);

// Lets one progress update through per interval; the first always passes, and a dropped one does not move the
// budget. Times in milliseconds of any steady clock.
class ProgressThrottle {
public:
    explicit ProgressThrottle(long long intervalMs = 500) : intervalMs_(intervalMs) {}
    bool Pass(long long nowMs)
    {
        if (stamped_ && nowMs - lastMs_ <= intervalMs_)
            return false;
        stamped_ = true;
        lastMs_ = nowMs;
        return true;
    }

private:
    long long intervalMs_;
    long long lastMs_ = 0;
    bool stamped_ = false;
};

} // namespace korta
