// Modules loaded at run time: the entry found and called, the table's version checked, the failure kept.
#include "foundation/system/RunTimeModule.h"

#include <dlfcn.h>

#include <vector>

#include <wx/intl.h>
#include <wx/module.h>

#include "foundation/paths/NativePath.h"

namespace vd {

namespace {

wxString LoaderText(const wxString& path)
{
    const char* text = ::dlerror();
    return text ? wxString::FromUTF8(text) : path;
}

// Whether a part of that class is in the list.
template <class Parts>
bool HoldsPartOf(const Parts& parts, const wxClassInfo* kind)
{
    for (const wxModule* part : parts)
        if (part->GetClassInfo() == kind)
            return true;
    return false;
}

// The toolkit's list of the parts it started is kept for the classes derived from its part class alone.
class ToolkitStartedParts : public wxModule {
public:
    static bool Has(const wxClassInfo* kind) { return HoldsPartOf(ms_modules, kind); }
};

// Parts started late are never stopped: a loaded module stays to the end of the run, and so do its libraries.
std::vector<wxModule*>& LateParts()
{
    static std::vector<wxModule*> parts;
    return parts;
}

} // namespace

void StartLateToolkitParts()
{
    // Before the toolkit's start, that start takes every part loaded by then.
    if (!wxModule::AreInitialized())
        return;
    const wxClassInfo* const partKind = wxCLASSINFO(wxModule);
    for (const wxClassInfo* kind = wxClassInfo::GetFirst(); kind; kind = kind->GetNext()) {
        if (kind == partKind || !kind->IsKindOf(partKind) || ToolkitStartedParts::Has(kind) ||
            HoldsPartOf(LateParts(), kind))
            continue;
        auto* part = wxDynamicCast(kind->CreateObject(), wxModule); // null for an abstract kind
        if (!part)
            continue;
        if (part->Init())
            LateParts().push_back(part);
        else
            delete part;
    }
}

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
