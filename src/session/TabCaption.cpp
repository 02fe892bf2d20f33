// Tab captions: names of inputs, Git pair names, the mode title rule and the shortening of texts.
#include "session/TabCaption.h"

#include <algorithm>
#include <cwctype>

#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "model/CompareModes.h"
#include "session/CompareSession.h"
#include "session/GitPathKind.h"

namespace {

const std::wstring kEllipsis = L"...";

std::wstring Lower(std::wstring s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return s;
}

// Position of the Git temporary-file suffix in a name, or npos.
std::size_t GitSuffix(const std::wstring& name)
{
    const std::wstring lower = Lower(name);
    const std::size_t remote = lower.rfind(L"_remote");
    return remote != std::wstring::npos ? remote : lower.rfind(L"_local");
}

// A Git session captioned by its pair name rather than by its inputs.
bool IsGitCaptioned(const vdCompareSession& s)
{
    return s.GetCompareMode() == VD_MODE_GIT && s.GetTextMode() && !s.Details()->GetLoadedFromKorta();
}

std::wstring TrimBars(std::wstring part)
{
    const std::size_t first = part.find_first_not_of(L'|');
    if (first == std::wstring::npos)
        return {};
    const std::size_t last = part.find_last_not_of(L'|');
    return part.substr(first, last - first + 1);
}

// The caption part of input n (1..3); bAddAnd appends the separator.
std::wstring CaptionForFrame(const vdCompareSession& s, int n, bool bAddAnd)
{
    const vdSessionDetails& d = *s.Details();
    const bool gitCaptioned = IsGitCaptioned(s);
    std::wstring path = d.SelectFileName(static_cast<unsigned char>(n), gitCaptioned ? 2 : 0);
    if (s.GetCompareMode() == VD_MODE_GIT && s.GetTextMode()) {
        if (d.Git().GetGitVersionMode()) {
            if (n != 1)
                return {};
            // The versions are temporary files: the caption names the file they are of, and its repository.
            std::wstring file, repository;
            if (s.GitVersionSelection(file, repository))
                return file.empty() ? _("Git diff versions").ToStdWstring() : file + L" : " + repository;
            return d.Git().GetGitSingleFileMode() ? d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine) : path;
        }
        if (n == 3)
            return {};
        if (n == 2)
            bAddAnd = false;
    }
    std::wstring part = TrimBars(GetTabName(path));
    if (!gitCaptioned && bAddAnd)
        part += _(" | ").ToStdWstring();
    return part;
}

} // namespace

