// The matching of found files into groups of duplicates.
#include "duplicates/DuplicateMatcher.h"

#include <cmath>
#include <cstring>

#include <wx/intl.h>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/FDUtils.h"
#include "foundation/text/CaseFold.h"
#include "model/FolderDateFormat.h"

namespace {

// Sizes are compared as the list shows them: kilobytes up to 1024 KB, megabytes above, to the hundredth.
constexpr double kBytesPerKilobyte = 1024.0;

// A size as the matching compares it. The kilobytes are not cut to hundredths; the hundredths
// count in the unit inMegabytes names, so those of two sizes compare only when their units agree.
struct RoundedSize {
    float kilobytes;
    bool inMegabytes;
    std::int64_t hundredths;
};

RoundedSize Round(std::uint64_t bytes)
{
    RoundedSize r;
    r.kilobytes = static_cast<float>(static_cast<double>(bytes) / kBytesPerKilobyte);
    // Exactly 1024 KB still counts in kilobytes: 1048576 bytes give 102400 hundredths of a KB,
    // while 2097152 bytes give 200 hundredths of an MB.
    r.inMegabytes = r.kilobytes > 1024.0f;
    const double scaled = r.inMegabytes ? static_cast<double>(r.kilobytes) / 1024.0 * 100.0
                                        : static_cast<double>(r.kilobytes) * 100.0;
    // Cut off, not rounded: 1535 bytes are 1.499 KB and give 149, 1536 bytes give 150.
    r.hundredths = static_cast<std::int64_t>(std::trunc(scaled));
    return r;
}

// The "/" goes only between parts, so a key never begins with one on account of a missing first
// part: "a.txt" and "Size<1.50 KB>" give "a.txt/Size<1.50 KB>", the latter alone stays as it is.
wxString AppendPart(const wxString& key, const wxString& part) { return key.empty() ? part : key + "/" + part; }

wxString ContentGroup(int number) { return wxString::Format(_("<Content> Group%d"), number); }

// Gives a text its number on first sight and the same one afterwards. The next number is the map's
// size plus one, which stays unique only as long as no entry is erased.
template <typename Text>
int NumberOf(std::map<Text, int>& numbers, const Text& text)
{
    const auto it = numbers.find(text);
    if (it != numbers.end())
        return it->second;
    const int number = static_cast<int>(numbers.size()) + 1;
    numbers.emplace(text, number);
    return number;
}

// Equal digests give equal keys, but equal keys do not prove equal digests, so FindByContent still
// compares the whole first-block digest.
std::uint64_t HeadKey(const ContentDigest::Digest& d)
{
    std::uint64_t key = 0;
    std::memcpy(&key, d.data(), sizeof key);
    return key;
}

// Milliseconds are dropped, so times within one second count as equal. An invalid date becomes 0,
// which makes two missing dates equal as well.
std::int64_t Seconds(const wxDateTime& when) { return when.IsValid() ? when.GetValue().GetValue() / 1000 : 0; }

// A record that carries more than a local file's path, size, times and permissions keeps all of it.
bool CarriesMore(const stDupFileData& f)
{
    return !f.sAccountName.empty() || !f.sFileAddress.empty() || !f.sFileName.empty() || !f.sFileVersion.empty() ||
           f.bIsArchive || f.dwFileType != 0 || f.bIsDeleted || f.bIsRenamed || !f.dtDateCreationTime.IsValid() ||
           !f.dtDateModificationTime.IsValid();
}

} // namespace

// Compares name, size, creation and modification in turn; the first difference decides. Files for
// which all four agree share a run, and a file is only ever matched within its run.
bool DuplicateMatcher::RunKey::operator<(const RunKey& o) const
{
    if (const int c = name.compare(o.name); c != 0)
        return c < 0;
    if (size != o.size)
        return size < o.size;
    if (created != o.created)
        return created < o.created;
    return modified < o.modified;
}

// The two date flags are worked out once, here, while the other criteria are read through the
// reference during matching. The criteria must therefore outlive the matcher and stay unchanged
// while it works.
DuplicateMatcher::DuplicateMatcher(const vdxDuplicateCriteria& criteria, DuplicateMatchEvents* pEvents)
    : m_criteria(criteria), m_pEvents(pEvents),
      m_bDatesNeverEqual(criteria.m_bFileDate && !criteria.m_bCreationDate && !criteria.m_bModifiedDate),
      m_bDatesInOrder(criteria.m_bFileDate && !criteria.m_bFileContent)
{
}

