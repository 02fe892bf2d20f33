// Loading INI text into sections, and writing changed sections back in place: the header of a changed
// section stays, its body is replaced, removed sections go, new ones are appended, everything else keeps
// its bytes. A changed file replaces the old one only once it is complete.
#include "git/Ini.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "foundation/files/WholeFile.h"
#include "git/GitText.h"

namespace fs = std::filesystem;

namespace {

bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool SameSection(const std::string& a, const std::string& b)
{
    return vdgit::SectionId(a) == vdgit::SectionId(b);
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (vdgit::LowerAscii(a[i]) != vdgit::LowerAscii(b[i]))
            return false;
    return true;
}

std::string TrimLeft(const std::string& s)
{
    std::size_t a = 0;
    while (a < s.size() && IsBlankByte(s[a]))
        ++a;
    return s.substr(a);
}

std::string TrimRight(std::string s)
{
    while (!s.empty() && IsBlankByte(s.back()))
        s.pop_back();
    return s;
}

bool IsBlankLine(const std::string& s)
{
    for (char c : s)
        if (!IsBlankByte(c))
            return false;
    return true;
}

// A line with its terminator ("\n", "\r\n" or none at the end of the file).
struct Line {
    std::string text;
    std::string end;
};

std::vector<Line> SplitKeepingEnds(const std::string& bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t nl = bytes.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back({bytes.substr(start), ""});
            break;
        }
        std::size_t end = nl;
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, nl + 1 - end)});
        start = nl + 1;
    }
    return lines;
}

// The section name of a header line (its text between the brackets, blanks after "[" left out), or false for any
// other line; `after` is where the line goes on after the "]". A "]" inside a quoted subsection does not close it.
bool HeaderName(const std::string& line, std::string& name, std::size_t* after = nullptr)
{
    const std::size_t start = line.find_first_not_of(" \t\r\n\v\f");
    if (start == std::string::npos || line[start] != '[')
        return false;
    const std::string text = line.substr(start);
    std::size_t a = 1;
    while (a < text.size() && (text[a] == ' ' || text[a] == '\t'))
        ++a;
    std::size_t close = a;
    bool quoted = false;
    for (; close < text.size() && (quoted || text[close] != ']'); ++close) {
        if (quoted && text[close] == '\\' && close + 1 < text.size())
            ++close;
        else if (text[close] == '"')
            quoted = !quoted;
    }
    name = text.substr(a, close - a);
    if (after)
        *after = start + std::min(close + 1, text.size());
    return true;
}

// Git's reading of the text after a key's "=". `end` is where the value's text stops in `raw` (blanks or a comment
// may follow), `continues` whether a backslash ends it, which carries the value on to the next line.
struct ValueScan {
    std::string value;
    std::size_t end = 0;
    bool continues = false;
};

ValueScan ScanValue(const std::string& raw)
{
    ValueScan scan;
    std::size_t spaces = 0; // blanks outside quotes: git writes them as as many spaces once more text follows
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (!quoted && IsBlankByte(c)) {
            spaces += scan.value.empty() ? 0 : 1;
            continue;
        }
        if (!quoted && (c == '#' || c == ';'))
            break;
        scan.value.append(spaces, ' ');
        spaces = 0;
        if (c == '\\' && i + 1 == raw.size()) {
            scan.continues = true;
            scan.value += c; // at the file's end there is no line to go on to
        } else if (c == '\\') {
            const char n = raw[++i];
            if (n == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            else if (n != '\n')
                scan.value += n == 'n' ? '\n' : n == 't' ? '\t' : n == 'b' ? '\b' : n;
        } else if (c == '"') {
            quoted = !quoted;
        } else {
            scan.value += c;
        }
        scan.end = i + 1;
    }
    return scan;
}

// Where the key a line carries starts (on its own, or after its section's header on the header's line), or npos
// for a line without one.
std::size_t KeyAt(const std::string& text)
{
    std::string name;
    std::size_t after = 0;
    HeaderName(text, name, &after);
    const std::size_t key = text.find_first_not_of(" \t\r\n\v\f", after);
    return key == std::string::npos || text[key] == '#' || text[key] == ';' ? std::string::npos : key;
}

