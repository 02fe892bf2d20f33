// The usual umask (022) for as long as it lives: a fixture another user is to read, and the modes a test expects
// exactly, come out alike whatever umask the tests were started with.
#pragma once

#include <sys/stat.h>

namespace vdtest {

class UsualUmask {
public:
    UsualUmask() : m_was(::umask(022)) {}
    ~UsualUmask() { ::umask(m_was); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t m_was;
};

} // namespace vdtest
