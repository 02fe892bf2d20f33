// The levelled hold on the main frame's activation check, taken by launches and long operations for their scope.
#pragma once

namespace korta_util {

// Holds the main frame's activation check off while a launched program has the focus or a long operation runs.
class ActivationHold {
public:
    // The string launcher's level rules: taken when no hold is on or iLevel is at least the current one; with
    // bRelease, let go at the end when iLevel is still at least the current one.
    ActivationHold(int iLevel, bool bRelease);
    // The other launchers: level 1, released unless a longer hold (2 and up) is in place.
    ActivationHold();
    // An operation's own hold: iLevel is taken only when no hold is on, and only that is let go at the end, so
    // the holds of dialogs, launches and Git runs around it stay as they were.
    struct WhenFree {
        int level;
    };
    explicit ActivationHold(WhenFree free);
    ~ActivationHold();
    ActivationHold(const ActivationHold&) = delete;
    ActivationHold& operator=(const ActivationHold&) = delete;

private:
    enum class Release { None, UpToLevel, BelowLonger, OwnOnly };
    int level_;
    Release release_;
};

} // namespace korta_util
