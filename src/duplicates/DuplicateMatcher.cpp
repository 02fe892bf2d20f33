// The matching of found files into groups of duplicates.
#include "duplicates/DuplicateMatcher.h"

#include <cmath>

#include <wx/intl.h>

#include "duplicates/ContentDigest.h"
#include "duplicates/DuplicateCriteria.h"
#include "duplicates/FDUtils.h"
#include "model/FolderDateFormat.h"

namespace {

// Sizes are compared as the list shows them: kilobytes up to 1024 KB, megabytes above, to the hundredth.
constexpr double kBytesPerKilobyte = 1024.0;

struct RoundedSize {
    float kilobytes;
    bool inMegabytes;
    std::int64_t hundredths;
};

RoundedSize Round(std::uint64_t bytes)
{
    RoundedSize r;
    r.kilobytes = static_cast<float>(static_cast<double>(bytes) / kBytesPerKilobyte);
    r.inMegabytes = r.kilobytes > 1024.0f;
    const double scaled = r.inMegabytes ? static_cast<double>(r.kilobytes) / 1024.0 * 100.0
                                        : static_cast<double>(r.kilobytes) * 100.0;
    r.hundredths = static_cast<std::int64_t>(std::trunc(scaled));
    return r;
}

wxString AppendPart(const wxString& key, const wxString& part) { return key.empty() ? part : key + "/" + part; }

wxString ContentGroup(int number) { return wxString::Format(_("<Content> Group%d"), number); }

int NumberOf(std::map<wxString, int>& numbers, const wxString& text)
{
    const auto it = numbers.find(text);
    if (it != numbers.end())
        return it->second;
    const int number = static_cast<int>(numbers.size()) + 1;
    numbers.emplace(text, number);
    return number;
}

} // namespace

DuplicateMatcher::DuplicateMatcher(const vdxDuplicateCriteria& criteria, DuplicateMatchEvents* pEvents)
    : m_criteria(criteria), m_pEvents(pEvents),
      m_bDatesNeverEqual(criteria.m_bFileDate && !criteria.m_bCreationDate && !criteria.m_bModifiedDate),
      m_bDatesInOrder(criteria.m_bFileDate && !criteria.m_bFileContent), m_set(Order{this})
{
}

DuplicateMatcher::~DuplicateMatcher() = default;

void DuplicateMatcher::Describe(Stored& s) const
{
    if (m_criteria.m_bFileName) {
        s.nameKey = m_criteria.m_bIgnoreExtension ? vdxFDUtils::GetFileNameWithoutExtension(s.file.sFilePath)
                                                  : vdxFDUtils::GetFileName(s.file.sFilePath);
        if (m_criteria.m_bIgnoreCase)
            s.nameKey.MakeLower();
    }
    if (m_criteria.m_bFileSize) {
        const RoundedSize r = Round(s.file.ullFileSize);
        s.sizeKey = SizeKey{static_cast<std::uint8_t>(r.inMegabytes), r.hundredths};
    } else if (m_criteria.m_bFileContent) {
        s.sizeKey = SizeKey{0, static_cast<std::int64_t>(s.file.ullFileSize)};
    }
    if (m_criteria.m_bFileDate) {
        if (m_criteria.m_bCreationDate && s.file.dtDateCreationTime.IsValid())
            s.created = s.file.dtDateCreationTime.GetValue().GetValue() / 1000;
        if (m_criteria.m_bModifiedDate && s.file.dtDateModificationTime.IsValid())
            s.modified = s.file.dtDateModificationTime.GetValue().GetValue() / 1000;
    }
}

bool DuplicateMatcher::Less(const Stored& a, const Stored& b) const
{
    if (m_criteria.m_bFileName) {
        const int c = a.nameKey.compare(b.nameKey);
        if (c != 0)
            return c < 0;
    }
    if (!(a.sizeKey == b.sizeKey))
        return a.sizeKey < b.sizeKey;
    if (m_bDatesInOrder) {
        if (a.created != b.created)
            return a.created < b.created;
        return a.modified < b.modified;
    }
    return false;
}

bool DuplicateMatcher::OutsideSizeLimits(const stDupFileData& file) const
{
    if (!m_criteria.m_bFileSize)
        return false;
    const RoundedSize r = Round(file.ullFileSize);
    const double c = static_cast<double>(r.hundredths);
    auto beyond = [&](const wxString& unit, double value, bool below) {
        if (unit == _("KB"))
            return below ? value > r.kilobytes : r.kilobytes > value;
        if (unit == _("MB")) {
            const double bound = r.inMegabytes ? value * 100.0 : value * 1024.0 * 100.0;
            return below ? bound > c : c > bound;
        }
        return false; // an unknown unit sets no limit
    };
    if (m_criteria.m_bMinFileSize && beyond(m_criteria.m_sMinFileType, m_criteria.m_dbMinFileValue, true))
        return true;
    return m_criteria.m_bMaxFileSize && beyond(m_criteria.m_sMaxFileType, m_criteria.m_dbMaxFileValue, false);
}

