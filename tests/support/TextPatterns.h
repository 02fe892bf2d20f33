// Regular expressions for tests, run by the toolkit's engine: g++ 12 warns of values used uninitialised inside
// the standard library's engine wherever that is built, though none are.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/regex.h>
#include <wx/string.h>

namespace vdtest {

namespace patterns_detail {

inline bool Compiled(wxRegEx& re, const std::string& pattern)
{
    if (re.Compile(wxString::FromUTF8(pattern)))
        return true;
    ADD_FAILURE() << "not a regular expression: " << pattern;
    return false;
}

inline std::string Group(const wxRegEx& re, const wxString& text, std::size_t group)
{
    return re.GetMatch(text, group).utf8_string();
}

} // namespace patterns_detail

// Whether the pattern matches somewhere in the text.
inline bool Finds(const std::string& text, const std::string& pattern)
{
    wxRegEx re;
    return patterns_detail::Compiled(re, pattern) && re.Matches(wxString::FromUTF8(text));
}

// Whether the pattern matches the whole text; then `groups` (when given) holds the text of each of its groups,
// the whole match first.
inline bool MatchesWhole(const std::string& text, const std::string& pattern,
                         std::vector<std::string>* groups = nullptr)
{
    wxRegEx re;
    const wxString subject = wxString::FromUTF8(text);
    if (!patterns_detail::Compiled(re, "\\A(?:" + pattern + ")\\z") || !re.Matches(subject))
        return false;
    if (groups) {
        groups->clear();
        for (std::size_t i = 0; i < re.GetMatchCount(); ++i)
            groups->push_back(patterns_detail::Group(re, subject, i));
    }
    return true;
}

// The first match in the text and where it starts; false when there is none.
inline bool FirstMatch(const std::string& text, const std::string& pattern, std::string& match, std::size_t& at)
{
    wxRegEx re;
    const wxString subject = wxString::FromUTF8(text);
    size_t start = 0, length = 0;
    if (!patterns_detail::Compiled(re, pattern) || !re.Matches(subject) || !re.GetMatch(&start, &length))
        return false;
    match = subject.Mid(start, length).utf8_string();
    at = subject.Left(start).utf8_string().size();
    return true;
}

// The text of the pattern's first group in each of its matches, left to right. Each match is looked for in the
// text after the one before, which starts no line for "^".
inline std::vector<std::string> FirstGroups(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    wxRegEx re;
    if (!patterns_detail::Compiled(re, pattern))
        return found;
    const wxString whole = wxString::FromUTF8(text);
    for (size_t from = 0, start = 0, length = 0; from <= whole.length(); from += start + (length ? length : 1)) {
        const wxString rest = whole.Mid(from);
        if (!re.Matches(rest, from ? wxRE_NOTBOL : 0) || !re.GetMatch(&start, &length))
            break;
        found.push_back(patterns_detail::Group(re, rest, 1));
    }
    return found;
}

// The text with the pattern's first match replaced; "\1" in `replacement` stands for the first group.
inline std::string ReplaceFirst(const std::string& text, const std::string& pattern, std::string replacement)
{
    wxRegEx re;
    if (!patterns_detail::Compiled(re, pattern))
        return text;
    // The toolkit takes "&" as the whole match; here it is itself.
    for (std::size_t at = 0; (at = replacement.find('&', at)) != std::string::npos; at += 2)
        replacement.insert(at, "\\");
    wxString subject = wxString::FromUTF8(text);
    re.Replace(&subject, wxString::FromUTF8(replacement), 1);
    return subject.utf8_string();
}

} // namespace vdtest
