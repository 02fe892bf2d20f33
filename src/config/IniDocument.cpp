// A settings file held as its lines and the groups and entries they make.
#include "config/IniDocument.h"

#include "config/IniSyntax.h"

#include <algorithm>

namespace vdconfig {

struct IniDocument::Line {
    std::string text;
    Line* prev = nullptr;
    Line* next = nullptr;
};

struct IniDocument::Entry {
    std::string name;
    std::string value;
    Group* group = nullptr;
    Line* line = nullptr;
    bool hasValue = false;
    // Written in the file as "!name": never changed by a write.
    bool immutable = false;
};

struct IniDocument::Group {
    std::string name;
    Group* parent = nullptr;
    // Both kept in name order (without case); an entry or group is found by halving.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Group>> subgroups;
    // The header line (for the root: its first entry's line, or a "[]" header).
    Line* line = nullptr;
    Entry* lastEntry = nullptr;
    Group* lastGroup = nullptr;

    std::string FullName() const { return parent ? parent->FullName() + "/" + name : std::string(); }

    template <typename T>
    static T* Find(const std::vector<std::unique_ptr<T>>& items, std::string_view name)
    {
        std::size_t lo = 0, hi = items.size();
        while (lo < hi) {
            const std::size_t i = (lo + hi) / 2;
            const int res = CompareNoCase(items[i]->name, name);
            if (res > 0)
                hi = i;
            else if (res < 0)
                lo = i + 1;
            else
                return items[i].get();
        }
        return nullptr;
    }

    template <typename T>
    static T* Add(std::vector<std::unique_ptr<T>>& items, std::unique_ptr<T> item)
    {
        const auto at = std::lower_bound(items.begin(), items.end(), item->name,
                                         [](const std::unique_ptr<T>& a, const std::string& name) {
                                             return CompareNoCase(a->name, name) < 0;
                                         });
        return items.insert(at, std::move(item))->get();
    }

    template <typename T>
    static std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& items, const T* item)
    {
        const auto at =
            std::find_if(items.begin(), items.end(), [item](const std::unique_ptr<T>& p) { return p.get() == item; });
        std::unique_ptr<T> taken = std::move(*at);
        items.erase(at);
        return taken;
    }

    Group* Subgroup(std::string_view n) const { return Find(subgroups, n); }
    Entry* FindEntry(std::string_view n) const { return Find(entries, n); }

    Group* AddSubgroup(std::string_view n)
    {
        auto group = std::make_unique<Group>();
        group->name = n;
        group->parent = this;
        return Add(subgroups, std::move(group));
    }

    bool IsEmpty() const { return entries.empty() && subgroups.empty(); }
};

namespace {

// The parts of a path. An extra ".." is passed by; a "." part is passed by too, but stays in front of the
// next part's name ("a/./b" names the group ".b" under "a"), as the program's older files have it.
std::vector<std::string> SplitPath(std::string_view path)
{
    std::vector<std::string> parts;
    std::string current;
    for (std::size_t i = 0;; ++i) {
        if (i == path.size() || path[i] == '/') {
            if (current == ".") {
            } else if (current == "..") {
                if (!parts.empty())
                    parts.pop_back();
                current.clear();
            } else if (!current.empty()) {
                parts.push_back(std::move(current));
                current.clear();
            }
            if (i == path.size())
                break;
        } else {
            current += path[i];
        }
    }
    return parts;
}

// Trailing blanks (ASCII ones only) off a name.
std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.back()) < 127 && IsSpace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::size_t SkipSpaces(std::string_view s, std::size_t at)
{
    while (at < s.size()) {
        std::size_t n = 1;
        if (!IsSpace(CodePointAt(s, at, &n)))
            break;
        at += n;
    }
    return at;
}

// Whether the text holds a code point above U+10FFFF, which UTF-8 cannot write; only a lead byte from 0xF4
// up can begin one.
bool HasUnwritable(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0xF4) {
            std::size_t n = 1;
            if (CodePointAt(text, i, &n) > 0x10FFFF)
                return true;
            i += n - 1;
        }
    return false;
}

} // namespace

