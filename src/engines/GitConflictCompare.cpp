// The Git conflict compare: a state machine over the conflicted file's lines, routing each line to the
// head version, the remote version or both, and a block with its Git record at each conflict's end.
#include "engines/GitConflictCompare.h"

#include <chrono>
#include <cstring>

#include "engines/Diff.h"
#include "engines/DiffProgress.h"
#include "engines/GitWorkingFiles.h"
#include "foundation/services/SessionContext.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"

namespace {

// Parse states. The base part is what the three-part conflict style writes between the head part and the
// divider: the common ancestor's lines, which belong to neither version.
enum State { kOutside = 0, kSecondPart = 1, kFirstPart = 2, kAfterEnd = 3, kBasePart = 4 };

bool StartsWith(const char* line, std::size_t length, const char* marker)
{
    const std::size_t n = std::strlen(marker);
    return length >= n && std::memcmp(line, marker, n) == 0;
}

// "|||||||" and its label, or nothing but a line end after it.
bool IsBaseMarker(const char* line, std::size_t length)
{
    return StartsWith(line, length, "|||||||") &&
           (length == 7 || line[7] == ' ' || line[7] == '\r' || line[7] == '\n');
}

// Stamps of one split are strictly increasing milliseconds, without waiting between blocks.
class BlockStamps {
public:
    unsigned long long Next()
    {
        const auto now = static_cast<unsigned long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        m_last = now > m_last ? now : m_last + 1;
        return m_last;
    }

private:
    unsigned long long m_last = 0;
};

} // namespace

int GitMarkerKind(const char* line, std::size_t length)
{
    if (StartsWith(line, length, "======="))
        return VD_GIT_MARKER_DIVIDER;
    if (StartsWith(line, length, "<<<<<<< "))
        return VD_GIT_MARKER_LOCAL;
    if (StartsWith(line, length, ">>>>>>> "))
        return VD_GIT_MARKER_REMOTE;
    return 0;
}

void SplitGitConflicts(vd::SessionContext* session, CTextResultWrapper& w, stGitConflictSplit& out)
{
    out = stGitConflictSplit();
    const unsigned int total = w.GetRealCount(3);
    DiffProgress progress(session, vd::EngineProgressShown(session), wxTRANSLATE("Compare Git files"), total);
    BlockStamps stamps;
    int headCount = 0, remoteCount = 0;
    int addedLinesGit = 1; // the merged-file line the next common line gets
    int fromHead = -1, toHead = -1, fromRemote = -1, toRemote = -1, startPairRemote = -1, startPairHead = -1;
    std::string base; // the current conflict's base part, marker line included
    State state = kOutside;

    auto toHeadVersion = [&](const char* text, std::size_t length) {
        out.head.append(text, length);
        ++headCount;
    };
    auto toRemoteVersion = [&](const char* text, std::size_t length) {
        out.remote.append(text, length);
        ++remoteCount;
    };
    auto common = [&](const char* text, std::size_t length) {
        toHeadVersion(text, length);
        toRemoteVersion(text, length);
        out.common.append(text, length);
        ++addedLinesGit;
    };
    auto emitBlock = [&]() {
        stChangeInfoTemp block;
        if (fromHead > 0 && toHead != -1 && startPairRemote > 0) {
            block.From0 = fromHead;
            block.To0 = toHead;
            if (fromRemote == -1 && toRemote == -1) {
                block.chr = 'd';
                block.From1 = block.To1 = startPairRemote - 1;
            } else {
                block.chr = 'c';
                block.From1 = fromRemote;
                block.To1 = toRemote;
            }
        } else if (fromRemote > 0 && toRemote != -1 && startPairHead > 0) {
            block.chr = 'a';
            block.From0 = block.To0 = startPairHead - 1;
            block.From1 = fromRemote;
            block.To1 = toRemote;
        }
        if (block.chr) {
            stGitChange& git = block.gitChange;
            git.bInited_ = true;
            git.ullTimeId_ = stamps.Next();
            git.uiRealLineOffsetA_ = git.uiRealLineOffsetB_ = git.uiRealLineOffset_ = static_cast<unsigned>(addedLinesGit);
            git.uiFlags_ = kGitConflictBlock;
            if (!base.empty())
                out.bases[git.ullTimeId_] = base;
            out.blocks.push_back(block);
        }
        base.clear();
        fromHead = toHead = fromRemote = toRemote = startPairRemote = startPairHead = -1;
    };

    for (unsigned int i = 1; i <= total; ++i) {
        unsigned int length = 0;
        const char* text = w.GetLine(3, static_cast<int>(i), 1, length);
        if (!text)
            break;
        if (!progress.Step(i)) {
            out.stopped = true;
            break;
        }
        const int kind = GitMarkerKind(text, length);
        if (kind && out.markers[kind].empty())
            out.markers[kind].assign(text, length);
        switch (state) {
        case kOutside:
        case kAfterEnd:
            if (kind == VD_GIT_MARKER_LOCAL) {
                base.clear();
                state = kFirstPart;
                break;
            }
            state = kOutside;
            common(text, length);
            break;
        case kFirstPart:
        case kBasePart:
            if (kind == VD_GIT_MARKER_DIVIDER) {
                if (fromHead != -1 && toHead == -1)
                    toHead = headCount;
                state = kSecondPart;
                break;
            }
            if (state == kBasePart) {
                base.append(text, length);
                break;
            }
            if (IsBaseMarker(text, length)) {
                if (fromHead != -1 && toHead == -1)
                    toHead = headCount;
                base.assign(text, length);
                state = kBasePart;
                break;
            }
            if (fromHead == -1)
                fromHead = headCount + 1;
            if (startPairRemote == -1)
                startPairRemote = remoteCount + 1;
            toHeadVersion(text, length);
            break;
        case kSecondPart:
            if (kind == VD_GIT_MARKER_REMOTE) {
                if (fromRemote != -1)
                    toRemote = remoteCount;
                state = kAfterEnd;
                emitBlock();
                break;
            }
            if (fromRemote == -1)
                fromRemote = remoteCount + 1;
            if (startPairHead == -1)
                startPairHead = headCount + 1;
            toRemoteVersion(text, length);
            break;
        }
    }
    if (out.stopped)
        progress.SetAborted();
    else
        progress.SetComplete();
}

