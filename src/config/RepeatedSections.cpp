// Folding repeated section headers of a settings file.
#include "config/RepeatedSections.h"

#include "config/IniSyntax.h"
#include "config/IniText.h"

#include <wx/string.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <string_view>
#include <vector>

namespace vdconfig {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// An ASCII name lowered as the toolkit's string lowers it (only a capital's lowering is the locale's), without
// widening it; false, with nothing appended, for a name that is not ASCII.
bool AppendAsciiLower(std::string& out, const std::string& name)
{
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z')
            AppendCodePoint(out, static_cast<char32_t>(std::towlower(static_cast<wint_t>(c))));
        else
            out += c;
    }
    return true;
}

// The group path a header line opens, as the reader resolves it; false when the line is no header.
bool HeaderKey(std::string_view line, std::string& key)
{
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] != '[')
        return false;
    std::string name;
    for (++i; i < line.size();) {
        // A run up to the next "]" or backslash at once; a backslash keeps the character after it.
        const std::size_t stop = std::min({line.find(']', i), line.find('\\', i), line.size()});
        name.append(line, i, stop - i);
        i = stop;
        if (i == line.size() || line[i] == ']')
            break;
        if (i + 1 < line.size())
            ++i;
        name += line[i++];
    }
    // The reader skips a header without its closing bracket as a malformed line and opens no group: such a
    // line is body text here too, never folded away.
    if (i == line.size())
        return false;
    key.clear();
    // Most names are one plain part: no path to resolve.
    if (name.find('/') == std::string::npos && name != "..") {
        if (name.empty())
            return true;
        key += '/';
        if (AppendAsciiLower(key, name))
            return true;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty()) {
            parts.push_back(part);
        }
        start = end + 1;
    }
    key.clear();
    for (const std::string& part : parts) {
        key += '/';
        if (!AppendAsciiLower(key, part)) {
            wxString path;
            for (const std::string& each : parts)
                path << '/' << wxString::FromUTF8(each.data(), each.size());
            key = BytesOf(path.Lower()); // every code point kept: a name may hold one UTF-8 cannot write
            break;
        }
    }
    return true;
}

// Where the line from start ends, its line end included: lines end as the reader ends them, at a CR LF
// pair or at a CR or an LF alone.
std::size_t LineEnd(std::string_view text, std::size_t start)
{
    std::size_t end = std::min(text.find('\n', start), text.size());
    if (const std::size_t cr = text.substr(start, end - start).find('\r'); cr != std::string_view::npos)
        end = start + cr;
    if (end == text.size())
        return end;
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

// Whether the text holds a line that could open a section: fewer than two such lines repeat none.
bool HasTwoHeaderLines(const std::string& text)
{
    int headers = 0;
    for (std::size_t start = 0; start < text.size(); start = LineEnd(text, start)) {
        std::size_t i = start;
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        if (i < text.size() && text[i] == '[' && ++headers == 2)
            return true;
    }
    return false;
}

// Whether two headers of the text open the same section.
bool HasRepeatedHeader(const std::string& text)
{
    std::vector<std::string> keys;
    std::string key;
    for (std::size_t start = 0, end; start < text.size(); start = end) {
        end = LineEnd(text, start);
        if (HeaderKey(std::string_view(text).substr(start, end - start), key))
            keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

} // namespace

std::string MergeRepeatedSections(std::string text)
{
    // Most files repeat no section: they are passed by without taking them apart.
    if (!HasTwoHeaderLines(text) || !HasRepeatedHeader(text))
        return text;
    // Line spans, kept with their terminators so the merged text keeps the file's own line ends.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end) {
        end = LineEnd(text, start);
        lines.emplace_back(text.data() + start, end - start);
    }

    struct Section {
        std::vector<std::string_view> lines;
    };
    std::vector<Section> sections(1); // the lines before the first header
    std::map<std::string, std::size_t> byKey;
    bool repeated = false;
    Section* current = &sections.front();
    for (std::string_view line : lines) {
        std::string key;
        if (!HeaderKey(line, key)) {
            current->lines.push_back(line);
            continue;
        }
        const auto [it, added] = byKey.emplace(key, sections.size());
        if (added) {
            sections.emplace_back();
            sections.back().lines.push_back(line);
        } else {
            repeated = true;
        }
        current = &sections[it->second];
    }
    if (!repeated)
        return text;

    std::string merged;
    merged.reserve(text.size() + sections.size());
    for (const Section& section : sections)
        for (std::string_view line : section.lines) {
            // A body that ended the file without a line end gets one before the next header follows it.
            if (!merged.empty() && merged.back() != '\n' && merged.back() != '\r')
                merged += '\n';
            merged.append(line);
        }
    return merged;
}

} // namespace vdconfig
