#include "text/GitCommitEntries.h"

#include <algorithm>

#include <wx/intl.h>

#include "foundation/text/DatesAndLocales.h"

namespace vd {

namespace {

// Git's branch names hold no blanks or control characters and never start with '-'; anything else on a branch
// line is not a name git can be given back.
bool CanBeBranchName(const std::wstring& name)
{
    if (name.empty() || name[0] == L'-')
        return false;
    return std::none_of(name.begin(), name.end(), [](wchar_t c) { return c <= L' ' || c == 0x7f; });
}

// A branch's name as a line of git's branch listing gives it, its mark taken off; empty when it names none. The
// checked-out state when it is no branch is a description in git's language, "(HEAD detached at 1a2b3c4)",
// "(no branch, rebasing main)", or with full-width brackets and blanks under a Chinese locale: it is HEAD.
std::wstring NameOfBranch(std::wstring name, bool current)
{
    while (!name.empty() && (name.back() == L'\r' || name.back() == L'\n' || name.back() == L' '))
        name.pop_back();
    // A symbolic reference, "remotes/origin/HEAD -> origin/main": its own name is the one to use.
    const std::size_t arrow = name.find(L" -> ");
    if (arrow != std::wstring::npos)
        name.erase(arrow);
    if (name.empty())
        return name;
    const bool branch = name.front() != L'(' && CanBeBranchName(name);
    return branch ? name : current ? std::wstring(L"HEAD") : std::wstring();
}

} // namespace

std::vector<std::wstring> BranchNames(const std::vector<std::wstring>& lines, std::wstring& active)
{
    std::vector<std::wstring> names;
    for (const std::wstring& line : lines) {
        std::size_t start = line.find_first_not_of(L" \t");
        if (start == std::wstring::npos)
            continue;
        // "* " marks the current branch, "+ " one checked out in another work tree; the name follows the mark
        // whatever it starts with.
        const bool current = line.compare(start, 2, L"* ") == 0;
        if (current || line.compare(start, 2, L"+ ") == 0)
            start += 2;
        std::wstring name = NameOfBranch(line.substr(start), current);
        if (name.empty())
            continue;
        if (current)
            active = name;
        names.push_back(std::move(name));
    }
    return names;
}

std::wstring RevisionOfCheckedOutBranch(const std::wstring& shown) { return NameOfBranch(shown, true); }

namespace {

GitCommitEntry StandIn(const wxString& text)
{
    GitCommitEntry entry;
    entry.text = text.ToStdWstring();
    entry.record.wsFullHash_ = entry.text;
    entry.record.bWorkingTree_ = true;
    return entry;
}

std::wstring CommitText(const stCommitLogItem& commit, bool tip)
{
    wxString text = tip ? wxGetTranslation("Branch tip : ") : wxString();
    text << commit.wsHash_ << " - " << korta_util::UnixDateToDate(commit.wsDate_.c_str(), L"%x") << " - "
         << commit.wsCommitter_ << " - " << commit.wsCommit_;
    return text.ToStdWstring();
}

} // namespace

GitCommitEntries MakeCommitEntries(const std::vector<stCommitLogItem>& commits, bool bCurrentBranch, bool bStaged,
                                   int pane, int separatorWidth)
{
    GitCommitEntries out;
    if (commits.empty())
        return out;
    if (bCurrentBranch) {
        out.entries.push_back(StandIn(wxGetTranslation("Working tree")));
        if (bStaged)
            out.entries.push_back(StandIn(wxGetTranslation("Index/staged")));
    }
    for (std::size_t i = 0; i < commits.size(); ++i) {
        GitCommitEntry entry;
        entry.text = CommitText(commits[i], i == 0);
        entry.record = commits[i];
        out.entries.push_back(std::move(entry));
        if (i == 0 && commits.size() > 1) {
            GitCommitEntry separator;
            separator.text.assign(static_cast<std::size_t>(std::max(separatorWidth, 1)), L'-');
            separator.record.wsFullHash_ = separator.text;
            separator.separator = true;
            out.entries.push_back(std::move(separator));
        }
    }
    // The left pane shows the last commit, the right one what the user works on.
    if (bCurrentBranch)
        out.preferred = pane == 1 ? out.entries[bStaged ? 2 : 1].text : out.entries[0].text;
    return out;
}

bool SameRepositoryPath(const std::wstring& a, const std::wstring& b)
{
    const auto plain = [](std::wstring p) {
        for (wchar_t& c : p)
            if (c == L'\\')
                c = L'/';
        while (p.rfind(L"./", 0) == 0)
            p.erase(0, 2);
        return p;
    };
    return !a.empty() && plain(a) == plain(b);
}

} // namespace vd