bool DuplicateMatcher::SameContent(Stored& stored, Stored& candidate)
{
    if (stored.file.ullFileSize != candidate.file.ullFileSize)
        return false;
    if (!stored.digest)
        stored.digest = std::make_unique<ContentDigest>();
    if (!candidate.digest)
        candidate.digest = std::make_unique<ContentDigest>();
    const bool wasUnreadable = stored.digest->Unreadable(), wasCandidateUnreadable = candidate.digest->Unreadable();
    const bool same = ContentDigest::Identical(*stored.digest, stored.file.sFilePath, *candidate.digest,
                                               candidate.file.sFilePath, candidate.file.ullFileSize);
    m_ullUnreadable += (!wasUnreadable && stored.digest->Unreadable()) +
                       (!wasCandidateUnreadable && candidate.digest->Unreadable());
    return same;
}

bool DuplicateMatcher::SameDates(const Stored& a, const Stored& b) const
{
    return a.created == b.created && a.modified == b.modified;
}

wxString DuplicateMatcher::SizePart(const Stored& s) const
{
    const RoundedSize r = Round(s.file.ullFileSize);
    const float shown = static_cast<float>(r.hundredths) / 100.0f;
    return wxString::Format(r.inMegabytes ? "Size<%.2f MB>" : "Size<%.2f KB>", static_cast<double>(shown));
}

wxString DuplicateMatcher::DatePart(const Stored& s) const
{
    auto format = [&](const wxDateTime& when) {
        if (!when.IsValid() || when.GetYear(wxDateTime::Local) == 1970)
            return wxString();
        wxString text = m_criteria.m_sDateTimeFormat;
        korta_util::RenderFolderDateFormat(text, when);
        return text;
    };
    wxString text;
    if (m_criteria.m_bCreationDate)
        text += format(s.file.dtDateCreationTime);
    if (m_criteria.m_bModifiedDate)
        text += format(s.file.dtDateModificationTime);
    return text;
}

wxString DuplicateMatcher::KeyFor(const Stored& match, const Stored& candidate)
{
    wxString key;
    if (m_criteria.m_bFileName)
        key = candidate.nameKey;
    if (m_criteria.m_bFileSize)
        key = AppendPart(key, SizePart(candidate));
    if (m_criteria.m_bFileContent)
        key = AppendPart(key, ContentGroup(NumberOf(m_identicalPaths, match.file.sFilePath)));
    if (m_criteria.m_bFileDate) {
        key = AppendPart(key, DatePart(candidate));
        // Without name and size the dates would make unreadable keys: number the combinations instead.
        if (!m_criteria.m_bFileName && !m_criteria.m_bFileSize)
            key = ContentGroup(NumberOf(m_keyValues, key));
    }
    return key;
}

void DuplicateMatcher::StoreFile(stDupFileData file)
{
    Stored& candidate = m_storage.emplace_back();
    candidate.file = std::move(file);
    Describe(candidate);
    Stored* match = nullptr;
    if (!m_bDatesNeverEqual && !OutsideSizeLimits(candidate.file)) {
        auto [it, end] = m_set.equal_range(&candidate);
        if (!m_criteria.m_bFileContent) {
            if (it != end)
                match = *it;
        } else {
            // Files of one name and size are tried in the order they were found; the first equal one is the match.
            for (; it != end && !match; ++it)
                if (SameContent(**it, candidate) && (!m_criteria.m_bFileDate || SameDates(**it, candidate)))
                    match = *it;
        }
    }
    if (!match) {
        // multiset keeps equal files in the order they arrive, as the content walk above relies on.
        m_set.insert(&candidate);
        return;
    }
    const wxString key = KeyFor(*match, candidate);
    stDupFileData newFile = std::move(candidate.file);
    m_storage.pop_back();
    OnDuplicate(key, match->file, newFile);
}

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
    if (!m_pEvents)
        return;
    if (known)
        m_pEvents->OnGroupMember(sKey, newFile);
    else
        m_pEvents->OnNewGroup(sKey, oldFile, newFile);
}

void DuplicateMatcher::ReleaseSortedSet()
{
    m_set.clear();
    m_storage.clear();
    m_storage.shrink_to_fit();
}
