// Modules loaded at run time: the entry found and called, the table's version checked, the failure kept.
#include "foundation/system/RunTimeModule.h"

#include <dlfcn.h>

#include <wx/intl.h>

#include "foundation/paths/NativePath.h"

namespace vd {

namespace {

wxString LoaderText(const wxString& path)
{
    const char* text = ::dlerror();
    return text ? wxString::FromUTF8(text) : path;
}

} // namespace

const void* LoadModuleTable(const wxString& path, const char* entry, int version, bool globalSymbols,
                            wxString& why)
{
    why.clear();
    if (path.empty()) {
        why = _("the module's folder is unknown");
        return nullptr;
    }
    const std::string native = korta_util::PathToNative(path);
    void* module = ::dlopen(native.c_str(), RTLD_NOW | (globalSymbols ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!module) {
        why = LoaderText(path);
        return nullptr;
    }
    ::dlerror();
    using Entry = const void* (*)();
    auto call = reinterpret_cast<Entry>(::dlsym(module, entry));
    if (!call)
        why = LoaderText(path);
    const void* table = call ? call() : nullptr;
    if (call && !table)
        why = wxString::Format(_("%s: its entry gave no table"), path);
    if (table) {
        const int found = *static_cast<const int*>(table);
        if (found == version)
            return table;
        why = wxString::Format(_("%s: version %d expected, %d found"), path, version, found);
    }
    ::dlclose(module);
    return nullptr;
}

} // namespace vd
