// Writing and taking out the auto-hide keys of a saved docking layout, and whether the toolkit can read it.
#include "widgets/AutoHideLayoutText.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace vd {

namespace {

// Splits at separators not escaped by a backslash; the escapes stay in the parts. As in the toolkit, only the two
// separators are escaped: a backslash before anything else, another backslash too, is the backslash itself.
std::vector<wxString> SplitUnescaped(const wxString& text, wxUniChar separator)
{
    std::vector<wxString> parts(1);
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c == '\\' && i + 1 < text.length() && (text[i + 1] == ';' || text[i + 1] == '|')) {
            parts.back() << c << text[i + 1];
            ++i;
        } else if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() << c;
        }
    }
    return parts;
}

wxString Join(const std::vector<wxString>& parts, const wxString& separator)
{
    wxString text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            text << separator;
        text << parts[i];
    }
    return text;
}

// The pane's name, without the escapes of its "name=" key; empty for a part that is no pane.
wxString PaneName(const std::vector<wxString>& keys)
{
    for (const wxString& key : keys)
        if (key.StartsWith("name=")) {
            wxString name = key.Mid(5);
            name.Replace("\\;", ";");
            name.Replace("\\|", "|");
            return name;
        }
    return wxString();
}

// "dock_size(direction,layer,row)=size", each a whole number.
bool IsDockSize(const wxString& part)
{
    wxString rest;
    if (!part.StartsWith("dock_size(", &rest))
        return false;
    const wxString numbers = rest.BeforeFirst(')') + "," + rest.AfterFirst(')').AfterFirst('=');
    if (!rest.AfterFirst(')').StartsWith("="))
        return false;
    wxStringTokenizer fields(numbers, ",", wxTOKEN_RET_EMPTY_ALL);
    int count = 0;
    long value = 0;
    while (fields.HasMoreTokens())
        if (!fields.GetNextToken().Trim(true).Trim(false).ToLong(&value) || ++count > 4)
            return false;
    return count == 4;
}

} // namespace

bool IsReadableLayout(const wxString& perspective)
{
    static const wxString kKeys[] = {"name",  "caption", "state", "dir",   "layer",  "row",    "pos",
                                     "prop",  "bestw",   "besth", "minw",  "minh",   "maxw",   "maxh",
                                     "floatx", "floaty", "floatw", "floath"};
    // Read as the toolkit is handed it, the slide-out keys taken out.
    std::map<wxString, AutoHideSize> sizes;
    std::vector<wxString> parts = SplitUnescaped(TakeAutoHideSizes(perspective, sizes), '|');
    if (wxString(parts.front()).Trim(true).Trim(false) != "layout2")
        return false;
    // The toolkit's reader stops at the first empty part and, inside a pane, at the first empty key.
    for (size_t i = 1; i < parts.size(); ++i) {
        const wxString part = wxString(parts[i]).Trim(true);
        if (part.empty())
            break;
        if (part.StartsWith("dock_size")) {
            if (!IsDockSize(part))
                return false;
            continue;
        }
        for (const wxString& key : SplitUnescaped(part, ';')) {
            const wxString name = key.BeforeFirst('=').Lower().Trim(true).Trim(false);
            if (name.empty())
                break;
            if (std::find(std::begin(kKeys), std::end(kKeys), name) == std::end(kKeys))
                return false;
        }
    }
    return true;
}

wxString AddAutoHideSizes(const wxString& perspective, const std::function<AutoHideSize(const wxString&)>& sizeOf,
                          unsigned visibleBit)
{
    std::vector<wxString> parts = SplitUnescaped(perspective, '|');
    for (wxString& part : parts) {
        std::vector<wxString> keys = SplitUnescaped(part, ';');
        const wxString name = PaneName(keys);
        if (name.empty())
            continue;
        std::vector<wxString> out;
        for (const wxString& key : keys) {
            unsigned long state = 0;
            if (key.StartsWith("state=") && key.Mid(6).ToULong(&state)) {
                out.push_back(wxString::Format("state=%u", static_cast<unsigned>(state & ~visibleBit)));
                continue;
            }
            out.push_back(key);
            if (key.StartsWith("besth=")) {
                const AutoHideSize size = sizeOf(name);
                out.push_back(wxString::Format("autow=%d", size.first));
                out.push_back(wxString::Format("autoh=%d", size.second));
            }
        }
        part = Join(out, ";");
    }
    return Join(parts, "|");
}

wxString TakeAutoHideSizes(const wxString& perspective, std::map<wxString, AutoHideSize>& sizes)
{
    std::vector<wxString> parts = SplitUnescaped(perspective, '|');
    for (wxString& part : parts) {
        std::vector<wxString> keys = SplitUnescaped(part, ';');
        const wxString name = PaneName(keys);
        if (name.empty())
            continue;
        std::vector<wxString> out;
        AutoHideSize size{-1, -1};
        bool found = false;
        for (const wxString& key : keys) {
            long value = 0;
            if (key.StartsWith("autow=") || key.StartsWith("autoh=")) {
                if (key.Mid(6).ToLong(&value))
                    (key[4] == 'w' ? size.first : size.second) = static_cast<int>(value);
                found = true;
                continue;
            }
            out.push_back(key);
        }
        if (found)
            sizes[name] = size;
        part = Join(out, ";");
    }
    return Join(parts, "|");
}

} // namespace vd
