// A folder whose listing waits until the test lets it go, so that a test can act while a compare is known to be
// inside that folder rather than hoping it is still there. Any thread but the one that holds the folder waits
// when it opens the folder for listing; the holder's own thread never does, since nothing would let it go.
// The hold lives in the test program (it stands in for the directory open), so only the programs that link
// HeldFolder.cpp have it.
#pragma once

#include <chrono>
#include <filesystem>

namespace vdtest {

class HeldFolder {
public:
    explicit HeldFolder(const std::filesystem::path& folder);
    ~HeldFolder(); // lets it go: a failed check must not leave a listing waiting on a window that closes
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // Until a listing waits in the folder; false when none came (the guard only keeps a test from hanging).
    bool WaitReached(std::chrono::seconds guard = std::chrono::seconds(60)) const;
    // The listings waiting and any to come go on.
    void Release();
};

} // namespace vdtest
