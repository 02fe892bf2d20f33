// The key map the options dialog edits: key entries and composite keys, the commands file read into entries and
// the entries' pending changes written back, and the chord text of the new-key entry.
#include "commands/KeyMapEntries.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <wx/defs.h>
#include <wx/tokenzr.h>

#include "commands/CommandsFileReader.h"
#include "commands/MenuConfigFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/files/WholeFile.h"
#include "foundation/text/XmlNodeHelpers.h"

namespace korta_util {

namespace {

constexpr int kSchemes = 5;

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

const xmlChar* Xml(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

std::string Utf8(const wxString& s) { return s.ToStdString(wxConvUTF8); }

wxString Attribute(xmlNode* node, const char* name) { return wxString(KORTA_xmlGetProp(node, name, false)); }

// Whether every element and attribute name under and including node is plain ASCII.
bool NamesAreAscii(const xmlNode* node)
{
    const auto ascii = [](const xmlChar* name) {
        for (const xmlChar* c = name; c && *c; ++c)
            if (*c >= 0x80)
                return false;
        return true;
    };
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (!ascii(node->name))
            return false;
        for (const xmlAttr* a = node->properties; a; a = a->next)
            if (!ascii(a->name))
                return false;
        if (!NamesAreAscii(node->children))
            return false;
    }
    return true;
}

// A field's "|" would end it early and shift every field after it, so fields carry "|" and "%" escaped.
wxString EscapeField(const wxString& field)
{
    // Nearly every field holds neither character and is taken whole: the page walks all entries at each click.
    if (field.find_first_of("%|") == wxString::npos)
        return field;
    wxString out;
    out.reserve(field.length() + 8);
    for (const wxUniChar c : field) {
        if (c == '%')
            out += "%25";
        else if (c == '|')
            out += "%7C";
        else
            out += c;
    }
    return out;
}

wxString UnescapeField(const wxString& field)
{
    if (field.find('%') == wxString::npos)
        return field;
    wxString out;
    out.reserve(field.length());
    const size_t length = field.length();
    for (size_t i = 0; i < length; ++i) {
        if (field[i] == '%' && i + 3 <= length) {
            if (field.compare(i, 3, "%25") == 0) {
                out += '%';
                i += 2;
                continue;
            }
            if (field.compare(i, 3, "%7C") == 0) {
                out += '|';
                i += 2;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The elements under the root in document order; the white space between them is passed over.
std::string FileBytes(const wxString& path)
{
    std::ifstream in(PathToNative(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<xmlNode*> Items(xmlNode* root)
{
    std::vector<xmlNode*> items;
    for (xmlNode* node = root->children; node; node = node->next)
        if (node->type == XML_ELEMENT_NODE)
            items.push_back(node);
    return items;
}

void AppendItem(xmlNode* root, const KeyEntry& entry)
{
    xmlNode* item = xmlNewChild(root, nullptr, Xml("CommandItem"), nullptr);
    const std::pair<const char*, const wxString*> attributes[] = {
        {"Label", &entry.label}, {"Name", &entry.idName}, {"ShortcutKey", &entry.compositeKey},
        {"Description", &entry.description}, {"Group", &entry.group}};
    for (const auto& [name, value] : attributes)
        xmlNewProp(item, Xml(name), Xml(Utf8(*value).c_str()));
    xmlNewProp(item, Xml("CustomLabel"), Xml(""));
}

enum Modifier { kAlt = 1, kCtrl = 2, kShift = 4, kMeta = 8 };

bool IsModifierKey(int keyCode) { return keyCode == WXK_SHIFT || keyCode == WXK_ALT || keyCode == WXK_CONTROL; }

// The prefix for the held modifiers; the key pressed counts too, since a modifier being pressed may or may not
// be in the state yet. False when none is written (no modifier, or Meta held).
bool ChordPrefix(int modifiers, int keyCode, wxString& prefix)
{
    const int held = modifiers & (kAlt | kCtrl | kShift | kMeta);
    if (held == 0 || (held & kMeta))
        return false;
    int all = held;
    if (keyCode == WXK_ALT)
        all |= kAlt;
    else if (keyCode == WXK_CONTROL)
        all |= kCtrl;
    else if (keyCode == WXK_SHIFT)
        all |= kShift;
    prefix.clear();
    if (all & kCtrl)
        prefix += "Ctrl + ";
    if (all & kAlt)
        prefix += "Alt + ";
    if (all & kShift)
        prefix += "Shift + ";
    return true;
}

wxString KeyName(int keyCode)
{
    switch (keyCode) {
    case WXK_BACK: return "BACKSPACE";
    case WXK_TAB: return "TAB";
    case WXK_ESCAPE: return "ESC";
    case WXK_DELETE: return "DEL";
    case WXK_SHIFT: return "Shift + ";
    case WXK_ALT: return "Alt + ";
    case WXK_CONTROL: return "Ctrl + ";
    case WXK_CAPITAL: return "CAPSLOCK";
    case WXK_LEFT: return "Left";
    case WXK_UP: return "Up";
    case WXK_RIGHT: return "Right";
    case WXK_DOWN: return "Down";
    case WXK_INSERT: return "INS";
    case WXK_NUMLOCK: return "NUMLOCK";
    case WXK_SCROLL: return "SCROLLLOCK";
    case WXK_NUMPAD_INSERT: return "Num Ins";
    // These keys have no name the key map can carry.
    case WXK_END:
    case WXK_HOME:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_ENTER:
    case WXK_NUMPAD_MULTIPLY:
    case WXK_NUMPAD_ADD:
    case WXK_NUMPAD_SUBTRACT:
    case WXK_NUMPAD_DECIMAL:
    case WXK_NUMPAD_DIVIDE: return wxString();
    default: break;
    }
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9)
        return wxString::Format("Num %d", keyCode - WXK_NUMPAD0);
    if (keyCode >= WXK_F1 && keyCode <= WXK_F12)
        return wxString::Format("F%d", keyCode - WXK_F1 + 1);
    // Separators of the stored forms cannot stand in a key: they would split its fields.
    if (keyCode == ':' || keyCode == '|' || keyCode <= 0 || keyCode > 0x10FFFF)
        return wxString();
    return wxString(wxUniChar(static_cast<unsigned>(keyCode)));
}

} // namespace

KeyEntry SplitKeyEntry(const wxString& text)
{
    const wxArrayString fields = wxSplit(text, '|', '\0');
    const auto field = [&](size_t i) { return i < fields.size() ? UnescapeField(fields[i]) : wxString(); };
    return {field(0), field(1), field(2), field(3), field(4), field(5)};
}

wxString JoinKeyEntry(const KeyEntry& e)
{
    return EscapeField(e.label) + "|" + EscapeField(e.idName) + "|" + EscapeField(e.compositeKey) + "|" +
           EscapeField(e.description) + "|" + EscapeField(e.group) + "|" + EscapeField(e.operation) + "|";
}

wxString SchemeKey(int scheme, const wxString& compositeKey)
{
    if (scheme < 0 || scheme >= kSchemes)
        return wxString();
    const wxArrayString fields = wxSplit(compositeKey, ':', '\0');
    return static_cast<size_t>(scheme) < fields.size() ? fields[static_cast<size_t>(scheme)] : wxString();
}

wxString PrepareCustomShortcut(int iSelectedOS, const wxString& strOld, const wxString& strNew)
{
    if (iSelectedOS < 0 || iSelectedOS >= kSchemes)
        return wxString();
    if (strOld.empty() && strNew.empty())
        return wxString();
    wxArrayString fields = strOld.empty() ? wxArrayString() : wxSplit(strOld, ':', '\0');
    // The last group of five counts; fields missing at its end read as empty.
    const size_t start = fields.empty() ? 0 : (fields.size() - 1) / kSchemes * kSchemes;
    wxArrayString group;
    for (size_t i = 0; i < kSchemes; ++i)
        group.push_back(start + i < fields.size() ? fields[start + i] : wxString());
    group[static_cast<size_t>(iSelectedOS)] = strNew;
    return wxJoin(group, ':', '\0');
}

void NormalizeLabel(wxString& sLabel)
{
    sLabel.Replace(".", "");
    sLabel.Replace("&", "");
}

wxString KeyForm(const wxString& chord)
{
    wxString key = chord;
    key.Replace(" ", "");
    return key;
}

namespace {

wxString LabelForm(wxString label)
{
    NormalizeLabel(label);
    return label;
}

} // namespace

int FindKeyHolder(const std::vector<wxString>& entries, int scheme, const wxString& key, const wxString& ofLabel)
{
    if (key.empty())
        return -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const KeyEntry e = SplitKeyEntry(entries[i]);
        if (e.operation != kKeyEntryRemoved && SchemeKey(scheme, e.compositeKey) == key &&
            (ofLabel.empty() || LabelForm(e.label) == ofLabel))
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<wxString> OtherKeyHolders(const std::vector<wxString>& entries, int scheme, const wxString& key,
                                      const wxString& exceptLabel)
{
    std::vector<wxString> labels, seen;
    if (key.empty())
        return labels;
    for (const wxString& text : entries) {
        const KeyEntry e = SplitKeyEntry(text);
        const wxString form = LabelForm(e.label);
        if (e.operation == kKeyEntryRemoved || SchemeKey(scheme, e.compositeKey) != key || form == exceptLabel ||
            std::find(seen.begin(), seen.end(), form) != seen.end())
            continue;
        seen.push_back(form);
        labels.push_back(e.label);
    }
    return labels;
}

bool RemoveSchemeKey(std::vector<wxString>& entries, int scheme, const wxString& key, const wxString& ofLabel)
{
    const int holder = FindKeyHolder(entries, scheme, key, ofLabel);
    if (holder < 0)
        return false;
    KeyEntry e = SplitKeyEntry(entries[static_cast<size_t>(holder)]);
    // Marking the holder removed takes its whole item out of the file; its keys of the other schemes come back
    // in a new entry, which also keeps the command's entry (and so its description) when it had no other.
    KeyEntry rest = e;
    rest.compositeKey = PrepareCustomShortcut(scheme, e.compositeKey, wxString());
    rest.operation = kKeyEntryAdded;
    e.operation = kKeyEntryRemoved;
    entries[static_cast<size_t>(holder)] = JoinKeyEntry(e);
    entries.insert(entries.begin(), JoinKeyEntry(rest));
    return true;
}

void ReadKeyEntries(const wxString& path, std::vector<wxString>& entries)
{
    for (const CommandsFileItem& item : ReadCommandsFile(path).items)
        entries.push_back(
            JoinKeyEntry({item.label, item.name, item.shortcutKey, item.description, item.group, wxString()}));
}

bool SaveKeyEntries(const wxString& path, std::vector<wxString>& entries, const wxString& sVersion,
                    bool bReplaceWhole)
{
    // Without the white space between items the writer indents the items it adds like the ones it keeps.
    Doc doc(bReplaceWhole ? nullptr : xmlReadFile(PathToNative(path).c_str(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET));
    const bool writeAll = !doc;
    // A damaged file is written anew from the entries read out of it; the user's own bytes are kept beside it.
    if (writeAll && !bReplaceWhole)
        if (const std::string bytes = FileBytes(path); !bytes.empty())
            KeepUserFileAside(path, bytes);
    xmlNode* root = nullptr;
    if (writeAll) {
        doc.reset(xmlNewDoc(Xml("1.0")));
        root = xmlNewNode(nullptr, Xml("COMMANDS"));
        xmlNewProp(root, Xml("version"), Xml(Utf8(sVersion).c_str()));
        xmlDocSetRootElement(doc.get(), root);
    } else if (!(root = xmlDocGetRootElement(doc.get()))) {
        return false;
    }
    bool changed = writeAll;
    for (const wxString& text : entries) {
        const KeyEntry e = SplitKeyEntry(text);
        if (writeAll) {
            // A key removed is not written back into a new file.
            if (e.operation != kKeyEntryRemoved)
                AppendItem(root, e);
        } else if (e.operation == kKeyEntryAdded) {
            AppendItem(root, e);
            changed = true;
        } else if (e.operation == kKeyEntryRemoved) {
            for (xmlNode* item : Items(root))
                if (Attribute(item, "Name") == e.idName && Attribute(item, "ShortcutKey") == e.compositeKey) {
                    xmlUnlinkNode(item);
                    xmlFreeNode(item);
                    changed = true;
                    break;
                }
        }
    }
    if (!changed)
        return false;
    // ASCII output turns every other character into a character reference, so any reader takes the bytes;
    // a name cannot be such a reference, so a file with names beyond ASCII is written in UTF-8.
    const char* encoding = NamesAreAscii(root) ? "ASCII" : "UTF-8";
    // Written beside and renamed over the file: a full disk or a crash leaves the old file whole.
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &bytes, &size, encoding, 1);
    const bool written = bytes && size > 0 &&
                         korta_util::WriteWholeFileAtomic(path, std::string(), bytes, static_cast<std::size_t>(size));
    xmlFree(bytes);
    if (!written)
        return false;
    std::vector<wxString> settled;
    for (const wxString& text : entries) {
        KeyEntry e = SplitKeyEntry(text);
        if (e.operation == kKeyEntryRemoved)
            continue;
        e.operation.clear();
        settled.push_back(JoinKeyEntry(e));
    }
    entries = std::move(settled);
    return true;
}

wxString ChordAfterKeyDown(const wxString& current, int modifiers, int keyCode)
{
    wxString value = current;
    wxString prefix;
    if (ChordPrefix(modifiers, keyCode, prefix))
        value = prefix;
    const wxString name = KeyName(keyCode);
    if ((modifiers & (kAlt | kCtrl | kShift | kMeta)) == 0)
        return keyCode == WXK_DELETE || keyCode == WXK_BACK ? wxString() : name;
    return IsModifierKey(keyCode) ? value : value + name;
}

wxString ChordPrefixAfterKeyDown(const wxString& current, int modifiers, int keyCode)
{
    wxString prefix;
    return ChordPrefix(modifiers, keyCode, prefix) ? prefix : current;
}

wxString ChordAfterKeyUp(const wxString& current, int keyCode)
{
    wxString value = current;
    value.Trim(true).Trim(false);
    return IsModifierKey(keyCode) && value.EndsWith("+") ? wxString() : current;
}

} // namespace korta_util