DuplicateMatcher::~DuplicateMatcher() = default;

wxString DuplicateMatcher::NameKey(const wxString& sPath) const
{
    // With names no criterion the empty text is the same for all files, so the name separates none
    // of them.
    if (!m_criteria.m_bFileName)
        return wxString();
    wxString name = m_criteria.m_bIgnoreExtension ? vdxFDUtils::GetFileNameWithoutExtension(sPath)
                                                  : vdxFDUtils::GetFileName(sPath);
    // By Unicode's rules: a Turkish locale would lower the "I" of "INDEX.HTML" to a dotless i.
    if (m_criteria.m_bIgnoreCase)
        return wxString(vd::LowerCase(name.ToStdWstring()));
    return name;
}

bool DuplicateMatcher::ComparesContent() const { return m_criteria.m_bFileContent && !m_bDatesNeverEqual; }

// Puts into the key what can be decided without reading the file; a criterion not chosen keeps its
// default value and so separates nothing.
DuplicateMatcher::RunKey DuplicateMatcher::KeyOf(const stDupFileData& file) const
{
    RunKey key;
    key.name = NameKey(file.sFilePath);
    // As a criterion, sizes are equal when their hundredths are: 1536 and 1540 bytes both give 150
    // and share a run. With content alone the exact bytes count, and these two never meet.
    if (m_criteria.m_bFileSize) {
        const RoundedSize r = Round(file.ullFileSize);
        key.size = SizeKey{static_cast<std::uint8_t>(r.inMegabytes), r.hundredths};
    } else if (m_criteria.m_bFileContent) {
        key.size = SizeKey{0, static_cast<std::int64_t>(file.ullFileSize)};
    }
    // When content is compared the dates stay out of the key, and FindByContent checks them after
    // the content.
    if (m_bDatesInOrder) {
        if (m_criteria.m_bCreationDate)
            key.created = Seconds(file.dtDateCreationTime);
        if (m_criteria.m_bModifiedDate)
            key.modified = Seconds(file.dtDateModificationTime);
    }
    return key;
}

bool DuplicateMatcher::OutsideSizeLimits(std::uint64_t ullSize) const
{
    if (!m_criteria.m_bFileSize)
        return false;
    const RoundedSize r = Round(ullSize);
    const double c = static_cast<double>(r.hundredths);
    // A size equal to a limit is within it. KB limits are held against the uncut kilobytes, MB
    // limits against the hundredths.
    auto beyond = [&](const wxString& unit, double value, bool below) {
        if (unit == _("KB"))
            return below ? value > r.kilobytes : r.kilobytes > value;
        if (unit == _("MB")) {
            // The limit is brought to the unit the size is counted in: 0.5 MB becomes 51200 for a
            // size in kilobytes, so a 600 KB file, with 60000, lies above it.
            const double bound = r.inMegabytes ? value * 100.0 : value * 1024.0 * 100.0;
            return below ? bound > c : c > bound;
        }
        return false; // an unknown unit sets no limit
    };
    if (m_criteria.m_bMinFileSize && beyond(m_criteria.m_sMinFileType, m_criteria.m_dbMinFileValue, true))
        return true;
    return m_criteria.m_bMaxFileSize && beyond(m_criteria.m_sMaxFileType, m_criteria.m_dbMaxFileValue, false);
}

