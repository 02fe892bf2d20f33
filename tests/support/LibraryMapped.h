// Whether a library is mapped into this process, by its name or path: RTLD_NOLOAD only looks, and the reference
// it takes is put back at once.
#pragma once

#include <dlfcn.h>

#include <string>

namespace vdtest {

inline bool LibraryMapped(const std::string& library)
{
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

} // namespace vdtest