// A key's path taken for the length of one access and the earlier path set again after it.
class IniDocument::PathChange {
public:
    PathChange(IniDocument& doc, std::string_view key) : doc_(doc)
    {
        const std::size_t slash = key.rfind('/');
        std::string_view path;
        if (slash == std::string_view::npos) {
            name_ = key;
        } else {
            path = key.substr(0, slash);
            name_ = key.substr(slash + 1);
        }
        if (path.empty() && !key.empty() && key.front() == '/')
            path = "/";
        if (!path.empty() && doc.path_ != path) {
            changed_ = true;
            old_ = doc.path_;
            if (old_.empty() || old_.front() != '/')
                old_ += '/';
            doc.ChangePath(path, true);
        }
    }
    ~PathChange()
    {
        if (changed_)
            doc_.ChangePath(old_, true);
    }
    PathChange(const PathChange&) = delete;
    PathChange& operator=(const PathChange&) = delete;

    std::string_view Name() const { return name_; }

    // After a group was deleted: the deepest part of the earlier path that is still there.
    void KeepToExisting()
    {
        if (!changed_)
            return;
        while (!doc_.HasGroup(old_)) {
            const std::size_t slash = old_.rfind('/');
            old_ = slash == std::string::npos ? std::string() : old_.substr(0, slash);
            if (old_.empty())
                old_ = "/";
        }
    }

private:
    IniDocument& doc_;
    std::string_view name_;
    std::string old_;
    bool changed_ = false;
};

IniDocument::IniDocument() : root_(std::make_unique<Group>()), current_(root_.get()) {}

IniDocument::~IniDocument() = default;

IniDocument::Line* IniDocument::Append(std::string text)
{
    Line& line = lines_.emplace_back();
    line.text = std::move(text);
    line.prev = tail_;
    if (tail_)
        tail_->next = &line;
    else
        head_ = &line;
    tail_ = &line;
    return &line;
}

IniDocument::Line* IniDocument::InsertAfter(std::string text, Line* after)
{
    if (after == tail_)
        return Append(std::move(text));
    Line& line = lines_.emplace_back();
    line.text = std::move(text);
    if (!after) {
        line.next = head_;
        head_->prev = &line;
        head_ = &line;
    } else {
        line.next = after->next;
        line.prev = after;
        after->next->prev = &line;
        after->next = &line;
    }
    return &line;
}

void IniDocument::Remove(Line* line)
{
    (line->prev ? line->prev->next : head_) = line->next;
    (line->next ? line->next->prev : tail_) = line->prev;
    line->prev = line->next = nullptr;
}

std::string IniDocument::Text() const
{
    std::string text;
    for (const Line* line = head_; line; line = line->next) {
        // The files' writer leaves out a line it cannot write.
        if (HasUnwritable(line->text))
            continue;
        // A line is written as a C string: a zero byte in it ends the line and its line end.
        const std::size_t zero = line->text.find('\0');
        if (zero != std::string::npos) {
            text.append(line->text, 0, zero);
            continue;
        }
        text += line->text;
        text += '\n';
    }
    return text;
}

