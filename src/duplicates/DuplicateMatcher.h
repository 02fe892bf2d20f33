// The matching of found files into groups of duplicates: each new file is looked up among the files found so far
// that matched nothing, and either joins the group of the one it equals or is kept for later files to match.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <wx/string.h>

#include "duplicates/ContentDigest.h"
#include "duplicates/DupFileData.h"
#include "duplicates/PackedPath.h"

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

    // The per-file step: match the file against those found so far. A digest read ahead for the file may come
    // with it; it must outlive the matching.
    void StoreFile(stDupFileData file, ContentDigest* pDigest = nullptr);
    // Where a file's content is read from when it is not its path (remote files: their local copies), given its
    // path and its own address (stDupFileData::sFileAddress, empty for most).
    using ContentPathOf = std::function<wxString(const wxString& sPath, const wxString& sAddress)>;
    void SetContentPath(ContentPathOf contentPath) { m_contentPath = std::move(contentPath); }
    // Frees the files kept for matching; the groups stay.
    void ReleaseSortedSet();

    // The groups; hold the lock while a search may still add to them.
    std::unique_lock<std::mutex> LockGroups() const { return std::unique_lock<std::mutex>(m_csResult); }
    const GroupMap& Groups() const { return m_duplicateItemMap; }
    // Files kept for matching (the first of each group and every file with no duplicate yet).
    std::size_t StoredCount() const { return m_storage.size(); }
    // Files whose content could not be read when it was needed; they are nobody's duplicate.
    std::uint64_t UnreadableCount() const { return m_ullUnreadable; }

    // What files share before their content is compared: the name as the criteria see it (empty when names are
    // not a criterion), and whether a size is outside the limits, so that nothing of that size is compared.
    wxString NameKey(const wxString& sPath) const;
    bool OutsideSizeLimits(std::uint64_t ullSize) const;
    // True when content is compared and some files can ever be equal.
    bool ComparesContent() const;

private:
    struct SizeKey {
        std::uint8_t inMegabytes = 0; // the unit the rounded value is counted in
        std::int64_t value = 0;       // hundredths of that unit, or the exact bytes when sizes are not a criterion
        auto operator<=>(const SizeKey&) const = default;
    };
    // What orders the kept files; files of one key form a run, kept in the order found.
    struct RunKey {
        wxString name;
        SizeKey size;
        std::int64_t created = 0, modified = 0; // only when dates order the files
        bool operator<(const RunKey& o) const;
    };
    // A kept file, in few bytes: most files found never join a group.
    struct Stored {
        PackedPath path;
        std::uint64_t size = 0;
        std::int64_t created = 0, modified = 0; // whole seconds
        std::uint32_t permissions = 0;
        bool unreadableCounted = false;
        std::unique_ptr<stDupFileData> whole; // the whole record of a file that carries more than these
        ContentDigest* digest = nullptr; // read ahead, or made once the file meets another of its size
        std::unique_ptr<ContentDigest> ownDigest;
    };
    // With content: the files of a run by the digest of their first block, each list in the order found; files
    // from hashedUpTo on are not in it yet. Made for runs of two files or more: a file alone is never read.
    // Keyed by the digest's first eight bytes, which a node holds in less than a third of the whole digest's
    // room; files of a key in the order found, those whose whole first-block digest differs skipped on lookup.
    struct RunIndex {
        std::multimap<std::uint64_t, Stored*> byHead;
        std::size_t hashedUpTo = 0;
    };
    struct Run {
        std::vector<Stored*> files; // in the order found
        std::unique_ptr<RunIndex> index;
    };

    RunKey KeyOf(const stDupFileData& file) const;
    Stored* FindByContent(Run& run, Stored& candidate, const stDupFileData& file);
    stDupFileData Record(const Stored& s) const;
    wxString SizePart(std::uint64_t bytes) const;
    wxString DatePart(const stDupFileData& file) const;
    wxString KeyFor(const Stored& match, const RunKey& key, const stDupFileData& candidate);
    void OnDuplicate(const wxString& sKey, const stDupFileData& oldFile, const stDupFileData& newFile);

    const vdxDuplicateCriteria& m_criteria;
    DuplicateMatchEvents* m_pEvents;
    ContentPathOf m_contentPath;
    bool m_bDatesNeverEqual; // the date criterion with neither kind of date: nothing is ever a duplicate
    bool m_bDatesInOrder;    // dates order the kept files (dates chosen, content not)

    std::deque<Stored> m_storage;
    std::map<RunKey, Run> m_runs;
    // Content group numbers: the path of a group's first file -> its 1-based number, in order of first match.
    std::map<std::string, int> m_identicalPaths;
    std::map<wxString, int> m_keyValues;
    std::uint64_t m_ullUnreadable = 0;

    mutable std::mutex m_csResult;
    GroupMap m_duplicateItemMap;
};
