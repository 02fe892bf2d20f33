// The matching of found files into groups of duplicates: each new file is looked up among the files found so far
// that matched nothing, and either joins the group of the one it equals or is kept for later files to match.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <wx/string.h>

#include "duplicates/DupFileData.h"

class ContentDigest;
class vdxDuplicateCriteria;

// Told of every match as it is made, on the thread that matches.
class DuplicateMatchEvents {
public:
    virtual ~DuplicateMatchEvents() = default;
    // A group begins: its first file and the file that equals it.
    virtual void OnNewGroup(const wxString& sKey, const stDupFileData& first, const stDupFileData& second) = 0;
    // A later file joins the group of that key.
    virtual void OnGroupMember(const wxString& sKey, const stDupFileData& file) = 0;
};

class DuplicateMatcher {
public:
    // Group key -> the group's files, its first file at index 0, the others in the order found.
    using GroupMap = std::map<wxString, std::vector<stDupFileData>>;

    explicit DuplicateMatcher(const vdxDuplicateCriteria& criteria, DuplicateMatchEvents* pEvents = nullptr);
    ~DuplicateMatcher();
    DuplicateMatcher(const DuplicateMatcher&) = delete;
    DuplicateMatcher& operator=(const DuplicateMatcher&) = delete;

    // The per-file step: match the file against those found so far.
    void StoreFile(stDupFileData file);
    // Frees the files kept for matching; the groups stay.
    void ReleaseSortedSet();

    // The groups; hold the lock while a search may still add to them.
    std::unique_lock<std::mutex> LockGroups() const { return std::unique_lock<std::mutex>(m_csResult); }
    const GroupMap& Groups() const { return m_duplicateItemMap; }
    // Files kept for matching (the first of each group and every file with no duplicate yet).
    std::size_t StoredCount() const { return m_set.size(); }
    // Files whose content could not be read when it was needed; they are nobody's duplicate.
    std::uint64_t UnreadableCount() const { return m_ullUnreadable; }

private:
    struct SizeKey {
        std::uint8_t inMegabytes = 0; // the unit the rounded value is counted in
        std::int64_t value = 0;       // hundredths of that unit, or the exact bytes when sizes are not a criterion
        bool operator<(const SizeKey& o) const { return inMegabytes != o.inMegabytes ? inMegabytes < o.inMegabytes : value < o.value; }
        bool operator==(const SizeKey& o) const { return inMegabytes == o.inMegabytes && value == o.value; }
    };
    struct Stored {
        stDupFileData file;
        wxString nameKey;
        SizeKey sizeKey;
        std::int64_t created = 0;
        std::int64_t modified = 0;
        std::unique_ptr<ContentDigest> digest;
    };
    struct Order {
        const DuplicateMatcher* matcher;
        bool operator()(const Stored* a, const Stored* b) const { return matcher->Less(*a, *b); }
    };

    bool Less(const Stored& a, const Stored& b) const;
    void Describe(Stored& s) const;
    bool OutsideSizeLimits(const stDupFileData& file) const;
    bool SameContent(Stored& stored, Stored& candidate);
    bool SameDates(const Stored& a, const Stored& b) const;
    wxString SizePart(const Stored& s) const;
    wxString DatePart(const Stored& s) const;
    wxString KeyFor(const Stored& match, const Stored& candidate);
    void OnDuplicate(const wxString& sKey, const stDupFileData& oldFile, const stDupFileData& newFile);

    const vdxDuplicateCriteria& m_criteria;
    DuplicateMatchEvents* m_pEvents;
    bool m_bDatesNeverEqual;  // the date criterion with neither kind of date: nothing is ever a duplicate
    bool m_bDatesInOrder;     // dates order the kept files (dates chosen, content not)

    std::deque<Stored> m_storage;
    std::multiset<Stored*, Order> m_set;
    // Content group numbers: the path of a group's first file -> its 1-based number, in order of first match.
    std::map<wxString, int> m_identicalPaths;
    std::map<wxString, int> m_keyValues;
    std::uint64_t m_ullUnreadable = 0;

    mutable std::mutex m_csResult;
    GroupMap m_duplicateItemMap;
};