namespace {

// An absolute path whose every part is a plain name (no empty, "." or ".." part): its parts are the names
// between its slashes, and it is its own written form.
bool IsPlainAbsolute(std::string_view path)
{
    if (path.size() < 2 || path.front() != '/' || path.back() == '/')
        return false;
    for (std::size_t start = 1; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

bool IniDocument::ChangePath(std::string_view path, bool create)
{
    if (path.empty()) {
        path_.clear();
        current_ = root_.get();
        return true;
    }
    // One step down; a group not there is made only when asked.
    const auto stepInto = [this, create](std::string_view part) {
        Group* next = current_->Subgroup(part);
        if (!next && create)
            next = current_->AddSubgroup(part);
        if (next)
            current_ = next;
        return next != nullptr;
    };
    if (IsPlainAbsolute(path)) {
        // The common case, a section's path, without splitting it into texts of its own.
        current_ = root_.get();
        for (std::size_t start = 1; start <= path.size();) {
            std::size_t end = path.find('/', start);
            if (end == std::string_view::npos)
                end = path.size();
            if (!stepInto(path.substr(start, end - start)))
                return false;
            start = end + 1;
        }
        path_.assign(path);
        return true;
    }
    const std::vector<std::string> parts =
        path.front() == '/' ? SplitPath(path) : SplitPath(path_ + "/" + std::string(path));
    // A lookup that fails part-way leaves the current group where it stopped; the path text stays.
    current_ = root_.get();
    for (const std::string& part : parts)
        if (!stepInto(part))
            return false;
    path_.clear();
    for (const std::string& part : parts) {
        path_ += '/';
        path_ += part;
    }
    return true;
}

void IniDocument::SetPath(std::string_view path)
{
    ChangePath(path, true);
}

IniDocument::Line* IniDocument::GroupLine(Group& group)
{
    if (!group.line && group.parent) {
        const std::string full = group.FullName();
        Line* after = LastGroupLine(*group.parent);
        group.line = InsertAfter("[" + NameForFile(std::string_view(full).substr(1)) + "]", after);
        group.parent->lastGroup = &group;
    }
    return group.line;
}

IniDocument::Line* IniDocument::LastEntryLine(Group& group)
{
    return group.lastEntry ? group.lastEntry->line : GroupLine(group);
}

IniDocument::Line* IniDocument::LastGroupLine(Group& group)
{
    return group.lastGroup ? LastGroupLine(*group.lastGroup) : LastEntryLine(group);
}

IniDocument::Entry* IniDocument::AddEntry(Group& group, std::string_view name)
{
    if (name.empty())
        refused_ = true; // no reader of these files takes an entry without a name
    auto entry = std::make_unique<Entry>();
    entry->group = &group;
    entry->immutable = !name.empty() && name.front() == '!';
    entry->name = entry->immutable ? name.substr(1) : name;
    return Group::Add(group.entries, std::move(entry));
}

void IniDocument::SetLastEntry(Group& group, Entry* entry)
{
    group.lastEntry = entry;
    // Only the root can be without a line of its own when it gets an entry: the entry's line is its line.
    if (!group.line)
        group.line = entry->line;
}

void IniDocument::SetEntryLine(Entry& entry, Line* line)
{
    entry.line = line;
    SetLastEntry(*entry.group, &entry);
}

void IniDocument::SetValue(Entry& entry, std::string_view value, bool byUser)
{
    if (byUser && entry.immutable)
        return;
    if (entry.hasValue && entry.value == value)
        return;
    entry.hasValue = true;
    entry.value = value;
    if (!byUser)
        return;
    std::string text = NameForFile(entry.name) + "=" + ValueForFile(value);
    if (entry.line) {
        entry.line->text = std::move(text);
        return;
    }
    Line* after = LastEntryLine(*entry.group);
    entry.line = InsertAfter(std::move(text), after);
    SetLastEntry(*entry.group, &entry);
}

bool IniDocument::Read(std::string_view key, std::string& value)
{
    const PathChange path(*this, key);
    const Entry* entry = current_->FindEntry(path.Name());
    if (!entry)
        return false;
    value = entry->value;
    return true;
}

bool IniDocument::Write(std::string_view key, std::string_view value)
{
    const PathChange path(*this, key);
    const std::string_view name = path.Name();
    if (name.empty()) {
        // An empty name writes the group itself: it gets its line.
        GroupLine(*current_);
        return true;
    }
    if (name.front() == '!')
        return false;
    Entry* entry = current_->FindEntry(name);
    if (!entry)
        entry = AddEntry(*current_, name);
    SetValue(*entry, value, true);
    return true;
}

bool IniDocument::DeleteEntryOf(Group& group, std::string_view name)
{
    Entry* entry = group.FindEntry(name);
    if (!entry)
        return false;
    if (Line* line = entry->line) {
        if (entry == group.lastEntry) {
            // The entry on the line just above, when there is one, is the group's last entry now.
            Entry* newLast = nullptr;
            const Line* above = line->prev;
            for (const auto& other : group.entries)
                if (other->line == above) {
                    newLast = other.get();
                    break;
                }
            group.lastEntry = newLast;
            if (!group.parent && group.line == line)
                group.line = nullptr;
        }
        Remove(line);
    }
    Group::Take(group.entries, entry);
    return true;
}

void IniDocument::DeleteSubgroup(Group& parent, Group* child)
{
    // Its entries' lines go; lines that are no entry (comments) stay where they are.
    for (const auto& entry : child->entries)
        if (entry->line)
            Remove(entry->line);
    while (!child->subgroups.empty())
        DeleteSubgroup(*child, child->subgroups.front().get());
    if (Line* line = child->line) {
        if (child == parent.lastGroup) {
            // The nearest subgroup header above, up to the parent's own line, is the last group now.
            Group* newLast = nullptr;
            const Line* above = line->prev;
            while (above != parent.line) {
                for (const auto& other : parent.subgroups)
                    if (other->line == above) {
                        newLast = other.get();
                        break;
                    }
                if (newLast || !above)
                    break;
                above = above->prev;
            }
            parent.lastGroup = above == parent.line ? nullptr : newLast;
        }
        Remove(line);
    }
    Group::Take(parent.subgroups, child);
}

bool IniDocument::DeleteEntry(std::string_view key, bool groupIfEmpty)
{
    const PathChange path(*this, key);
    if (!DeleteEntryOf(*current_, path.Name()))
        return false;
    if (groupIfEmpty && current_->IsEmpty() && current_ != root_.get()) {
        const std::string name = current_->name;
        ChangePath("..", true);
        if (Group* emptied = current_->Subgroup(name))
            DeleteSubgroup(*current_, emptied);
    }
    return true;
}

bool IniDocument::DeleteGroup(std::string_view key)
{
    std::string_view trimmed = key;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    PathChange path(*this, trimmed);
    Group* group = current_->Subgroup(path.Name());
    if (!group)
        return false;
    DeleteSubgroup(*current_, group);
    path.KeepToExisting();
    return true;
}

bool IniDocument::HasGroup(std::string_view path)
{
    if (path.empty())
        return false;
    const std::string old = path_;
    const bool found = ChangePath(path, false);
    ChangePath(old, true);
    return found;
}

bool IniDocument::HasEntry(std::string_view key)
{
    const std::size_t slash = key.rfind('/');
    std::string_view path = slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
    if (path.empty() && !key.empty() && key.front() == '/')
        path = "/";
    std::string old;
    if (!path.empty()) {
        old = path_.empty() ? std::string("/") : path_;
        if (!ChangePath(path, false))
            return false;
    }
    const bool exists = current_->FindEntry(slash == std::string_view::npos ? key : key.substr(slash + 1)) != nullptr;
    if (!old.empty())
        ChangePath(old, true);
    return exists;
}

bool IniDocument::RenameEntry(std::string_view oldName, std::string_view newName)
{
    const Entry* entry = current_->FindEntry(oldName);
    if (!entry || current_->FindEntry(newName))
        return false;
    const std::string value = entry->value;
    if (!DeleteEntryOf(*current_, oldName))
        return false;
    SetValue(*AddEntry(*current_, newName), value, true);
    return true;
}

void IniDocument::RewriteGroupLines(Group& group)
{
    // Written without escapes, as the header of a renamed group always has been.
    if (Line* line = GroupLine(group))
        line->text = "[" + group.FullName().substr(1) + "]";
    for (const auto& sub : group.subgroups)
        RewriteGroupLines(*sub);
}

bool IniDocument::RenameGroup(std::string_view oldName, std::string_view newName)
{
    Group* group = current_->Subgroup(oldName);
    if (!group || current_->Subgroup(newName))
        return false;
    if (group->name == newName)
        return true;
    std::unique_ptr<Group> taken = Group::Take(current_->subgroups, group);
    taken->name = newName;
    Group::Add(current_->subgroups, std::move(taken));
    RewriteGroupLines(*group);
    return true;
}

std::size_t IniDocument::EntryCount() const
{
    return current_->entries.size();
}

const std::string& IniDocument::EntryName(std::size_t i) const
{
    return current_->entries[i]->name;
}

std::size_t IniDocument::GroupCount() const
{
    return current_->subgroups.size();
}

const std::string& IniDocument::GroupName(std::size_t i) const
{
    return current_->subgroups[i]->name;
}

namespace {

template <typename G>
std::size_t CountIn(const G& group, bool entries)
{
    std::size_t n = entries ? group.entries.size() : group.subgroups.size();
    for (const auto& sub : group.subgroups)
        n += CountIn(*sub, entries);
    return n;
}

} // namespace

std::size_t IniDocument::NumberOfEntries(bool recursive) const
{
    return recursive ? CountIn(*current_, true) : current_->entries.size();
}

std::size_t IniDocument::NumberOfGroups(bool recursive) const
{
    return recursive ? CountIn(*current_, false) : current_->subgroups.size();
}

std::unique_ptr<IniDocument> IniDocument::FromUtf8(std::string_view text, std::vector<std::string>* problems)
{
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos)
        text = text.substr(0, zero);
    auto doc = std::make_unique<IniDocument>();
    if (!doc->Parse(text, problems))
        return nullptr;
    return doc;
}

bool IniDocument::Parse(std::string_view text, std::vector<std::string>* problems)
{
    std::size_t lineNumber = 0;
    const auto note = [&](const std::string& what) {
        if (problems)
            problems->push_back("line " + std::to_string(lineNumber) + ": " + what);
    };
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const std::string_view line = text.substr(start, end - start);
        // A CR LF pair is one line end; any other CR or LF ends a line of its own, and empty lines go.
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        if (line.empty())
            continue;
        ++lineNumber;
        Append(std::string(line));

        const std::size_t p = SkipSpaces(line, 0);
        if (p == line.size() || line[p] == ';' || line[p] == '#')
            continue;

        if (line[p] == '[') {
            std::size_t e = p;
            bool closed = false;
            for (;;) {
                if (++e >= line.size())
                    break;
                if (line[e] == ']') {
                    closed = true;
                    break;
                }
                // An escaped character never closes the header.
                if (line[e] == '\\' && ++e >= line.size())
                    break;
            }
            if (!closed) {
                note("unexpected end of a group header");
                continue;
            }
            ChangePath("/" + NameFromFile(line.substr(p + 1, e - p - 1)), true);
            if (current_->parent) {
                current_->parent->lastGroup = current_;
                if (current_->line)
                    return false; // a group whose header is repeated
            }
            current_->line = tail_;
            continue;
        }

        std::size_t e = p;
        while (e < line.size() && line[e] != '=') {
            if (line[e] == '\\' && ++e >= line.size())
                break;
            ++e;
        }
        const std::string key = NameFromFile(TrimRight(line.substr(p, e - p)));
        if (e >= line.size()) {
            note("'=' expected");
            continue;
        }
        Entry* entry = current_->FindEntry(key);
        if (!entry) {
            entry = AddEntry(*current_, key);
            if (refused_)
                return false;
        } else if (entry->immutable) {
            continue; // a fixed entry keeps its first value
        }
        SetEntryLine(*entry, tail_);
        SetValue(*entry, ValueFromFile(line.substr(SkipSpaces(line, e + 1))), false);
    }
    ChangePath({}, true);
    return true;
}

} // namespace vdconfig
