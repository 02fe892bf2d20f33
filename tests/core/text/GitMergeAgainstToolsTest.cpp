// A Git merge against the common base, beside git merge-file and GNU diff3 run on the same three texts: the
// merged text the session shows, the file its save writes with the conflicts left open, the sides a resolution
// takes, and a conflicted file saved back as git wrote it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engines/GitResultFile.h"
#include "foundation/files/GitConflictMarkers.h"
#include "session/GitMergeList.h"
#include "support/RunProgram.h"
#include "text/TextGitModes.h"
#include "GitCompareJobFixture.h"

namespace merge_against_tools {

struct Triple {
    std::string base, local, remote;
};

bool IsMarker(const std::string& line)
{
    return line.rfind("<<<<<<<", 0) == 0 || line.rfind("=======", 0) == 0 || line.rfind(">>>>>>>", 0) == 0;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    return lines;
}

// A merged file as the session writes it: two-part conflicts whose markers carry no name, as git writes them for
// empty labels (the tools name the files after them). The base part of a three-part conflict is left out;
// markerEnd, when given, replaces every marker's terminator (diff3 writes LF whatever the files use).
std::string TwoPart(const std::string& merged, const char* markerEnd = nullptr)
{
    std::string out;
    bool basePart = false;
    for (std::string line : SplitLines(merged)) {
        if (line.rfind("|||||||", 0) == 0) {
            basePart = true;
            continue;
        }
        if (line.rfind("=======", 0) == 0)
            basePart = false;
        if (basePart)
            continue;
        if (IsMarker(line)) {
            const std::string end = markerEnd                          ? markerEnd
                                    : line.size() > 1 && line.compare(line.size() - 2, 2, "\r\n") == 0 ? "\r\n"
                                                                                                        : "\n";
            line = line.substr(0, 7) + (line[0] == '=' ? "" : " ") + end;
        }
        out += line;
    }
    return out;
}

// What the merged pane shows of a merged file: its lines, every conflict left out.
std::string WithoutConflicts(const std::string& merged)
{
    std::string out;
    bool inConflict = false;
    for (const std::string& line : SplitLines(merged)) {
        if (line.rfind("<<<<<<<", 0) == 0)
            inConflict = true;
        else if (line.rfind(">>>>>>>", 0) == 0)
            inConflict = false;
        else if (!inConflict)
            out += line;
    }
    return out;
}

bool EndsTerminated(const std::string& text) { return text.empty() || text.back() == '\n'; }

// Three versions of a small file whose edits git, diff3 and the merge all read alike. Every edit is a range of
// base lines (none for an insertion) that one side, or both alike or differently, replace by fresh lines.
// The ranges stand at least one untouched base line apart: changes that only touch merge apart by the merge's
// own rule, where the tools see one conflict. Fresh lines never repeat a line, so every line compare pairs
// the lines alike. A blank base line, files ending without a terminator and CR LF files come up.
Triple RandomTriple(std::mt19937& random, bool touch = false)
{
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // git takes CR LF markers only where the lines before a conflict and the base's first line end so: a CR LF
    // triple keeps its last terminators and has a base line. (Without one, git writes LF markers among CR LF
    // lines; the merge keeps to the lines' own terminator.)
    const bool crlf = pick(4) == 0;
    const std::string eol = crlf ? "\r\n" : "\n";
    const int n = crlf ? 1 + pick(9) : pick(10);
    // One blank base line at most: two alike lines could be paired one way by git and another by the merge.
    std::vector<std::string> base;
    bool blankTaken = false;
    for (int i = 0; i < n; ++i) {
        const bool blank = (touch || !blankTaken) && pick(touch ? 3 : 6) == 0;
        blankTaken = blankTaken || blank;
        base.push_back((blank ? "" : "b" + std::to_string(i)) + eol);
    }
    const bool baseOpen = !crlf && n > 0 && base.back() != eol && pick(3) == 0;
    if (baseOpen)
        base.back().resize(base.back().size() - eol.size());

    enum Kind { kLocal, kRemote, kAlike, kBoth };
    struct Edit {
        int from, to;
        Kind kind;
    };
    std::vector<Edit> edits;
    for (int at = pick(2); at <= n;) {
        int from = at, to = std::min(n, at + pick(3));
        // Lines added after a last line without terminator change that line.
        if (baseOpen && from == n) {
            from = n - 1;
            if (!edits.empty() && edits.back().to >= from)
                break;
        }
        edits.push_back({from, to, static_cast<Kind>(pick(4))});
        at = to + (touch ? 0 : 1) + pick(3);
    }
    int serial = 0;
    const auto fresh = [&](const char* tag, const Edit& e, bool atEnd) {
        std::vector<std::string> lines;
        const int count = e.to > e.from ? pick(3) : 1 + pick(2);
        for (int i = 0; i < count; ++i)
            lines.push_back(touch && pick(3) == 0 ? eol : tag + std::to_string(++serial) + eol);
        // The last line of a file may end without a terminator.
        if (atEnd && !crlf && !lines.empty() && pick(3) == 0)
            lines.back().resize(lines.back().size() - eol.size());
        return lines;
    };
    Triple t;
    const auto join = [](std::string& out, const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            out += lines[i];
    };
    int at = 0;
    for (const Edit& e : edits) {
        join(t.local, base, static_cast<std::size_t>(at), static_cast<std::size_t>(e.from));
        join(t.remote, base, static_cast<std::size_t>(at), static_cast<std::size_t>(e.from));
        const bool atEnd = e.to == n;
        const std::vector<std::string> untouched(base.begin() + e.from, base.begin() + e.to);
        std::vector<std::string> local = untouched, remote = untouched;
        if (e.kind == kLocal || e.kind == kBoth)
            local = fresh("L", e, atEnd);
        if (e.kind == kRemote || e.kind == kBoth)
            remote = fresh("R", e, atEnd);
        if (e.kind == kAlike)
            local = remote = fresh("S", e, atEnd);
        join(t.local, local, 0, local.size());
        join(t.remote, remote, 0, remote.size());
        at = e.to;
    }
    join(t.local, base, static_cast<std::size_t>(at), base.size());
    join(t.remote, base, static_cast<std::size_t>(at), base.size());
    join(t.base, base, 0, base.size());
    return t;
}

// The parts of a saved merge: the lines outside conflicts, and each conflict's two parts in between.
struct SavedParts {
    std::vector<std::string> outside; // outside[k] stands before conflict k; the last after the last conflict
    std::vector<std::pair<std::string, std::string>> conflicts;
};

SavedParts PartsOf(const std::string& saved)
{
    SavedParts parts;
    parts.outside.emplace_back();
    int part = 0; // 0 outside, 1 the first side, 2 the second
    for (const std::string& line : SplitLines(saved)) {
        if (line.rfind("<<<<<<<", 0) == 0) {
            part = 1;
            parts.conflicts.emplace_back();
        } else if (line.rfind("=======", 0) == 0 && part == 1) {
            part = 2;
        } else if (line.rfind(">>>>>>>", 0) == 0 && part == 2) {
            part = 0;
            parts.outside.emplace_back();
        } else if (part == 0) {
            parts.outside.back() += line;
        } else {
            (part == 1 ? parts.conflicts.back().first : parts.conflicts.back().second) += line;
        }
    }
    return parts;
}

// Small files of few distinct lines, blank lines among them, so that a side's lines pair with the base's in more
// than one way.
Triple AmbiguousTriple(std::mt19937& random)
{
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* alphabet[] = {"\n", "\n", "x\n", "y\n"};
    std::vector<std::string> base;
    for (int i = 0, n = pick(7); i < n; ++i)
        base.push_back(alphabet[pick(4)]);
    int serial = 0;
    const auto edit = [&](const char* tag) {
        std::string out;
        for (std::size_t i = 0; i <= base.size(); ++i) {
            const int what = pick(8);
            if (what == 0)
                out += "\n"; // a blank line put in
            else if (what == 1)
                out += tag + std::to_string(++serial) + "\n";
            if (i == base.size())
                break;
            if (what == 2)
                continue; // the base line taken out
            out += what == 3 ? tag + std::to_string(++serial) + "\n" : base[i];
        }
        return out;
    };
    Triple t;
    for (const std::string& line : base)
        t.base += line;
    t.local = edit("L");
    t.remote = edit("R");
    return t;
}

class GitMergeAgainstTools : public GitCompareJob {
protected:
    int Conflicts(HeadlessSession& s)
    {
        int conflicts = 0;
        for (const stChangeInfoTemp& b : vdtest::Blocks(s.GetTextModes()->GetResult12()))
            conflicts += b.gitChange.uiFlags_ == VD_GIT_CONFLICT ? 1 : 0;
        return conflicts;
    }
    // What the session's save writes, conflicts left open.
    std::string Saved(HeadlessSession& s)
    {
        EXPECT_TRUE(s.GetTextModes()->Git().SaveGitResult(false));
        return vdtest::readBytes(s.Details()->GetFileName(3));
    }
    // The merged file with every conflict resolved to one side.
    std::string Resolved(HeadlessSession& s, bool local) { return Resolved(s, [local](int) { return local; }); }
    // The merged file with conflict k resolved to the local side where local(k) says so, else the remote one.
    std::string Resolved(HeadlessSession& s, const std::function<bool(int)>& local)
    {
        CResult resolved(&s);
        int k = 0;
        for (stChangeInfoTemp b : vdtest::Blocks(s.GetTextModes()->GetResult12())) {
            if (b.gitChange.uiFlags_ == VD_GIT_CONFLICT)
                b.gitChange.uiFlags_ |= local(k++) ? unsigned{VD_GIT_TAKEN_A} : unsigned{VD_GIT_TAKEN_B};
            resolved.AddNodeToCurrent(b, nullptr);
        }
        const auto out = home_ / "resolved.txt";
        EXPECT_EQ(CreateGitBaseResultFile(&s, vd::TextCompareRequestOf(&s), &resolved, out.string()), 0);
        return vdtest::readBytes(out);
    }
    vdtest::ProgramRun Diff3(const Triple& t)
    {
        home_.write("d.local", t.local);
        home_.write("d.base", t.base);
        home_.write("d.remote", t.remote);
        return vdtest::RunProgram(home_.path(), {"diff3", "-m", "-E", "d.local", "d.base", "d.remote"});
    }
    // What a take-one-side request on a conflicted file writes over it: side 1 the first part, 2 the second.
    std::string Kept(const std::string& conflicted, unsigned char side)
    {
        HeadlessSession& s = SingleFileSession(File("conflicted.txt", conflicted));
        stCompareParams params;
        params.btAuxFlags = side;
        params.iFlags = kNoUserInterface;
        EXPECT_EQ(Run(s, params), VD_COMPARE_DONE);
        return vdtest::readBytes(s.Details()->GetFileName(3));
    }
    // The conflicted file read with its `conflicts` (when given) and saved back with every conflict left open is
    // the file as it was.
    void ExpectSavedBackAsItWas(const std::string& conflicted, const std::string& what, int conflicts = -1)
    {
        HeadlessSession& s = SingleFileSession(File("conflicted.txt", conflicted));
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << what;
        if (conflicts >= 0) {
            EXPECT_EQ(Conflicts(s), conflicts) << what;
        }
        EXPECT_EQ(Saved(s), conflicted) << what;
    }
};

TEST_F(GitMergeAgainstTools, TheSmallestMergesOfLikeChangesLastLinesAndTerminators)
{
    struct Case {
        const char* name;
        std::string base, local, remote, merged;
        int conflicts;
    };
    const Case cases[] = {
        {"the same change on both sides is taken once", "1\n2\n3\n", "1\nX\n3\n", "1\nX\n3\n", "1\nX\n3\n", 0},
        {"the same lines added on both sides", "1\n2\n", "1\nA\nB\n2\n", "1\nA\nB\n2\n", "1\nA\nB\n2\n", 0},
        {"both sides end the last line", "1\n2", "1\n2\n", "1\n2\n", "1\n2\n", 0},
        {"both sides remove a last line without terminator", "1\n2\n3", "1\n2\n", "1\n2\n", "1\n2\n", 0},
        {"a like change beside a conflict", "1\n2\n3\n4\n5\n", "1\nS\n3\n4\nL\n", "1\nS\n3\n4\nR\n",
         "1\nS\n3\n4\n<<<<<<< \nL\n=======\nR\n>>>>>>> \n", 1},
        {"an added line meets an added last line without terminator", "1\n", "1\nL\n", "1\nR",
         "1\n<<<<<<< \nL\n=======\nR\n>>>>>>> \n", 1},
        {"an added last line without terminator meets an added line", "1\n", "1\nL", "1\nR\n",
         "1\n<<<<<<< \nL\n=======\nR\n>>>>>>> \n", 1},
        {"a changed last line meets an added last line without terminator", "1\n2\n", "1\nB\n", "1\n2\nR",
         "1\n<<<<<<< \nB\n=======\n2\nR\n>>>>>>> \n", 1},
        {"conflicting last lines without terminator", "1\n2", "1\nL", "1\nR", "1\n<<<<<<< \nL\n=======\nR\n>>>>>>> \n",
         1},
        {"conflicting last lines without terminator in a CR LF file", "1\r\n2", "1\r\nL", "1\r\nR",
         "1\r\n<<<<<<< \r\nL\r\n=======\r\nR\r\n>>>>>>> \r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table says what git says.
        const vdtest::ProgramRun git = vdtest::GitMergeFileRun(home_, c.local, c.base, c.remote, {"--diff3"});
        ASSERT_EQ(TwoPart(git.out), c.merged);
        ASSERT_EQ(git.exitCode, c.conflicts);
        ASSERT_EQ(vdtest::GitMergeFileRun(home_, c.local, c.base, c.remote, {"-L", "", "-L", "", "-L", ""}).out,
                  c.merged);

        HeadlessSession& s = MergeSession(c.local, c.base, c.remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
        EXPECT_EQ(Conflicts(s), c.conflicts);
        EXPECT_EQ(vdtest::TableText(s, 3), WithoutConflicts(c.merged));
        EXPECT_EQ(Saved(s), c.merged);
        if (c.conflicts > 0)
            ExpectSavedBackAsItWas(c.merged, "the session's own save, read back", c.conflicts);
    }
}

TEST_F(GitMergeAgainstTools, ByteOrderMarksAndEncodingsSurviveTheSave)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string base = bom + "caf\xC3\xA9\nb\nc\nd\n", local = bom + "caf\xC3\xA9\nL\xC3\xA8\nc\nd\n",
                      remote = bom + "caf\xC3\xA9\nb\nc\nd\xC3\xA0\n";
    {
        SCOPED_TRACE("UTF-8 with a byte-order mark");
        HeadlessSession& s = MergeSession(local, base, remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        EXPECT_EQ(Saved(s), vdtest::GitMergeFile(home_, local, base, remote, ""));
    }
    // The mark merges as git merges it on an untouched first line: one side's change to it is taken. Plain
    // ASCII without a mark reads as 8-bit text; the mark the merge gives it still makes it UTF-8.
    struct Marks {
        bool base, local, remote;
    };
    for (const Marks& m : {Marks{false, true, false}, Marks{true, true, false}, Marks{false, false, true},
                           Marks{true, false, true}})
    for (const std::string first : {"caf\xC3\xA9", "cafe"}) {
        SCOPED_TRACE("marks of base, local, remote: " + std::to_string(m.base) + std::to_string(m.local) +
                     std::to_string(m.remote) + ", first line " + first);
        const auto marked = [&bom](bool mark, const std::string& text) { return mark ? bom + text : text; };
        const std::string b = marked(m.base, first + "\nb\nc\nd\ne\n"),
                          l = marked(m.local, first + "\nb\nL\nd\ne\n"),
                          r = marked(m.remote, first + "\nb\nc\nd\nR\n");
        const std::string merged = vdtest::GitMergeFile(home_, l, b, r, "");
        ASSERT_EQ(merged, marked(m.local != m.base ? m.local : m.remote, first + "\nb\nL\nd\nR\n"));
        HeadlessSession& s = MergeSession(l, b, r);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        EXPECT_EQ(Saved(s), merged);
    }
    // Marks where git leaves them: a file that opens with a conflict starts with its marker, each side's mark
    // after it on that side's first line; a code-page base given a side's mark takes that side's UTF-8. The
    // save agrees with git, and git's file is read with its conflicts and saved back as it was.
    struct MarkRow {
        const char* name;
        std::string base, local, remote;
    };
    const MarkRow markRows[] = {
        {"every file marked, line 1 conflicting", bom + "b\nx\n", bom + "L\nx\n", bom + "R\nx\n"},
        {"plain-ASCII base, only local marked, line 1 conflicting", "b\nx\n", bom + "L\nx\n", "R\nx\n"},
        {"plain-ASCII base, only remote marked, line 1 conflicting", "b\nx\n", "L\nx\n", bom + "R\nx\n"},
        {"base and local marked, line 1 conflicting", bom + "b\nx\n", bom + "L\nx\n", "R\nx\n"},
        {"base and remote marked, line 1 conflicting", bom + "b\nx\n", "L\nx\n", bom + "R\nx\n"},
        {"every file marked, nothing but a conflict", bom + "b\n", bom + "L\n", bom + "R\n"},
        {"ISO 8859-1 base, marked UTF-8 local", "caf\xE9\nb\nc\nd\ne\n", bom + "caf\xC3\xA9\nb\nL\nd\ne\n",
         "caf\xE9\nb\nc\nd\nR\n"},
        {"ISO 8859-1 base, marked UTF-8 remote", "caf\xE9\nb\nc\nd\ne\n", "caf\xE9\nb\nL\nd\ne\n",
         bom + "caf\xC3\xA9\nb\nc\nd\nR\n"},
    };
    for (const MarkRow& row : markRows) {
        SCOPED_TRACE(row.name);
        const vdtest::ProgramRun git = vdtest::GitMergeFileRun(home_, row.local, row.base, row.remote, {});
        HeadlessSession& s = MergeSession(row.local, row.base, row.remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        EXPECT_EQ(Conflicts(s), git.exitCode);
        const std::string saved = Saved(s);
        EXPECT_EQ(saved, TwoPart(git.out));
        if (git.exitCode > 0) {
            HeadlessSession& reopened = SingleFileSession(File("conflicted.txt", git.out));
            ASSERT_EQ(Run(reopened), VD_COMPARE_DONE);
            EXPECT_EQ(Conflicts(reopened), git.exitCode);
            EXPECT_EQ(Saved(reopened), git.out);
        }
    }
    {
        SCOPED_TRACE("ISO 8859-1");
        const std::string l1base = "caf\xE9\nb\nc\nd\n", l1local = "caf\xE9\nL\xE8\nc\nd\n",
                          l1remote = "caf\xE9\nb\nc\nd\xE0\n";
        HeadlessSession& s = MergeSession(l1local, l1base, l1remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        EXPECT_EQ(Saved(s), vdtest::GitMergeFile(home_, l1local, l1base, l1remote, ""));
    }
    {
        SCOPED_TRACE("UTF-16LE");
        const auto utf16 = [](const std::string& ascii) {
            std::string out = "\xFF\xFE";
            for (char c : ascii)
                out += std::string{c, '\0'};
            return out;
        };
        HeadlessSession& s = MergeSession(utf16("a\nL\nc\nd\n"), utf16("a\nb\nc\nd\n"), utf16("a\nb\nc\nR\n"));
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        EXPECT_EQ(Saved(s), utf16("a\nL\nc\nR\n"));
    }
    // A conflicted file with a mark keeps it, saved back whole or as one side.
    const std::string conflicted = bom + "caf\xC3\xA9\n<<<<<<< ours\nL\n=======\nR\n>>>>>>> theirs\n";
    ExpectSavedBackAsItWas(conflicted, "a conflict left open");
    // Where the first line conflicts, git writes each side's mark after the opening marker.
    const std::string markedSides =
        vdtest::GitMergeFile(home_, bom + "L\nx\n", bom + "b\nx\n", bom + "R\nx\n", "");
    ASSERT_EQ(markedSides.find("<<<<<<<"), 0u);
    ExpectSavedBackAsItWas(markedSides, "a conflict on the first line, each side's mark after its marker");
    struct Take {
        std::string conflicted, kept;
        unsigned char side;
    };
    for (const Take& take : {Take{conflicted, bom + "caf\xC3\xA9\nL\n", 1}, Take{markedSides, bom + "L\nx\n", 1},
                             Take{markedSides, bom + "R\nx\n", 2}}) {
        SCOPED_TRACE(::testing::PrintToString(take.conflicted) + " side " + std::to_string(take.side));
        EXPECT_EQ(Kept(take.conflicted, take.side), take.kept);
    }
}

// Older saves put the mark of a file that opens with a conflict before the opening marker. Such a file is found
// conflicted and read with its conflict; saved back, the marks go where git writes them, after the opener on
// each side's first line, unless a side has no line there to carry its mark: the mark then stays before the
// opener. Either way each side taken from the save is the side taken from the file as it was.
TEST_F(GitMergeAgainstTools, AMarkBeforeTheOpeningMarkerIsKeptWhereASideWouldLoseIt)
{
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string older, saved;
    } rows[] = {
        {"both parts hold lines", bom + "<<<<<<< ours\ncaf\xC3\xA9\n=======\nR\n>>>>>>> theirs\nx\xC3\xA0\n",
         "<<<<<<< ours\n" + bom + "caf\xC3\xA9\n=======\n" + bom + "R\n>>>>>>> theirs\nx\xC3\xA0\n"},
        {"the second part empty", bom + "<<<<<<< ours\nL\n=======\n>>>>>>> theirs\nx\xC3\xA0\n",
         bom + "<<<<<<< ours\nL\n=======\n>>>>>>> theirs\nx\xC3\xA0\n"},
        {"the first part empty", bom + "<<<<<<< ours\n=======\nR\n>>>>>>> theirs\nx\n",
         bom + "<<<<<<< ours\n=======\nR\n>>>>>>> theirs\nx\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(vd::HoldsGitConflictMarkers(File("older.txt", row.older)));
        HeadlessSession& s = SingleFileSession(File("conflicted.txt", row.older));
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        EXPECT_EQ(Conflicts(s), 1);
        EXPECT_EQ(Saved(s), row.saved);
        ExpectSavedBackAsItWas(row.saved, "the save read again", 1);
        for (unsigned char side : {1, 2}) {
            const std::string kept = Kept(row.older, side);
            EXPECT_EQ(kept.rfind(bom, 0), 0u) << "side " << int(side);
            EXPECT_EQ(Kept(row.saved, side), kept) << "side " << int(side);
        }
    }
    // A merge whose marked local side removed the first line: the conflict holds no local line to carry the mark.
    const std::string local = bom + "x\n", base = bom + "b\nx\n", remote = bom + "R\nx\n";
    HeadlessSession& s = MergeSession(local, base, remote);
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    ASSERT_EQ(Conflicts(s), 1);
    const std::string saved = Saved(s);
    EXPECT_EQ(saved, bom + "<<<<<<< \n=======\nR\n>>>>>>> \nx\n");
    EXPECT_EQ(Kept(saved, 1), local);
    EXPECT_EQ(Kept(saved, 2), remote);
}

TEST_F(GitMergeAgainstTools, SeededMergesAgreeWithGitAndDiff3)
{
    std::mt19937 random(20260512);
    int conflicted = 0;
    for (int round = 0; round < 120; ++round) {
        const Triple t = RandomTriple(random);
        SCOPED_TRACE("round " + std::to_string(round) + "\nbase:   " + ::testing::PrintToString(t.base) +
                     "\nlocal:  " + ::testing::PrintToString(t.local) + "\nremote: " +
                     ::testing::PrintToString(t.remote));
        // git's three-part style merges eagerly: alike changes once, every conflict apart, none trimmed.
        const vdtest::ProgramRun git = vdtest::GitMergeFileRun(home_, t.local, t.base, t.remote, {"--diff3"});
        HeadlessSession& s = MergeSession(t.local, t.base, t.remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
        EXPECT_EQ(Conflicts(s), git.exitCode);
        EXPECT_EQ(vdtest::TableText(s, 3), WithoutConflicts(git.out));
        const std::string saved = Saved(s);
        EXPECT_EQ(saved, TwoPart(git.out));
        // A resolution writes the merged working copy anew: it comes after what the session shows.
        EXPECT_EQ(Resolved(s, true), vdtest::GitMergeFile(home_, t.local, t.base, t.remote, "--ours"));
        EXPECT_EQ(Resolved(s, false), vdtest::GitMergeFile(home_, t.local, t.base, t.remote, "--theirs"));
        // diff3 runs a side's last line without terminator into the next marker: it is asked only of the rest.
        if (EndsTerminated(t.base) && EndsTerminated(t.local) && EndsTerminated(t.remote)) {
            const vdtest::ProgramRun diff3 = Diff3(t);
            EXPECT_EQ(diff3.exitCode, git.exitCode ? 1 : 0);
            EXPECT_EQ(TwoPart(saved, "\n"), TwoPart(diff3.out, "\n"));
        }
        if (git.exitCode > 0) {
            ++conflicted;
            ExpectSavedBackAsItWas(saved, "the session's own save", git.exitCode);
            const vdtest::ProgramRun twoPart = vdtest::GitMergeFileRun(home_, t.local, t.base, t.remote, {});
            ExpectSavedBackAsItWas(twoPart.out, "two-part conflicts", twoPart.exitCode);
            ExpectSavedBackAsItWas(git.out, "three-part conflicts", git.exitCode);
        }
    }
    EXPECT_GT(conflicted, 20) << "the sweep is to meet conflicts";
}

// Each choice of sides, conflict by conflict, in a merged file whose conflicts left open are `open`.
std::string Chosen(const SavedParts& open, unsigned choice)
{
    std::string text = open.outside[0];
    for (std::size_t k = 0; k < open.conflicts.size(); ++k)
        text += ((choice >> k) & 1 ? open.conflicts[k].first : open.conflicts[k].second) + open.outside[k + 1];
    return text;
}

// A line put in by one side beside a conflict, which the other side's list pairs with a base line inside the
// conflict: apart from the conflict, taking that other side wrote the line twice. Every choice of sides gives
// what git and diff3 give.
TEST_F(GitMergeAgainstTools, ALineBesideAConflictIsNeverAlsoInsideIt)
{
    const Triple cases[] = {
        {"\nx\n", "x\ny\ny\n", "x\n\nR\n"},
        {"\nx\n", "x\n\nL\n", "x\ny\ny\n"},
    };
    for (const Triple& t : cases) {
        SCOPED_TRACE(::testing::PrintToString(t.local) + " " + ::testing::PrintToString(t.remote));
        const SavedParts git = PartsOf(TwoPart(vdtest::GitMergeFileRun(home_, t.local, t.base, t.remote, {}).out));
        const SavedParts diff3 = PartsOf(TwoPart(Diff3(t).out));
        HeadlessSession& s = MergeSession(t.local, t.base, t.remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        EXPECT_EQ(Conflicts(s), 1);
        for (const SavedParts* tool : {&git, &diff3}) {
            ASSERT_EQ(tool->conflicts.size(), 1u);
            EXPECT_EQ(Resolved(s, true), Chosen(*tool, 1));
            EXPECT_EQ(Resolved(s, false), Chosen(*tool, 0));
        }
    }
}

// Whether each conflict's two parts in `narrow` are runs of lines of the same conflict's parts in `wide`.
bool NoneWider(const SavedParts& narrow, const SavedParts& wide)
{
    const auto within = [](const std::string& part, const std::string& whole) {
        const std::vector<std::string> lines = SplitLines(part), of = SplitLines(whole);
        return std::search(of.begin(), of.end(), lines.begin(), lines.end()) != of.end();
    };
    if (narrow.conflicts.size() != wide.conflicts.size())
        return false;
    for (std::size_t k = 0; k < narrow.conflicts.size(); ++k) {
        if (!within(narrow.conflicts[k].first, wide.conflicts[k].first) ||
            !within(narrow.conflicts[k].second, wide.conflicts[k].second))
            return false;
    }
    return true;
}

// Where a side's lines pair with the base in more than one way, the lists of the two sides against the base may
// pair them differently. Every choice of sides writes what the save with the conflicts left open shows for it,
// with no conflict left the merge is what git and diff3 make of it, and where the conflicts are theirs each
// choice of sides is what they make of it.
TEST_F(GitMergeAgainstTools, EveryChoiceOfSidesWritesWhatTheOpenConflictsShow)
{
    std::mt19937 random(20270104);
    int checked = 0;
    for (int round = 0; round < 200; ++round) {
        const Triple t = AmbiguousTriple(random);
        SCOPED_TRACE("round " + std::to_string(round) + "\nbase:   " + ::testing::PrintToString(t.base) +
                     "\nlocal:  " + ::testing::PrintToString(t.local) + "\nremote: " +
                     ::testing::PrintToString(t.remote));
        HeadlessSession& s = MergeSession(t.local, t.base, t.remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE);
        const std::string saved = Saved(s);
        EXPECT_EQ(vdtest::TableText(s, 3), WithoutConflicts(saved));
        const SavedParts open = PartsOf(saved);
        const unsigned n = static_cast<unsigned>(open.conflicts.size());
        ASSERT_LE(n, 8u);
        for (unsigned choice = 0; choice < (1u << n); ++choice) {
            EXPECT_EQ(Resolved(s, [choice](int k) { return ((choice >> k) & 1) != 0; }), Chosen(open, choice))
                << "choice " << choice;
        }
        const vdtest::ProgramRun git = vdtest::GitMergeFileRun(home_, t.local, t.base, t.remote, {});
        const vdtest::ProgramRun diff3 = Diff3(t);
        if (git.exitCode == 0 && diff3.exitCode == 0 && git.out == diff3.out) {
            EXPECT_EQ(saved, git.out);
        }
        // A line written twice, or dropped, beside a conflict shows in the open save as well: only the tools
        // catch it. Where git and diff3 make the same conflicts and the merge as many, none wider than theirs
        // (the merge may pair a side's lines with the base otherwise, and take more in), each choice of sides
        // is the tools' same choice.
        const SavedParts tools = PartsOf(TwoPart(git.out, "\n"));
        if (TwoPart(git.out, "\n") == TwoPart(diff3.out, "\n") && tools.conflicts.size() == n &&
            NoneWider(open, tools)) {
            ++checked;
            for (unsigned choice = 0; choice < (1u << n); ++choice) {
                EXPECT_EQ(Resolved(s, [choice](int k) { return ((choice >> k) & 1) != 0; }), Chosen(tools, choice))
                    << "choice " << choice << " as git and diff3 make it";
            }
        }
    }
    EXPECT_GT(checked, 100) << "the sweep is to check most rounds against the tools";
}

} // namespace merge_against_tools