DuplicateMatcher::Stored* DuplicateMatcher::FindByContent(Run& run, Stored& candidate, const stDupFileData& file)
{
    auto digest = [&](Stored& s, bool whole) {
        if (!s.digest) {
            s.ownDigest = std::make_unique<ContentDigest>();
            s.digest = s.ownDigest.get();
        }
        // The candidate's record is not kept yet: its address is still the file's.
        static const wxString kNone;
        // A kept file without a whole record had no address, since CarriesMore keeps the record of
        // a file that has one.
        const wxString& address = &s == &candidate ? file.sFileAddress : s.whole ? s.whole->sFileAddress : kNone;
        const wxString path = m_contentPath ? m_contentPath(s.path.Unpack(), address) : s.path.Unpack();
        const ContentDigest::Digest* d = whole ? s.digest->Full(path, s.size) : s.digest->Head(path, s.size);
        // Counted when the matching first meets it, whoever tried to read it first.
        if (!d && !s.unreadableCounted) {
            s.unreadableCounted = true;
            ++m_ullUnreadable;
        }
        return d;
    };
    auto head = [&](Stored& s) { return digest(s, false); };
    auto full = [&](Stored& s) { return digest(s, true); };
    if (!run.index)
        run.index = std::make_unique<RunIndex>();
    RunIndex& index = *run.index;
    // Only files of one size are ever read, each first block once; files whose first blocks differ are never
    // read further, and of those alike only the ones tried are read whole, once.
    const ContentDigest::Digest* own = head(candidate);
    // Catches up on the files added since the last lookup. hashedUpTo moves past an unreadable
    // file too, so it gets no entry and is not tried here again.
    for (; index.hashedUpTo < run.files.size(); ++index.hashedUpTo)
        if (const ContentDigest::Digest* d = head(*run.files[index.hashedUpTo]))
            index.byHead.emplace(HeadKey(*d), run.files[index.hashedUpTo]); // after its equals: found order
    if (!own)
        return nullptr;
    const bool dates = m_criteria.m_bFileDate;
    const std::int64_t created = m_criteria.m_bCreationDate ? Seconds(file.dtDateCreationTime) : 0;
    const std::int64_t modified = m_criteria.m_bModifiedDate ? Seconds(file.dtDateModificationTime) : 0;
    const auto [from, to] = index.byHead.equal_range(HeadKey(*own));
    for (auto it = from; it != to; ++it) {
        Stored* s = it->second;
        // Sizes can differ within a run when they are a criterion, as 1536 and 1540 bytes do; the
        // digest check drops files that share only the eight-byte key.
        if (s->size != candidate.size || s->digest->HeadAsRead() != *own)
            continue;
        const ContentDigest::Digest* theirs = full(*s);
        const ContentDigest::Digest* mine = full(candidate);
        // Without its own whole digest the candidate can equal nothing, so the search ends; an
        // unreadable kept file is merely passed over.
        if (!mine)
            return nullptr;
        if (!theirs || *theirs != *mine)
            continue;
        // Same content with other dates is no match, but a later file in the list may still have
        // the right ones, so the search goes on.
        if (dates && ((m_criteria.m_bCreationDate && s->created != created) ||
                      (m_criteria.m_bModifiedDate && s->modified != modified)))
            continue;
        return s;
    }
    return nullptr;
}

// Rebuilds the full record from the few kept fields, with times in whole seconds. This loses
// nothing else only while CarriesMore names the fields that are not kept here.
stDupFileData DuplicateMatcher::Record(const Stored& s) const
{
    if (s.whole)
        return *s.whole;
    stDupFileData f;
    f.sFilePath = s.path.Unpack();
    f.ullFileSize = s.size;
    f.dtDateCreationTime = wxDateTime(static_cast<time_t>(s.created));
    f.dtDateModificationTime = wxDateTime(static_cast<time_t>(s.modified));
    f.uiFilePermissions = s.permissions;
    f.sFileAttributes = vdxFDUtils::GetFilePermissions(s.permissions);
    return f;
}

// Written from the cut hundredths, not the bytes, so all sizes of one run give the same text: 1536
// and 1540 bytes both read "Size<1.50 KB>".
wxString DuplicateMatcher::SizePart(std::uint64_t bytes) const
{
    const RoundedSize r = Round(bytes);
    const float shown = static_cast<float>(r.hundredths) / 100.0f;
    return wxString::Format(r.inMegabytes ? "Size<%.2f MB>" : "Size<%.2f KB>", static_cast<double>(shown));
}

wxString DuplicateMatcher::DatePart(const stDupFileData& file) const
{
    auto format = [&](const wxDateTime& when) {
        // A date in 1970 is taken as missing, like an invalid one, and adds no text.
        if (!when.IsValid() || when.GetYear(wxDateTime::Local) == 1970)
            return wxString();
        wxString text = m_criteria.m_sDateTimeFormat;
        korta_util::RenderFolderDateFormat(text, when);
        return text;
    };
    wxString text;
    if (m_criteria.m_bCreationDate)
        text += format(file.dtDateCreationTime);
    if (m_criteria.m_bModifiedDate)
        text += format(file.dtDateModificationTime);
    return text;
}