// Where a line's value starts (after the "=" of the key it carries), or npos for a line without one.
std::size_t ValueAt(const std::string& text)
{
    const std::size_t key = KeyAt(text);
    const std::size_t eq = key == std::string::npos ? key : text.find('=', key);
    return eq == std::string::npos ? eq : eq + 1;
}

// The file's lines as git reads them: a value ended by a backslash goes on over the next line, so those lines are
// one, their inner terminators kept in its text.
std::vector<Line> LogicalLines(const std::string& bytes)
{
    std::vector<Line> lines;
    bool continues = false;
    for (Line& line : SplitKeepingEnds(bytes)) {
        if (continues) {
            lines.back().text += lines.back().end + line.text;
            lines.back().end = line.end;
        } else {
            lines.push_back(std::move(line));
        }
        const Line& last = lines.back();
        const std::size_t at = ValueAt(last.text);
        continues = !last.end.empty() && at != std::string::npos && ScanValue(last.text.substr(at)).continues;
    }
    return lines;
}

// One line of a section as read: `text` is the whole line, or what follows its section's header on the header's line.
wxSectionItem ReadItem(const std::string& text, const Line& line, int place, bool onHeader)
{
    wxSectionItem item;
    item.text = text;
    item.end = line.end;
    item.place = place;
    item.onHeader = onHeader;
    const std::string trimmed = TrimRight(TrimLeft(text));
    const std::size_t eq = trimmed.find('=');
    if (trimmed.empty()) {
        item.kind = wxSectionItem::Kind::Blank;
    } else if (trimmed[0] == '#' || trimmed[0] == ';') {
        item.kind = wxSectionItem::Kind::Comment;
    } else if (eq == std::string::npos) {
        item.kind = wxSectionItem::Kind::Raw;
    } else {
        item.key = TrimRight(trimmed.substr(0, eq));
        const std::size_t valueAt = std::min(text.find_first_not_of(" \t", text.find('=') + 1), text.size());
        const ValueScan scan = ScanValue(text.substr(valueAt));
        item.lead = text.substr(0, valueAt);
        item.value = scan.value;
        item.tail = text.substr(valueAt + scan.end);
    }
    return item;
}

// Whether a line reads as this engine writes it: a header "[name]", a key line "key=value" with the value as
// QuoteConfigValue gives it, or an empty line between sections, each ended by "\n".
bool WrittenByEngine(const Line& line)
{
    if (line.end != "\n")
        return false;
    const std::string& text = line.text;
    if (text.empty())
        return true;
    std::string name;
    if (HeaderName(text, name))
        return text == "[" + name + "]";
    const std::size_t eq = text.find('=');
    if (eq == 0 || eq == std::string::npos || text[0] == '#' || text[0] == ';' || IsBlankByte(text[0]) ||
        IsBlankByte(text[eq - 1]))
        return false;
    return text.substr(eq + 1) == vdgit::QuoteConfigValue(vdgit::ParseConfigValue(text.substr(eq + 1)));
}

std::string Narrow(const std::wstring& s)
{
    return vdgit::ToBytes(s);
}

std::wstring Wide(const std::string& s)
{
    return vdgit::FromBytes(s);
}

} // namespace

