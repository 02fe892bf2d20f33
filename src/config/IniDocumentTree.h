// The lines, entries and groups an INI document is made of, shared by its reading and its operations.
#pragma once

#include "config/IniDocument.h"
#include "config/IniSyntax.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

} // namespace vdconfig
