// The two things a long compare asks of whoever runs it, apart from its options: scratch files and the
// user's stop. A session hands itself in as both; a compare without one hands in neither.
#pragma once

#include <string>

namespace vd {

// Makes the empty scratch files an engine writes into and deletes itself: a session makes them in its own
// temporary folder, so what a crash leaves behind goes with the session's other files.
class ScratchFileMaker {
public:
    // An empty file's name into fileName; false when none could be made.
    virtual bool MakeScratchFile(std::wstring& fileName) = 0;

protected:
    ~ScratchFileMaker() = default;
};

// The state of the user's stop: work notes it when it starts and is stopped once it differs.
class StopSignal {
public:
    virtual int StopState() const = 0;

protected:
    ~StopSignal() = default;
};

} // namespace vd