namespace vdgit {

std::string ParseConfigValue(const std::string& raw)
{
    return ScanValue(raw).value;
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        c = LowerAscii(c);
    return text;
}

bool IsGitTrue(const std::string& value)
{
    const std::string v = LowerAscii(value);
    if (v == "true" || v == "yes" || v == "on")
        return true;
    if (v.empty())
        return false;
    char* rest = nullptr;
    const long long number = std::strtoll(v.c_str(), &rest, 0); // "0x10" too
    const bool unit = rest && (*rest == 'k' || *rest == 'm' || *rest == 'g') && rest[1] == '\0';
    return rest != v.c_str() && rest && (*rest == '\0' || unit) && number != 0;
}

std::string SectionId(const std::string& header)
{
    const std::size_t blank = header.find_first_of(" \t");
    if (blank == std::string::npos)
        return LowerAscii(header); // "diff", or the older "difftool.x" whose subsection git lowers too
    std::string id = LowerAscii(header.substr(0, blank)) + ".";
    std::size_t i = header.find_first_not_of(" \t", blank);
    if (i == std::string::npos || header[i] != '"')
        return id + header.substr(i == std::string::npos ? blank : i);
    for (++i; i < header.size() && header[i] != '"'; ++i) {
        if (header[i] == '\\' && i + 1 < header.size())
            ++i;
        id += header[i];
    }
    return id;
}

std::string QuoteConfigValue(const std::string& value)
{
    bool needs = !value.empty() && (IsBlankByte(value.front()) || IsBlankByte(value.back()));
    for (char c : value)
        needs = needs || c == '"' || c == '\\' || c == '#' || c == ';' || c == '\n' || c == '\t' || c == '\b';
    if (!needs)
        return value;
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

} // namespace vdgit

// --- wxSection

bool wxSection::IsKey(const std::string& key) const
{
    for (const wxSectionItem& item : m_items)
        if (item.kind == wxSectionItem::Kind::Key && EqualNoCase(item.key, key))
            return true;
    return false;
}

std::string wxSection::GetString(const std::string& key, const std::string& def) const
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (it->kind == wxSectionItem::Kind::Key && EqualNoCase(it->key, key))
            return it->value;
    return def;
}

void wxSection::WriteString(const std::string& key, const std::string& value)
{
    m_bModified = true;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (it->kind == wxSectionItem::Kind::Key && EqualNoCase(it->key, key)) {
            if (it->value != value) {
                it->value = value;
                it->text.clear();
            }
            return;
        }
    m_items.push_back({wxSectionItem::Kind::Key, key, value, {}, {}, {}, -1, {}, false});
}

bool wxSection::DelKey(const std::string& key)
{
    const std::size_t before = m_items.size();
    std::erase_if(m_items, [&](const wxSectionItem& item) {
        return item.kind == wxSectionItem::Kind::Key && EqualNoCase(item.key, key);
    });
    if (m_items.size() == before)
        return false;
    m_bModified = true;
    return true;
}

bool wxSection::RenameKey(const std::string& oldKey, const std::string& newKey)
{
    bool found = false;
    for (wxSectionItem& item : m_items)
        if (item.kind == wxSectionItem::Kind::Key && EqualNoCase(item.key, oldKey)) {
            item.key = newKey;
            item.text.clear();
            item.lead.clear();
            found = true;
        }
    if (found)
        m_bModified = true;
    return found;
}

std::vector<std::string> wxSection::GetValues() const
{
    std::vector<std::string> values;
    for (const wxSectionItem& item : m_items)
        if (item.kind == wxSectionItem::Kind::Key)
            values.push_back(item.value);
    return values;
}

int wxSection::GetCount() const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const wxSectionItem& item) {
        return item.kind != wxSectionItem::Kind::Blank;
    }));
}

std::string wxSection::Place(int place, bool last, const std::string& newEnd) const
{
    // The lines read under this header in their order, then the added ones before its closing blank lines.
    std::vector<const wxSectionItem*> lines;
    std::vector<const wxSectionItem*> added;
    for (const wxSectionItem& item : m_items)
        if (InPlace(item, place, last))
            (item.place == place ? lines : added).push_back(&item);
    std::size_t at = lines.size();
    while (at > 0 && lines[at - 1]->kind == wxSectionItem::Kind::Blank)
        --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    std::string body;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const wxSectionItem& item = *lines[k];
        const bool same = !item.text.empty() || item.kind != wxSectionItem::Kind::Key;
        const std::string lead = item.lead.empty() ? item.key + "=" : item.lead;
        body += same ? item.text : lead + vdgit::QuoteConfigValue(item.value) + item.tail;
        // Only the file's last line may lack a terminator; a line added after it gets one.
        body += (item.place < 0 || (item.end.empty() && k + 1 < lines.size())) ? newEnd : item.end;
    }
    return body;
}

