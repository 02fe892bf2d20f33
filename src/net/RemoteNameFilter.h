// The name filter the remote dialogs apply to a listing themselves: a Perl regular expression that the whole of a
// listed name must match.
#pragma once

#include <memory>
#include <string>

#include <wx/string.h>

namespace korta {

class RemoteNameFilter {
public:
    // The empty text, and ".*" and ".*.*" once a leading "*" has a "." put before it (so "*" and "*.*"), filter
    // nothing; neither does a text that does not compile. Compiled once, for a whole listing.
    explicit RemoteNameFilter(const wxString& text);

    bool Active() const { return expression_ != nullptr; }
    // The whole name matches, letter case counting; every name matches an inactive filter.
    bool Matches(const wxString& name) const;
    // Whether the text, after the leading "*" rule, compiles as an expression.
    static bool Compiles(const wxString& text);
    // Expressions are compiled by a module loaded at the first one (../lib/vdx/libvd_namefilter.so); a test may
    // name another, loaded at the next expression (empty: the program's own again).
    static void UseModuleForTests(const wxString& path);

private:
    struct Expression;
    // Null when the expression does not compile, or no module compiles it.
    static std::shared_ptr<const Expression> Compile(const std::string& expression);

    std::shared_ptr<const Expression> expression_;
};

} // namespace korta
