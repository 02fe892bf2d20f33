// Libraries loaded at the first call of one of their functions.
#include "foundation/system/LibraryOnFirstUse.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace vd {

void* LibraryOnFirstUse::Symbol(const char* name)
{
    std::call_once(m_loaded, [this] { m_library = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL); });
    void* symbol = m_library ? ::dlsym(m_library, name) : nullptr;
    if (!symbol) {
        // The loader's text is gone when another thread asked it since.
        const char* why = m_library ? name : ::dlerror();
        std::fprintf(stderr, "%s: %s\n", m_soname, why ? why : "cannot be loaded");
        std::abort();
    }
    return symbol;
}

} // namespace vd
