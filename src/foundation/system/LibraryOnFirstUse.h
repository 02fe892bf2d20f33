// A library the program calls for some commands only, loaded at the first call of one of its functions rather
// than linked: linked, it was loaded and relocated at every start, and a run that never calls it paid for all its
// pages. The program's stand-in definitions of the functions it calls (declared by the library's own headers, so
// a signature that differs from the library's does not compile) look each one up here at its first call.
#pragma once

#include <mutex>

namespace vd {

class LibraryOnFirstUse {
public:
    explicit LibraryOnFirstUse(const char* soname) : m_soname(soname) {}
    LibraryOnFirstUse(const LibraryOnFirstUse&) = delete;
    LibraryOnFirstUse& operator=(const LibraryOnFirstUse&) = delete;

    // The library's function `name`, the library loaded at the first call from any thread. A library or function
    // missing is what a start without the linked library was, which the loader refused: the program cannot go on
    // without the function, and says which one before it ends.
    void* Symbol(const char* name);

    template <typename Function>
    Function Real(const char* name)
    {
        return reinterpret_cast<Function>(Symbol(name));
    }

private:
    const char* m_soname;
    std::once_flag m_loaded;
    void* m_library = nullptr;
};

} // namespace vd
