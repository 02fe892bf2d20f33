// Runs one sequence of reads, writes and deletes on the store's INI document and on the toolkit's INI
// object made from the same bytes, and tells the first place they part.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class wxFileConfig;

namespace vdtest {

// The toolkit's INI object made from a text as the store made its own before it had a document: null when
// the toolkit's reader fails one of its own checks on the text.
std::unique_ptr<wxFileConfig> ToolkitIni(const std::string& bytes);

struct IniOp {
    enum Kind {
        SetPath,
        Read,
        Write,
        DeleteEntry, // a "Group/Name" key from the root, as the store deletes
        DeleteGroup, // a "Group" or "Group/Sub" key from the root
        HasEntry,
        HasGroup,
        RenameEntry,
        RenameGroup,
        List, // the current group's entries, subgroups and counts
        Text,
        Kinds
    };
    IniOp(Kind k, std::string first = {}, std::string second = {}, bool f = false)
        : kind(k), a(std::move(first)), b(std::move(second)), flag(f)
    {
    }

    Kind kind;
    std::string a, b;
    bool flag;
};

// Ops from a fuzzer's bytes: each an op byte and its texts, a length byte before each text.
std::vector<IniOp> IniOpsFromBytes(std::string_view bytes);

// Empty when both sides agree on whether the text can be read at all, then after every op on its answer,
// on the current path and, at the end, on the whole tree and the saved text; otherwise what differs.
std::string IniDifference(const std::string& text, const std::vector<IniOp>& ops);

} // namespace vdtest
