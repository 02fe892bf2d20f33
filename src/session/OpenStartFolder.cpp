#include "session/OpenStartFolder.h"

namespace vd {

std::wstring OpenStartFolder(int pane, bool atPanePath, const std::wstring& shown, const std::wstring& pane1Start,
                             const std::wstring& lastUsed, const std::wstring& home)
{
    if (pane < 1 || pane > 3)
        return std::wstring();
    if (atPanePath) {
        if (!shown.empty())
            return shown;
        return pane == 2 && !pane1Start.empty() ? pane1Start : home;
    }
    if (!lastUsed.empty())
        return lastUsed;
    return !shown.empty() ? shown : home;
}

} // namespace vd
