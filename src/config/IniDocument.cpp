// A settings file held as its lines and the groups and entries they make: paths, reads, writes, deletes,
// renames, listings and the text it is saved as (reading a text is IniDocumentRead.cpp).
#include "config/IniDocument.h"

#include "config/IniDocumentTree.h"
#include "config/IniSyntax.h"

#include <algorithm>
#include <cstring>

namespace vdconfig {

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

// Whether the text holds a code point above U+10FFFF, which UTF-8 cannot write; only a lead byte from 0xF4
// up can begin one.
bool HasUnwritable(std::string_view text)
{
    for (std::size_t i = AsciiRunEnd(text, 0); i < text.size(); i = AsciiRunEnd(text, i + 1))
        if (static_cast<unsigned char>(text[i]) >= 0xF4) {
            std::size_t n = 1;
            if (CodePointAt(text, i, &n) > 0x10FFFF)
                return true;
            i += n - 1;
        }
    return false;
}

} // namespace

namespace {

// Where the last "/" of a key is: the C library's search, since every read and write of an entry asks.
std::size_t LastSlash(std::string_view key)
{
    const void* found = key.empty() ? nullptr : ::memrchr(key.data(), '/', key.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - key.data()) : std::string_view::npos;
}

} // namespace

// A key's path taken for the length of one access and the earlier path set again after it.
class IniDocument::PathChange {
public:
    PathChange(IniDocument& doc, std::string_view key) : doc_(doc)
    {
        const std::size_t slash = LastSlash(key);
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
    std::size_t size = 0;
    for (const Line* line = head_; line; line = line->next)
        size += line->text.size() + 1;
    std::string text;
    text.reserve(size);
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

IniDocument::Entry* IniDocument::AddEntry(Group& group, std::string name)
{
    if (name.empty())
        refused_ = true; // no reader of these files takes an entry without a name
    auto entry = std::make_unique<Entry>();
    entry->group = &group;
    entry->immutable = !name.empty() && name.front() == '!';
    if (entry->immutable)
        name.erase(0, 1);
    entry->name = std::move(name);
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

void IniDocument::SetValue(Entry& entry, std::string_view value)
{
    if (entry.immutable || (entry.hasValue && entry.value == value))
        return;
    entry.hasValue = true;
    entry.value = value;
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
    ++changes_;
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
        entry = AddEntry(*current_, std::string(name));
    SetValue(*entry, value);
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
    ++changes_;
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
    ++changes_;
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

std::size_t IniDocument::EntryCountIn(const Group& group)
{
    return group.entries.size();
}

const std::string& IniDocument::EntryNameIn(const Group& group, std::size_t i)
{
    return group.entries[i]->name;
}

std::size_t IniDocument::SubgroupCountIn(const Group& group)
{
    return group.subgroups.size();
}

const std::string& IniDocument::SubgroupNameIn(const Group& group, std::size_t i)
{
    return group.subgroups[i]->name;
}

const IniDocument::Group& IniDocument::SubgroupIn(const Group& group, std::size_t i)
{
    return *group.subgroups[i];
}

bool IniDocument::HasEntry(std::string_view key)
{
    const std::size_t slash = LastSlash(key);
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
    ++changes_;
    const Entry* entry = current_->FindEntry(oldName);
    if (!entry || current_->FindEntry(newName))
        return false;
    const std::string value = entry->value;
    if (!DeleteEntryOf(*current_, oldName))
        return false;
    SetValue(*AddEntry(*current_, std::string(newName)), value);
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
    ++changes_;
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

} // namespace vdconfig