std::wstring GetTabName(const std::wstring& givenPath)
{
    if (givenPath.empty())
        return {};
    // A remote address that ends in its host is named by its user information: without the password, which the
    // tab would show and a saved session, named after the tab, would keep.
    const std::wstring path = korta_util::RemovePasswordFromRemotePath(givenPath).ToStdWstring();
    const wxString trimmed = korta_util::AddRemoveSlashes(wxString(path), 0, 0);
    const wxString name = wxFileName(trimmed).GetFullName();
    if (!name.empty())
        return name.ToStdWstring();
    std::wstring whole = path;
    if (korta_util::IsFTPFile(whole.c_str(), nullptr))
        for (std::size_t p; (p = whole.find(L"//")) != std::wstring::npos;)
            whole.erase(p, 1);
    // The last component before the first empty one.
    std::wstring last;
    std::size_t start = 0;
    while (start <= whole.size()) {
        const std::size_t end = whole.find(L'/', start);
        const std::wstring component = whole.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (component.empty())
            break;
        last = component;
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return last.empty() ? whole : last;
}

std::wstring GitPairCommonName(const std::wstring& part1, const std::wstring& part2)
{
    const wxFileName f1(part1), f2(part2);
    std::wstring name1 = f1.GetName().ToStdWstring(), name2 = f2.GetName().ToStdWstring();
    const std::wstring ext1 = f1.HasExt() ? L"." + f1.GetExt().ToStdWstring() : std::wstring();
    const std::size_t p1 = GitSuffix(part1), p2 = GitSuffix(part2);
    if (p1 != std::wstring::npos && p2 != std::wstring::npos && p1 > 0 && p2 > 0) {
        const std::wstring cut1 = part1.substr(0, p1), cut2 = part2.substr(0, p2);
        if (!cut1.empty() && !cut2.empty()) {
            name1 = cut1;
            name2 = cut2;
        }
    }
    std::size_t common = 0;
    while (common < name1.size() && common < name2.size() &&
           std::towlower(name1[common]) == std::towlower(name2[common]))
        ++common;
    return common ? name1.substr(0, common) + ext1 : std::wstring();
}

std::wstring GitAbsentSideCaption(const vdSessionDetails& d)
{
    // The empty side git's diff tool gave for a file added or deleted is no file of its own: the caption names the
    // file there is, and what git means by the other, whether the pair is compared as text or as bytes.
    // The file's own name, never the alias the tool gave it, as the text compare's caption has.
    const int absent = d.Git().GetGitAbsentSide();
    if (absent != 1 && absent != 2)
        return {};
    const auto side = static_cast<unsigned char>(absent == 1 ? 2 : 1);
    const std::wstring present = TrimBars(GetTabName(d.SelectFileName(side, vdSessionDetails::kSelectNoAlias)));
    if (present.empty())
        return {};
    return present + L" " + (absent == 1 ? _("(added)") : _("(deleted)")).ToStdWstring();
}

std::wstring GetTabCaptionName(const vdCompareSession& s)
{
    if (!s.Details())
        return {};
    const vdSessionDetails& d = *s.Details();
    std::wstring caption, parts[2];
    for (int n = 1; n <= 3; ++n) {
        if (!d.IsFileNameSet(n))
            continue;
        const bool addAnd = n < 3 && d.IsFileNameSet(n + 1);
        const std::wstring part = CaptionForFrame(s, n, addAnd);
        if (n <= 2)
            parts[n - 1] = part;
        caption += part;
    }
    if (const std::wstring absent = GitAbsentSideCaption(d); !absent.empty())
        return absent;
    if (IsGitCaptioned(s) && !parts[0].empty() && !parts[1].empty()) {
        const std::wstring common = GitPairCommonName(parts[0], parts[1]);
        // Names that share no beginning stay two names, kept apart as in any other session.
        caption = common.empty() ? parts[0] + _(" | ").ToStdWstring() + parts[1] : common;
    }
    return caption;
}

namespace {

std::wstring CaptionAsNamed(const vdCompareSession& s)
{
    const vdSessionDetails* d = s.Details();
    if (!d)
        return {};
    const bool anyInput = d->IsFileNameSet(1) || d->IsFileNameSet(2);
    const bool review = s.IsGitReviewMode() || d->Git().GetGitReviewMode();
    // Git's merge tool on a binary file compares its versions as bytes: the tab names the tool and the merged
    // file, not git's temporary copies.
    if (s.GetCompareMode() != VD_MODE_GIT && d->Git().IsGitMergeToolSession()) {
        const wxString merged = wxFileName(d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine)).GetFullName();
        const std::wstring tool = korta_util::GetGitToolSessionTitle(VD_GIT_TOOL_MERGE).ToStdWstring();
        return merged.empty() ? tool : tool + L" | " + merged.ToStdWstring();
    }
    if (anyInput && !review)
        return GetTabCaptionName(s);
    // A session a Git tool's four files set up keeps the tool's caption, whatever form its compare took (git's
    // merge tool resolves a merged file with conflicts as a single-file session).
    const int toolSwitch = s.GetCompareMode() == VD_MODE_GIT ? d->Git().GetGitToolSwitch() : 0;
    std::wstring caption =
        (toolSwitch != 0 ? korta_util::GetGitToolSessionTitle(toolSwitch)
                         : korta_util::GetActiveModeTitle(s.GetCompareMode(), nullptr, s.GetGitCaptionFlags()))
            .ToStdWstring();
    if (anyInput && review) {
        const std::wstring name = wxFileName(d->Git().GetGitFilePath(vd::GitPathKind::Review)).GetFullName().ToStdWstring();
        if (!name.empty())
            caption += L" | " + name;
    }
    return caption;
}

} // namespace

std::wstring BuildTabCaption(const vdCompareSession& s)
{
    // A name's byte that is no UTF-8 has no glyph, and the toolkit refuses the whole caption for it: the tab shows
    // it escaped, as the path boxes do.
    return vd::EscapeNameForDisplay(CaptionAsNamed(s));
}

std::wstring MakeShortString(const std::wstring& text, std::size_t nSymbols, int nColumnLen, int nOffset,
                             const std::function<int(const std::wstring&)>& measure)
{
    if (text.empty() || measure(text) + nOffset <= nColumnLen || text.size() == 1 || nSymbols < kEllipsis.size() + 2)
        return text.substr(0, nSymbols ? nSymbols - 1 : 0);
    // Room for the kept characters, the "..." and the terminating zero of the caller's buffer.
    std::wstring kept = text.substr(0, std::min(text.size(), nSymbols - 1 - kEllipsis.size()));
    // The "..." is measured with the rest, so the shortened text fits its column.
    while (kept.size() > 1 && measure(kept + kEllipsis) + nOffset > nColumnLen)
        kept.pop_back();
    return kept + kEllipsis;
}
