// Reading the five-variant shortcut texts of the command table and of commands.xml.
#include "commands/ShortcutKeys.h"

#include <cwchar>
#include <utility>

#include <wx/defs.h>
#include <wx/tokenzr.h>

namespace {

constexpr std::size_t kVariants = 5;
constexpr int kAltFlag = 1, kCtrlFlag = 2, kShiftFlag = 4;

// The variants of a text; an empty piece after a final ":" is no variant.
wxArrayString Variants(const wxString& text)
{
    wxArrayString pieces = wxStringTokenize(text, wxS(":"), wxTOKEN_RET_EMPTY_ALL);
    if (!pieces.empty() && text.EndsWith(":") && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

wxString VariantAt(const wxArrayString& variants, std::size_t i) { return i < variants.size() ? variants[i] : wxString(); }

} // namespace

namespace korta_util {

bool IsKeyEmpty(const wxString& text)
{
    if (text.empty())
        return true;
    const wxArrayString variants = Variants(text);
    for (std::size_t group = 0; group < variants.size(); group += kVariants) {
        bool allEmpty = true;
        for (std::size_t i = 0; i < kVariants; ++i)
            allEmpty = allEmpty && VariantAt(variants, group + i).empty();
        if (allEmpty)
            return true;
    }
    return false;
}

wxString GetKeyString(const wxString& text, int iKeyMapMode)
{
    if (iKeyMapMode < 0 || iKeyMapMode >= static_cast<int>(kVariants))
        return wxString();
    const wxArrayString variants = Variants(text);
    wxString result;
    for (std::size_t group = 0; group < variants.size(); group += kVariants)
        result = VariantAt(variants, group + static_cast<std::size_t>(iKeyMapMode));
    return result;
}

int GetKeyByString(const wchar_t* name)
{
    if (!name)
        return 0;
    const wxString key(name);
    for (int f = 1; f <= 12; ++f)
        if (key == wxString::Format("F%d", f))
            return WXK_F1 + f - 1;
    if (key == "TAB")
        return WXK_TAB;
    // The command table names these keys in full; read by their first letter they would bind R, L, D, A and S.
    static const std::pair<const char*, int> kNamed[] = {
        {"Right", WXK_RIGHT}, {"Left", WXK_LEFT}, {"Delete", WXK_DELETE},
        {"Add", WXK_NUMPAD_ADD}, {"Subtract", WXK_NUMPAD_SUBTRACT}};
    for (const auto& [text, code] : kNamed)
        if (key == text)
            return code;
    return key.empty() ? 0 : static_cast<int>(key[0].GetValue());
}

void AddShortCutToAccelList(int iMode, std::list<AccelKey>& list, const wxString& text, int id)
{
    if (text.empty() || !text.Contains(":") || iMode < 0)
        return;
    const wxArrayString pieces = wxStringTokenize(text, wxS(":"), wxTOKEN_RET_EMPTY_ALL);
    if (static_cast<std::size_t>(iMode) >= pieces.size())
        return;
    AccelKey entry;
    entry.command = id;
    for (const wxString& part : wxStringTokenize(pieces[static_cast<std::size_t>(iMode)], wxS("+"), wxTOKEN_STRTOK)) {
        if (part.IsSameAs("Ctrl", false) || part.IsSameAs("Cmd", false))
            entry.flags |= kCtrlFlag;
        else if (part.IsSameAs("Alt", false))
            entry.flags |= kAltFlag;
        else if (part.IsSameAs("Shift", false))
            entry.flags |= kShiftFlag;
        else
            entry.keyCode = GetKeyByString(part.wc_str());
    }
    if (entry.flags || entry.keyCode)
        list.push_back(entry);
}

} // namespace korta_util
