// The remote dialogs' own name filter over Perl-syntax expressions, compiled and matched by the name filter module.
#include "net/RemoteNameFilter.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "foundation/system/ModuleOnFirstUse.h"
#include "net/NameFilterModuleApi.h"

namespace korta {

struct RemoteNameFilter::Expression {
    Expression(const vd::NameFilterModuleApi& module, vd::CompiledNameFilter* expression)
        : api(module), compiled(expression)
    {
    }
    ~Expression() { api.release(compiled); }
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    const vd::NameFilterModuleApi& api;
    vd::CompiledNameFilter* const compiled;
};

namespace {

// Loaded once and kept: compiled filters outlive any one caller.
ModuleOnFirstUse<vd::NameFilterModuleApi>& FilterModule()
{
    static ModuleOnFirstUse<vd::NameFilterModuleApi> module("libvd_namefilter.so", vd::kNameFilterModuleEntry,
                                                            vd::kNameFilterModuleVersion, ModuleParts::None);
    return module;
}

// The module is loaded at the first filter that needs an expression: a run that filters no remote listing maps
// neither it nor the expression library and the ICU library that one links. A missing module leaves every
// filter inactive, told once with the loader's reason.
const vd::NameFilterModuleApi* Module()
{
    wxString why;
    bool triedNow = false;
    const vd::NameFilterModuleApi* api = FilterModule().Get(why, &triedNow);
    if (!api && triedNow)
        wxLogError(_("Names cannot be filtered: the name filter module cannot be used (%s)."), why);
    return api;
}

// A filter typed as a shell pattern ("*.txt") reads as the expression ".*.txt".
std::string ExpressionText(const wxString& text)
{
    const wxString expression = text.StartsWith("*") ? "." + text : text;
    const wxScopedCharBuffer utf8 = expression.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

} // namespace

std::shared_ptr<const RemoteNameFilter::Expression> RemoteNameFilter::Compile(const std::string& expression)
{
    const vd::NameFilterModuleApi* api = Module();
    vd::CompiledNameFilter* compiled = api ? api->compile(expression) : nullptr;
    if (!compiled)
        return nullptr;
    return std::make_shared<const Expression>(*api, compiled);
}

RemoteNameFilter::RemoteNameFilter(const wxString& text)
{
    if (text.empty())
        return;
    const std::string expression = ExpressionText(text);
    if (expression == ".*" || expression == ".*.*")
        return;
    expression_ = Compile(expression);
}

bool RemoteNameFilter::Matches(const wxString& name) const
{
    if (!expression_)
        return true;
    const wxScopedCharBuffer utf8 = name.utf8_str();
    const std::string bytes(utf8.data(), utf8.length());
    // An expression too costly for this name shows the name rather than hiding it.
    return expression_->api.matches(expression_->compiled, bytes) != 0;
}

bool RemoteNameFilter::Compiles(const wxString& text) { return Compile(ExpressionText(text)) != nullptr; }

void RemoteNameFilter::UseModuleForTests(const wxString& path) { FilterModule().UseForTests(path); }

} // namespace korta