bool wxSection::HasHeaderLine(int place) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const wxSectionItem& item) { return item.onHeader && item.place == place; });
}

bool wxSection::PlaceHasLines(int place, bool last) const
{
    return std::any_of(m_items.begin(), m_items.end(), [&](const wxSectionItem& item) {
        return InPlace(item, place, last) && item.kind != wxSectionItem::Kind::Blank;
    });
}

void wxSection::ForgetPlaces()
{
    for (wxSectionItem& item : m_items)
        if (item.place >= 0) {
            item.place = -1;
            item.onHeader = false;
            if (item.kind == wxSectionItem::Kind::Key) {
                item.text.clear();
                item.lead.clear();
            }
        }
    std::erase_if(m_items, [](const wxSectionItem& item) { return item.kind == wxSectionItem::Kind::Blank; });
    m_places = 0;
}

// --- wxIni

const wxSection* wxIni::Find(const std::string& name) const
{
    for (const wxSection& s : m_sections)
        if (SameSection(s.Name(), name))
            return &s;
    return nullptr;
}

wxSection* wxIni::Find(const std::string& name)
{
    return const_cast<wxSection*>(static_cast<const wxIni*>(this)->Find(name));
}

void wxIni::Empty()
{
    m_sections.clear();
    m_pReSec.clear();
}

void wxIni::Load(const std::string& text)
{
    Empty();
    wxSection* current = nullptr;
    int place = 0;
    for (const Line& line : LogicalLines(text)) {
        std::string name;
        std::size_t after = 0;
        if (HeaderName(line.text, name, &after)) {
            // A header seen before opens one more place of the same section: git reads them as one.
            current = Find(name);
            if (!current) {
                m_sections.emplace_back(name);
                current = &m_sections.back();
            }
            place = current->AddPlace();
            // Git reads a key written after the header on its line as the section's first.
            if (KeyAt(line.text) != std::string::npos)
                current->AddItem(ReadItem(line.text.substr(after), line, place, true));
            continue;
        }
        if (current) // lines before the first header stay in the file untouched
            current->AddItem(ReadItem(line.text, line, place, false));
    }
}

namespace {

struct FileStamp {
    bool regular = false;
    long long mtime = 0;
    long long size = -1;
};

FileStamp Stamp(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<long long>(st.st_size)};
}

// The file a write must replace: the target of a link, so that a linked configuration stays linked.
std::string RealPath(const std::string& path)
{
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    return ec ? path : real.string();
}

} // namespace

bool wxIni::Open(const std::wstring& path, OpenFlags mode)
{
    const std::string name = RealPath(Narrow(path));
    if (mode == modeCreate && !Stamp(name).regular) {
        std::error_code ec;
        if (!fs::exists(name, ec))
            if (FILE* created = std::fopen(name.c_str(), "a"))
                std::fclose(created);
    }
    const std::wstring full = Wide(RealPath(Narrow(path)));
    const FileStamp stamp = Stamp(Narrow(full));
    if (full == m_szFileName && stamp.regular && stamp.mtime == m_cTime && stamp.size == m_size) {
        m_nOpenFlag = mode;
        return true;
    }
    if (full != m_szFileName)
        Close();
    m_nOpenFlag = mode;
    if (!stamp.regular) {
        Empty();
        m_szFileName.clear();
        return false;
    }
    std::string bytes;
    if (stamp.size > 0 && !korta_util::ReadFileBytes(wxString(full), bytes, 0))
        return true; // unreadable now: what was loaded stays
    m_szFileName = full;
    m_cTime = stamp.mtime;
    m_size = stamp.size;
    Load(bytes);
    return true;
}

bool wxIni::OpenDat(const std::string& text)
{
    Close();
    m_nOpenFlag = modeReadonly;
    if (text.empty())
        return false;
    Load(text);
    return true;
}

