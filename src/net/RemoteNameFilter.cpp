// The remote dialogs' own name filter over Boost's Perl-syntax expressions.
#include "net/RemoteNameFilter.h"

#include <boost/regex.hpp>

namespace korta {

struct RemoteNameFilter::Expression {
    boost::regex regex;
};

namespace {

// A filter typed as a shell pattern ("*.txt") reads as the expression ".*.txt".
std::string ExpressionText(const wxString& text)
{
    const wxString expression = text.StartsWith("*") ? "." + text : text;
    const wxScopedCharBuffer utf8 = expression.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

bool Compile(const std::string& text, boost::regex& out)
{
    try {
        out.assign(text, boost::regex::perl);
        return true;
    } catch (const boost::regex_error&) {
        return false;
    }
}

} // namespace

RemoteNameFilter::RemoteNameFilter(const wxString& text)
{
    if (text.empty())
        return;
    const std::string expression = ExpressionText(text);
    if (expression == ".*" || expression == ".*.*")
        return;
    auto compiled = std::make_shared<Expression>();
    if (Compile(expression, compiled->regex))
        expression_ = std::move(compiled);
}

bool RemoteNameFilter::Matches(const wxString& name) const
{
    if (!expression_)
        return true;
    const wxScopedCharBuffer utf8 = name.utf8_str();
    const std::string bytes(utf8.data(), utf8.length());
    try {
        return boost::regex_match(bytes, expression_->regex);
    } catch (const std::runtime_error&) {
        // An expression too costly for this name shows the name rather than hiding it.
        return true;
    }
}

bool RemoteNameFilter::Compiles(const wxString& text)
{
    boost::regex regex;
    return Compile(ExpressionText(text), regex);
}

} // namespace korta
