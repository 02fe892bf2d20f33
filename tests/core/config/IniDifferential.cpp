// Runs one sequence of reads, writes and deletes on the store's INI document and on the toolkit's INI
// object made from the same bytes.
#include "IniDifferential.h"

#include "config/IniSyntax.h"
#include "config/IniText.h"

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>

namespace vdtest {

namespace {

bool g_objected = false;

void NoteObjection(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    g_objected = true;
}


// The toolkit's text as the document keeps texts (every code point, also those UTF-8 has no place for).
std::string Bytes(const wxString& s)
{
    std::string out;
    for (const wchar_t c : s.ToStdWstring())
        vdconfig::AppendCodePoint(out, static_cast<char32_t>(c));
    return out;
}

wxString Wide(const std::string& s)
{
    return wxString::FromUTF8(s.data(), s.size());
}

// The toolkit's checks answered quietly while the ops run: its writer checks each line's conversion (a line
// it cannot write is left out on both sides), and its writes check their names.
class QuietChecks {
public:
    QuietChecks() : previous_(wxSetAssertHandler(NoteObjection)) {}
    ~QuietChecks() { wxSetAssertHandler(previous_); }
    QuietChecks(const QuietChecks&) = delete;
    QuietChecks& operator=(const QuietChecks&) = delete;

private:
    wxAssertHandler_t previous_;
};

std::string SavedText(wxFileConfig& config)
{
    wxMemoryOutputStream out;
    config.Save(out, wxConvAuto());
    std::string bytes(out.GetSize(), '\0');
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A text fit for both sides: well-formed UTF-8 (other bytes become '?'), and no zero byte in a name or path.
std::string Fit(std::string_view raw, bool allowZero)
{
    std::string out;
    for (std::size_t i = 0; i < raw.size();) {
        const auto c = static_cast<unsigned char>(raw[i]);
        const std::size_t n = vdconfig::CodePointLength(c);
        std::string one;
        if (n > 1 && n <= 4 && i + n <= raw.size())
            vdconfig::AppendCodePoint(one, vdconfig::CodePointAt(raw, i));
        const bool wellFormed = n == 1 ? c < 0x80 : one == raw.substr(i, n) && one.size() == n;
        const char32_t code = n == 1 ? c : vdconfig::CodePointAt(raw, i);
        if (wellFormed && (code >= 0xD800 && code < 0xE000) == false && code <= 0x10FFFF &&
            (c != 0 || allowZero)) {
            out.append(raw.substr(i, n));
            i += n;
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

std::string Listing(const std::vector<std::string>& entries, const std::vector<std::string>& groups)
{
    std::string s = "entries";
    for (const std::string& e : entries)
        s += " [" + e + "]";
    s += "; groups";
    for (const std::string& g : groups)
        s += " [" + g + "]";
    return s;
}

std::string ToolkitListing(wxFileConfig& ini)
{
    std::vector<std::string> entries, groups;
    wxString name;
    long cookie = 0;
    for (bool more = ini.GetFirstEntry(name, cookie); more; more = ini.GetNextEntry(name, cookie))
        entries.push_back(Bytes(name));
    for (bool more = ini.GetFirstGroup(name, cookie); more; more = ini.GetNextGroup(name, cookie))
        groups.push_back(Bytes(name));
    return Listing(entries, groups) + " counts " + std::to_string(ini.GetNumberOfEntries(true)) + "/" +
           std::to_string(ini.GetNumberOfGroups(true));
}

std::string OwnListing(vdconfig::IniDocument& doc)
{
    std::vector<std::string> entries, groups;
    for (std::size_t i = 0; i < doc.EntryCount(); ++i)
        entries.push_back(doc.EntryName(i));
    for (std::size_t i = 0; i < doc.GroupCount(); ++i)
        groups.push_back(doc.GroupName(i));
    return Listing(entries, groups) + " counts " + std::to_string(doc.NumberOfEntries(true)) + "/" +
           std::to_string(doc.NumberOfGroups(true));
}

// A renamed group can be called "." or "..": in a path such a name leads back up the tree, never into it.
bool Descends(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

// Every group's entries and values, depth first from the root.
std::string ToolkitTree(wxFileConfig& ini, const wxString& path)
{
    ini.SetPath(path);
    std::string s = Bytes(path) + ":";
    wxString name;
    long cookie = 0;
    for (bool more = ini.GetFirstEntry(name, cookie); more; more = ini.GetNextEntry(name, cookie)) {
        wxString value;
        ini.Read(name, &value);
        s += " [" + Bytes(name) + "]=[" + Bytes(value) + "]";
    }
    std::vector<wxString> groups;
    for (bool more = ini.GetFirstGroup(name, cookie); more; more = ini.GetNextGroup(name, cookie))
        groups.push_back(name);
    s += "\n";
    for (const wxString& g : groups)
        if (Descends(Bytes(g)))
            s += ToolkitTree(ini, path + "/" + g);
    return s;
}

std::string OwnTree(vdconfig::IniDocument& doc, const std::string& path)
{
    doc.SetPath(path);
    std::string s = path + ":";
    std::vector<std::string> names;
    for (std::size_t i = 0; i < doc.EntryCount(); ++i)
        names.push_back(doc.EntryName(i));
    for (const std::string& name : names) {
        std::string value;
        doc.Read(name, value);
        s += " [" + name + "]=[" + value + "]";
    }
    std::vector<std::string> groups;
    for (std::size_t i = 0; i < doc.GroupCount(); ++i)
        groups.push_back(doc.GroupName(i));
    s += "\n";
    for (const std::string& g : groups)
        if (Descends(g))
            s += OwnTree(doc, path + "/" + g);
    return s;
}

// The toolkit keeps two entries of one name when a name is fixed ("!name") twice or below its plain line,
// and answers by where its search lands; the document keeps one, so that a save cannot change the answer.
// It also keeps a fixed entry without a name ("!=x"), which the document passes by.
bool HasEntriesKeptOtherwise(wxFileConfig& ini, const wxString& path)
{
    ini.SetPath(path);
    std::vector<wxString> names, groups;
    wxString name;
    long cookie = 0;
    for (bool more = ini.GetFirstEntry(name, cookie); more; more = ini.GetNextEntry(name, cookie))
        names.push_back(name.Lower());
    for (bool more = ini.GetFirstGroup(name, cookie); more; more = ini.GetNextGroup(name, cookie))
        groups.push_back(name);
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end() || (!names.empty() && names.front().empty()))
        return true;
    for (const wxString& g : groups)
        if (Descends(Bytes(g)) && HasEntriesKeptOtherwise(ini, path + "/" + g))
            return true;
    return false;
}

// A key the store's own deletes have: one group below the root and a name, asked from the root.
bool StoreLikeDelete(const std::string& key, bool groupOnly)
{
    const std::size_t slash = key.find('/');
    const std::string group = key.substr(0, slash);
    if (group.empty() || group.find('.') != std::string::npos)
        return false;
    if (slash == std::string::npos)
        return groupOnly;
    const std::string rest = key.substr(slash + 1);
    return !rest.empty() && rest.find('/') == std::string::npos && rest.find('.') == std::string::npos;
}

} // namespace

std::unique_ptr<wxFileConfig> ToolkitIni(const std::string& bytes)
{
    static std::mutex parsing;
    const std::lock_guard<std::mutex> one(parsing);
    g_objected = false;
    const wxAssertHandler_t previous = wxSetAssertHandler(NoteObjection);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    // With logging on, the reader's own warning about a quote inside a quoted value fails the toolkit's
    // check of its format; that is no check of the text, and the store reads such a value.
    const wxLogNull quiet;
    auto ini = std::make_unique<wxFileConfig>(in, wxConvAuto());
    ini->SetExpandEnvVars(false);
    if (g_objected)
        ini.reset();
    wxSetAssertHandler(previous);
    return ini;
}

std::vector<IniOp> IniOpsFromBytes(std::string_view bytes)
{
    std::vector<IniOp> ops;
    std::size_t at = 0;
    const auto text = [&](bool allowZero) {
        if (at >= bytes.size())
            return std::string();
        const std::size_t wanted = static_cast<unsigned char>(bytes[at++]) % 32;
        const std::size_t n = std::min<std::size_t>(wanted, bytes.size() - at);
        const std::string s = Fit(bytes.substr(at, n), allowZero);
        at += n;
        return s;
    };
    while (at < bytes.size() && ops.size() < 64) {
        const auto code = static_cast<unsigned char>(bytes[at++]);
        IniOp op(static_cast<IniOp::Kind>(code % IniOp::Kinds), {}, {}, (code & 0x80) != 0);
        op.a = text(false);
        if (op.kind == IniOp::Write)
            op.b = text(true);
        else if (op.kind == IniOp::RenameEntry || op.kind == IniOp::RenameGroup)
            op.b = text(false);
        ops.push_back(std::move(op));
    }
    return ops;
}

std::string IniDifference(const std::string& text, const std::vector<IniOp>& ops)
{
    std::unique_ptr<wxFileConfig> theirs = ToolkitIni(text);
    // Texts with such entries are left out: there the document reads otherwise on purpose.
    if (theirs && HasEntriesKeptOtherwise(*theirs, "/"))
        return {};
    if (theirs)
        theirs->SetPath("/");
    std::unique_ptr<vdconfig::IniDocument> ours = vdconfig::IniFromText(text);
    if (!theirs != !ours)
        return std::string("text read by ") + (ours ? "the document only" : "the toolkit only");
    if (!ours)
        return {};
    const QuietChecks quiet;
    int step = 0;
    for (const IniOp& op : ops) {
        ++step;
        std::string answer, theirAnswer;
        const wxString a = Wide(op.a), b = Wide(op.b);
        switch (op.kind) {
        case IniOp::SetPath:
            theirs->SetPath(a);
            ours->SetPath(op.a);
            break;
        case IniOp::Read: {
            wxString value;
            std::string own;
            const bool theirsFound = theirs->Read(a, &value);
            theirAnswer = std::to_string(theirsFound) + " " + Bytes(value);
            const bool found = ours->Read(op.a, own);
            answer = std::to_string(found) + " " + (found ? own : std::string());
            break;
        }
        case IniOp::Write:
            theirAnswer = std::to_string(theirs->Write(a, b));
            answer = std::to_string(ours->Write(op.a, op.b));
            break;
        case IniOp::DeleteEntry:
        case IniOp::DeleteGroup: {
            const bool group = op.kind == IniOp::DeleteGroup;
            if (!StoreLikeDelete(op.a, group) || !ours->GetPath().empty())
                continue;
            theirAnswer = std::to_string(group ? theirs->DeleteGroup(a) : theirs->DeleteEntry(a, op.flag));
            answer = std::to_string(group ? ours->DeleteGroup(op.a) : ours->DeleteEntry(op.a, op.flag));
            break;
        }
        case IniOp::HasEntry:
            theirAnswer = std::to_string(theirs->HasEntry(a));
            answer = std::to_string(ours->HasEntry(op.a));
            break;
        case IniOp::HasGroup:
            theirAnswer = std::to_string(theirs->HasGroup(a));
            answer = std::to_string(ours->HasGroup(op.a));
            break;
        case IniOp::RenameEntry:
        case IniOp::RenameGroup: {
            // The toolkit takes names only here, and a name it cannot hold is no rename anyone asks for.
            if (op.a.empty() || op.b.empty() || op.a.find('/') != std::string::npos ||
                op.b.find('/') != std::string::npos || op.b.front() == '!')
                continue;
            const bool group = op.kind == IniOp::RenameGroup;
            theirAnswer = std::to_string(group ? theirs->RenameGroup(a, b) : theirs->RenameEntry(a, b));
            answer = std::to_string(group ? ours->RenameGroup(op.a, op.b) : ours->RenameEntry(op.a, op.b));
            break;
        }
        case IniOp::List:
            theirAnswer = ToolkitListing(*theirs);
            answer = OwnListing(*ours);
            break;
        case IniOp::Text:
            theirAnswer = SavedText(*theirs);
            answer = ours->Text();
            break;
        case IniOp::Kinds:
            break;
        }
        theirAnswer += " at " + Bytes(theirs->GetPath());
        answer += " at " + ours->GetPath();
        if (answer != theirAnswer) {
            std::ostringstream why;
            why << "op " << step << " (kind " << op.kind << " '" << op.a << "' '" << op.b << "'): toolkit <"
                << theirAnswer << "> document <" << answer << ">";
            return why.str();
        }
    }
    const std::string theirText = SavedText(*theirs), ownText = ours->Text();
    if (theirText != ownText)
        return "saved text: toolkit <" + theirText + "> document <" + ownText + ">";
    const std::string theirTree = ToolkitTree(*theirs, "/"), ownTree = OwnTree(*ours, "/");
    if (theirTree != ownTree)
        return "tree: toolkit <" + theirTree + "> document <" + ownTree + ">";
    return {};
}

} // namespace vdtest