std::string wxIni::Rewrite(const std::string& current) const
{
    std::vector<Line> lines = LogicalLines(current);
    std::string out;
    auto removed = [&](const std::string& name) {
        return std::find(m_pReSec.begin(), m_pReSec.end(), vdgit::SectionId(name)) != m_pReSec.end();
    };
    // How many headers each section has in the text, so that its last place takes the lines added since.
    std::map<std::string, int> places;
    std::string name;
    for (const Line& line : lines)
        if (HeaderName(line.text, name))
            ++places[vdgit::SectionId(name)];
    std::map<std::string, int> seen;
    std::size_t i = 0;
    // Lines before the first header are never touched.
    while (i < lines.size() && !HeaderName(lines[i].text, name)) {
        out += lines[i].text + lines[i].end;
        ++i;
    }
    // A line added where none had a terminator ends as the file's lines do.
    std::string fileEnd = "\n";
    for (const Line& line : lines)
        if (!line.end.empty()) {
            fileEnd = line.end;
            break;
        }
    bool tailDropped = false;  // the file's last sections went
    bool tailInOwnForm = true; // and every line of them read as this engine writes it
    while (i < lines.size()) {
        std::size_t after = 0;
        HeaderName(lines[i].text, name, &after);
        const bool keyOnHeader = KeyAt(lines[i].text) != std::string::npos;
        const std::string id = vdgit::SectionId(name);
        const int place = seen[id]++;
        const bool last = place + 1 == places[id];
        std::size_t next = i + 1;
        std::string ignored;
        bool hadLines = keyOnHeader;
        for (; next < lines.size() && !HeaderName(lines[next].text, ignored); ++next)
            hadLines = hadLines || !IsBlankLine(lines[next].text);
        const wxSection* section = Find(name);
        const bool changed = section && section->IsModified();
        // A place goes with its section, or when a change left it (or the whole section) with no line but blanks.
        const bool emptied = changed && !section->PlaceHasLines(place, last) && (hadLines || section->GetCount() == 0);
        const bool dropped = (!section && removed(name)) || emptied;
        if (dropped) {
            if (!tailDropped)
                tailInOwnForm = true;
            for (std::size_t k = i; k < next; ++k)
                tailInOwnForm = tailInOwnForm && WrittenByEngine(lines[k]);
        } else if (changed) {
            const std::string end = lines[i].end.empty() ? fileEnd : lines[i].end;
            // A key kept on the header's line is written by the place; the header alone keeps the rest of its line.
            std::string text = keyOnHeader ? lines[i].text.substr(0, after) : lines[i].text;
            if (!keyOnHeader || !section->HasHeaderLine(place))
                text += end;
            text += section->Place(place, last, end);
            // The file's last line had no terminator: the line now last has none either, so that a line added
            // there and taken away again leaves the file as it was.
            if (next == lines.size() && lines.back().end.empty())
                text.resize(text.size() - (text.ends_with("\r\n") ? 2 : text.ends_with("\n") ? 1 : 0));
            out += text;
        } else {
            for (std::size_t k = i; k < next; ++k)
                out += lines[k].text + lines[k].end;
        }
        tailDropped = dropped;
        i = next;
    }
    // Sections appended at the end came after one empty line of their own, or after the terminator the file's
    // last line lacked; that goes with them, so that taking back what was appended gives the file back as it was.
    // Only a tail in this engine's own form is taken for one it appended: git appends its sections with no empty
    // line before them, and the line before those keeps its terminator.
    const std::size_t n = out.size();
    if (tailDropped && n >= 2 && out.compare(n - 2, 2, "\n\n") == 0)
        out.pop_back();
    else if (tailDropped && tailInOwnForm && n >= 2 && out[n - 1] == '\n' && out[n - 2] != '\r')
        out.pop_back();
    for (const wxSection& section : m_sections) {
        if (!section.IsModified() || places.count(vdgit::SectionId(section.Name())))
            continue;
        const std::string body = section.Place(-1, true, "\n");
        if (!section.PlaceHasLines(-1, true))
            continue;
        // One empty line of its own before a new section, after any the file ends with, so that taking the
        // section back gives those back too; a last line without its terminator only gets that.
        if (!out.empty())
            out += '\n';
        out += "[" + section.Name() + "]\n" + body;
    }
    return out;
}