void AddGitConflictBlocks(vd::SessionContext* session, const vd::stTextCompareRequest& request, CTextResultWrapper& w,
                          CResult& resultGit, std::vector<stChangeInfoTemp>& blocks)
{
    // The ignore-between regions are those of the versions the lines are paired in.
    mpIgnoreRulesBetween between[2];
    CDiff pairing(session, request);
    if (const std::optional<stTMSIgnoreOptions>& options = pairing.Options().ignore) {
        for (unsigned char t = 0; t < 2; ++t)
            w.WrapperCheckIgnoreRulesBetween(t, options->m_vsIgnoreBetween, between[t]);
    }
    auto lines = [&w](unsigned char t) { return w.GetRealCount(t) > 0 ? static_cast<int>(w.GetRealCount(t)) - 1 : 0; };
    pairing.InitLineTablesGit(0, 1, lines(0), lines(1), w.GetLineTableNew(0, 0), w.GetLineTableNew(1, 0));
    for (stChangeInfoTemp& block : blocks) {
        if (!pairing.BlockToResultGIT(block, nullptr, &resultGit, between[0], between[1]))
            resultGit.AddNodeToCurrent(block, nullptr);
    }
    resultGit.Reset();
}

int CompareGit(vd::SessionContext* session, const vd::stTextCompareRequest& request, CResult* pResultGit,
               const std::string& headPath, const std::string& remotePath, const std::string& resultPath,
               stGitConflictSplit* pSplit)
{
    auto* w = dynamic_cast<CText3ModeResultWrapper*>(request.pLines);
    if (!w || !pResultGit || headPath.empty() || remotePath.empty() || resultPath.empty())
        return -1;
    if (w->GetRealCount(3) == 0)
        return 0;
    stGitConflictSplit split;
    SplitGitConflicts(session, *w, split);
    if (split.stopped)
        return -1;
    // Every file is written before any table changes, so a failed write leaves the session as it was.
    if (!vd::git_files::WriteWhole(headPath, split.head) || !vd::git_files::WriteWhole(remotePath, split.remote) ||
        !vd::git_files::WriteWhole(resultPath, split.common))
        return -1;
    // The sides and the merged text are the conflicted file's: they keep its byte-order mark when saved. A side
    // whose first line stood inside a conflict carries a mark of its own after the opening marker.
    const bool mark = w->HasUtf8Mark(3);
    if (vd::git_files::ReloadTable(*w, 0, split.head) != 0 || vd::git_files::ReloadTable(*w, 1, split.remote) != 0 ||
        vd::git_files::ReloadTable(*w, 3, split.common) != 0)
        return -1;
    for (unsigned char table : {0, 1, 3})
        w->SetUtf8Mark(table, mark || w->HasUtf8Mark(table));
    AddGitConflictBlocks(session, request, *w, *pResultGit, split.blocks);
    if (pSplit)
        *pSplit = std::move(split);
    return 0;
}