// Joins the parts in the order name, size, content, dates. Files that match the same kept file
// must get the same text here, since OnDuplicate finds their group by it alone.
wxString DuplicateMatcher::KeyFor(const Stored& match, const RunKey& runKey, const stDupFileData& candidate)
{
    wxString key;
    if (m_criteria.m_bFileName)
        key = runKey.name;
    if (m_criteria.m_bFileSize)
        key = AppendPart(key, SizePart(candidate.ullFileSize));
    // Numbered by the kept file's path, so later files that match it get the same number.
    if (m_criteria.m_bFileContent)
        key = AppendPart(key, ContentGroup(NumberOf(m_identicalPaths, match.path.Bytes())));
    if (m_criteria.m_bFileDate) {
        key = AppendPart(key, DatePart(candidate));
        // Without name and size the dates would make unreadable keys: number the combinations instead.
        if (!m_criteria.m_bFileName && !m_criteria.m_bFileSize)
            key = ContentGroup(NumberOf(m_keyValues, key));
    }
    return key;
}

void DuplicateMatcher::StoreFile(stDupFileData file, ContentDigest* pDigest)
{
    if (m_bDatesNeverEqual)
        return; // no file can ever equal another: nothing to keep
    const RunKey key = KeyOf(file);
    // Added before the outcome is known, so that FindByContent can store a digest in it. Runs and
    // indexes point at these elements, which relies on a deque leaving the others in place when
    // its end grows or shrinks.
    Stored& candidate = m_storage.emplace_back();
    candidate.path = PackedPath(file.sFilePath);
    candidate.size = file.ullFileSize;
    candidate.created = Seconds(file.dtDateCreationTime);
    candidate.modified = Seconds(file.dtDateModificationTime);
    candidate.permissions = file.uiFilePermissions;
    candidate.digest = pDigest;
    Run& run = m_runs[key];
    Stored* match = nullptr;
    // A size outside the limits is not compared, but the file is still kept. Without content the
    // key already covers the criteria, so the run's first file is a match as it stands.
    if (!run.files.empty() && !OutsideSizeLimits(file.ullFileSize))
        match = m_criteria.m_bFileContent ? FindByContent(run, candidate, file) : run.files.front();
    if (!match) {
        if (CarriesMore(file))
            candidate.whole = std::make_unique<stDupFileData>(std::move(file));
        run.files.push_back(&candidate);
        return;
    }
    const wxString groupKey = KeyFor(*match, key, file);
    // A matched file is not kept, so later duplicates meet the same first file again. Neither the
    // run nor its index points at the candidate yet, so removing it leaves no dangling pointer.
    m_storage.pop_back();
    OnDuplicate(groupKey, Record(*match), file);
}

// Adds a match to the groups: a new key starts with both files, a known one takes only the new
// file, as its first is already there.
void DuplicateMatcher::OnDuplicate(const wxString& sKey, const stDupFileData& oldFile, const stDupFileData& newFile)
{
    bool known;
    {
        std::lock_guard<std::mutex> lock(m_csResult);
        auto it = m_duplicateItemMap.find(sKey);
        known = it != m_duplicateItemMap.end();
        if (known)
            it->second.push_back(newFile);
        else
            m_duplicateItemMap.emplace(sKey, std::vector<stDupFileData>{oldFile, newFile});
    }
    // The events are sent after the lock is released, so a listener may call LockGroups itself;
    // the mutex is not recursive and would otherwise block.
    if (!m_pEvents)
        return;
    if (known)
        m_pEvents->OnGroupMember(sKey, newFile);
    else
        m_pEvents->OnNewGroup(sKey, oldFile, newFile);
}

void DuplicateMatcher::ReleaseSortedSet()
{
    // The runs go first because they point into the storage. Digests read ahead belong to the
    // caller and are not freed, and the unreadable count stays available.
    m_runs.clear();
    m_storage.clear();
    m_storage.shrink_to_fit();
}
