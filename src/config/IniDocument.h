// A settings file held as its lines and the groups and entries they make, read and written in the INI
// form the program has always kept its settings in.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vdconfig {

// Every line of the file is kept, in order, comments and malformed lines included; an entry or a group
// that is written for the first time gets a line of its own where it belongs. A file is saved as its
// lines, each ended by "\n". Names compare without case; a group is made on demand by any path change,
// lookups included, and such a group has no line until something is written into it. Paths are
// "/"-separated, absolute from "/" or relative to the current path ("..", "." and empty parts follow the
// rules of the program's older files). Texts are UTF-8.
class IniDocument {
public:
    IniDocument();
    ~IniDocument();
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // The lines of a text already decoded to UTF-8 (it ends at a first zero byte). Null when a line makes
    // what no reader of these files accepts: an entry without a name, or a group whose header is
    // repeated. A quote inside a quoted value is dropped. Problems the reader passes by are appended to problems when it is given.
    static std::unique_ptr<IniDocument> FromUtf8(std::string_view text, std::vector<std::string>* problems = nullptr);

    // Every line, each followed by "\n"; a line holding a code point UTF-8 cannot write (above U+10FFFF) is
    // left out.
    std::string Text() const;

    void SetPath(std::string_view path);
    // "" at the root, otherwise "/" and the parts as they were last given.
    const std::string& GetPath() const { return path_; }

    // A key is a name, optionally after a path ("Section/Key", "/Section/Key", "../Key").
    bool Read(std::string_view key, std::string& value);
    // False for a name starting with "!" (kept for entries the file holds as fixed). An empty name after
    // a path makes that group's line.
    bool Write(std::string_view key, std::string_view value);
    // Removes the entry's line; with groupIfEmpty a group left with nothing in it goes too.
    bool DeleteEntry(std::string_view key, bool groupIfEmpty = true);
    bool DeleteGroup(std::string_view key);
    bool HasEntry(std::string_view key);
    bool HasGroup(std::string_view path);
    // Within the current group.
    bool RenameEntry(std::string_view oldName, std::string_view newName);
    bool RenameGroup(std::string_view oldName, std::string_view newName);
    // Grows with every call that may change an entry or a line (path changes do not), so a caller can tell
    // whether what it last read is still what the document says.
    std::uint64_t Changes() const { return changes_; }

    // The current group's entry and subgroup names, in name order; counts optionally take in subgroups.
    std::size_t EntryCount() const;
    const std::string& EntryName(std::size_t i) const;
    std::size_t GroupCount() const;
    const std::string& GroupName(std::size_t i) const;
    std::size_t NumberOfEntries(bool recursive) const;
    std::size_t NumberOfGroups(bool recursive) const;

    // A group as a walk over the whole tree sees it, without making a group or moving the current one; known
    // only by name outside.
    struct Group;
    const Group& RootGroup() const { return *root_; }
    // A group's entry and subgroup names, in name order, and its subgroups.
    static std::size_t EntryCountIn(const Group& group);
    static const std::string& EntryNameIn(const Group& group, std::size_t i);
    static std::size_t SubgroupCountIn(const Group& group);
    static const std::string& SubgroupNameIn(const Group& group, std::size_t i);
    static const Group& SubgroupIn(const Group& group, std::size_t i);

private:
    struct Line;
    struct Entry;
    class PathChange;

    Line* Append(std::string text);
    Line* InsertAfter(std::string text, Line* after);
    void Remove(Line* line);
    bool ChangePath(std::string_view path, bool create);
    Line* GroupLine(Group& group);
    Line* LastEntryLine(Group& group);
    Line* LastGroupLine(Group& group);
    Entry* AddEntry(Group& group, std::string name);
    // A value written by a caller: the entry's line says it from now on.
    void SetValue(Entry& entry, std::string_view value);
    void SetLastEntry(Group& group, Entry* entry);
    void SetEntryLine(Entry& entry, Line* line);
    bool DeleteEntryOf(Group& group, std::string_view name);
    void DeleteSubgroup(Group& parent, Group* child);
    void RewriteGroupLines(Group& group);
    bool Parse(std::string_view text, std::vector<std::string>* problems);

    std::deque<Line> lines_;
    Line* head_ = nullptr;
    Line* tail_ = nullptr;
    std::unique_ptr<Group> root_;
    Group* current_ = nullptr;
    std::string path_;
    // Set while parsing when a line makes what the file's readers refuse.
    bool refused_ = false;
    std::uint64_t changes_ = 0;
};

} // namespace vdconfig