void wxIni::Flush()
{
    if (m_szFileName.empty() || !(m_nOpenFlag & 1))
        return;
    bool pending = !m_pReSec.empty();
    for (const wxSection& s : m_sections)
        pending = pending || s.IsModified();
    if (!pending)
        return;
    const std::string path = Narrow(m_szFileName);
    if (!Stamp(path).regular)
        return;
    std::string current;
    if (!korta_util::ReadFileBytes(wxString(m_szFileName), current, 0))
        return;
    const std::string next = Rewrite(current);
    for (wxSection& s : m_sections)
        s.RemoveModified();
    m_pReSec.clear();
    if (next == current)
        return;
    // The new text goes to a file beside the old one and replaces it only once it is complete.
    const bool ok = next.empty() ? korta_util::WriteWholeFileAtomic(wxString(m_szFileName), "", "", 0)
                                 : korta_util::SetFileContent(wxString(m_szFileName), next, nullptr, 1) == 1;
    if (ok) {
        const FileStamp stamp = Stamp(path);
        m_cTime = stamp.mtime;
        m_size = stamp.size;
    }
}

void wxIni::Close()
{
    Flush();
    Empty();
    m_szFileName.clear();
    m_cTime = 0;
    m_size = -1;
    m_nOpenFlag = modeReadWrite;
}

bool wxIni::Current()
{
    if (m_szFileName.empty())
        return false;
    const FileStamp stamp = Stamp(Narrow(m_szFileName));
    if (stamp.regular && stamp.mtime == m_cTime && stamp.size == m_size)
        return true;
    const std::wstring name = m_szFileName;
    const OpenFlags mode = m_nOpenFlag;
    Close(); // writes the changes into the file as it now stands
    return Open(name, mode);
}

bool wxIni::RenameSection(const std::wstring& oldName, const std::wstring& newName)
{
    wxSection* old = Find(Narrow(oldName));
    if (!old)
        return false;
    wxSection moved = *old;
    DelSection(oldName);
    DelSection(newName);
    moved.Rename(Narrow(newName));
    moved.ForgetPlaces();
    moved.SetModified();
    m_sections.push_back(std::move(moved));
    return true;
}

bool wxIni::EqualSections(const std::wstring& first, const std::wstring& second) const
{
    const wxSection* a = Find(Narrow(first));
    const wxSection* b = Find(Narrow(second));
    if (!a || !b)
        return false;
    const std::vector<std::string> va = a->GetValues();
    const std::vector<std::string> vb = b->GetValues();
    if (va.size() != vb.size())
        return false;
    for (std::size_t i = 0; i < va.size(); ++i)
        if (!EqualNoCase(va[i], vb[i]))
            return false;
    return true;
}

bool wxIni::RenameKey(const std::wstring& section, const std::wstring& oldKey, const std::wstring& newKey)
{
    wxSection* s = Find(Narrow(section));
    return s && s->RenameKey(Narrow(oldKey), Narrow(newKey));
}

std::wstring wxIni::GetStringEx(const std::vector<std::wstring>& sections, const std::wstring& key,
                                const std::wstring& def) const
{
    for (const std::wstring& name : sections) {
        const wxSection* s = Find(Narrow(name));
        if (s && s->IsKey(Narrow(key)))
            return Wide(s->GetString(Narrow(key), {}));
    }
    return def;
}

bool wxIni::WriteStruct(const std::wstring& section, const std::wstring& key, const void* data, std::size_t size)
{
    if (!data || size == 0)
        return false;
    static const char digits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::wstring text;
    unsigned sum = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        const unsigned char b = i < size ? bytes[i] : static_cast<unsigned char>(sum & 0xff);
        sum += i < size ? b : 0;
        text += static_cast<wchar_t>(digits[b >> 4]);
        text += static_cast<wchar_t>(digits[b & 0xf]);
    }
    return WriteString(section, key, text);
}

bool wxIni::GetStruct(const std::wstring& section, const std::wstring& key, void* data, std::size_t size) const
{
    const wxSection* s = Find(Narrow(section));
    if (!data || size == 0 || !s || !s->IsKey(Narrow(key)))
        return false;
    const std::string text = s->GetString(Narrow(key), {});
    if (text.size() / 2 != size + 1)
        return false;
    const auto nibble = [](char c) -> unsigned {
        if (c >= '0' && c <= '9')
            return static_cast<unsigned>(c - '0');
        if (c >= 'A' && c <= 'F')
            return static_cast<unsigned>(c - 'A' + 10);
        if (c >= 'a' && c <= 'f')
            return static_cast<unsigned>(c - 'a' + 10);
        return 0;
    };
    auto* bytes = static_cast<unsigned char*>(data);
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>(nibble(text[2 * i]) << 4 | nibble(text[2 * i + 1]));
        sum += bytes[i];
    }
    const unsigned check = nibble(text[2 * size]) << 4 | nibble(text[2 * size + 1]);
    return check == (sum & 0xff);
}

bool wxIni::IsSection(const std::wstring& name) const
{
    return Find(Narrow(name)) != nullptr;
}

wxSection* wxIni::GetSection(const std::wstring& name)
{
    return Find(Narrow(name));
}

wxSection* wxIni::AddSection(const std::wstring& name)
{
    if (wxSection* s = Find(Narrow(name)))
        return s;
    m_sections.emplace_back(Narrow(name));
    return &m_sections.back();
}

bool wxIni::DelSection(const std::wstring& name)
{
    const std::string id = vdgit::SectionId(Narrow(name));
    const std::size_t before = m_sections.size();
    std::erase_if(m_sections, [&](const wxSection& s) { return vdgit::SectionId(s.Name()) == id; });
    if (m_sections.size() == before)
        return false;
    if (std::find(m_pReSec.begin(), m_pReSec.end(), id) == m_pReSec.end())
        m_pReSec.push_back(id);
    return true;
}

std::vector<std::wstring> wxIni::GetSectionNames() const
{
    std::vector<std::wstring> names;
    for (const wxSection& s : m_sections)
        names.push_back(Wide(s.Name()));
    return names;
}

std::wstring wxIni::GetString(const std::wstring& section, const std::wstring& key, const std::wstring& def) const
{
    const wxSection* s = Find(Narrow(section));
    if (!s || !s->IsKey(Narrow(key)))
        return def;
    return Wide(s->GetString(Narrow(key), {}));
}

bool wxIni::WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    AddSection(section)->WriteString(Narrow(key), Narrow(value));
    return true;
}

bool wxIni::DelKey(const std::wstring& section, const std::wstring& key)
{
    wxSection* s = Find(Narrow(section));
    return s && s->DelKey(Narrow(key));
}

long long wxIni::GetInt(const std::wstring& section, const std::wstring& key, long long def) const
{
    const wxSection* s = Find(Narrow(section));
    if (!s || !s->IsKey(Narrow(key)))
        return def;
    const std::string text = s->GetString(Narrow(key), {});
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return (text.empty() || *end) ? 0 : value;
}

bool wxIni::WriteInt(const std::wstring& section, const std::wstring& key, long long value)
{
    return WriteString(section, key, std::to_wstring(value));
}

bool wxIni::GetBool(const std::wstring& section, const std::wstring& key, bool def) const
{
    const wxSection* s = Find(Narrow(section));
    if (!s || !s->IsKey(Narrow(key)))
        return def;
    return std::strtol(s->GetString(Narrow(key), {}).c_str(), nullptr, 10) != 0;
}

bool wxIni::WriteBool(const std::wstring& section, const std::wstring& key, bool value)
{
    return WriteString(section, key, value ? L"1" : L"0");
}
