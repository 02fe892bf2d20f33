// Fuzzes reading the stored path history lists and merging a session's paths into them: any stored lists
// and counts read as lists of at most the stored count, a session's paths merged in are all there, and what is written reads back with no empty entry, no placeholder, at most the kept number of
// entries, and unchanged by a second write.
#include "FuzzSupport.h"

#include "app/PathHistory.h"
#include "config/Config.h"
#include "foundation/paths/RemotePath.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using Lists = std::array<vdxStringList*, 8>;

// The lists in the order of the stored blocks below.
Lists ListsOf(CPathHistory& h)
{
    // The order is shared by the cases of Store and by the kinds and prefixes in WriteAll; change
    // all of them together.
    return {&h.m_lstMainHistory1,    &h.m_lstMainHistory2,    &h.m_lstMainHistory3,    &h.m_lstMainHistoryGit,
            &h.m_lstMainGitExcluded, &h.m_lstMainDirHistory1, &h.m_lstMainDirHistory2, &h.m_lstMainDirHistory3};
}

// The count is stored as given, not taken from the paths, so the two can disagree.
void Store(vdConfig& c, int block, const wxArrayString& paths, int count)
{
    switch (block) {
    case 0: c.SetHistoryFile1Path(paths), c.SetHistoryFile1PathCount(count); break;
    case 1: c.SetHistoryFile2Path(paths), c.SetHistoryFile2PathCount(count); break;
    case 2: c.SetHistoryFile3Path(paths), c.SetHistoryFile3PathCount(count); break;
    case 3: c.SetHistoryGitMainPath(paths), c.SetHistoryGitMainPathCount(count); break;
    case 4: c.SetHistoryGitExcludePath(paths), c.SetHistoryGitExcludePathCount(count); break;
    case 5: c.SetHistoryDir1Path(paths), c.SetHistoryDir1PathCount(count); break;
    case 6: c.SetHistoryDir2Path(paths), c.SetHistoryDir2PathCount(count); break;
    default: c.SetHistoryDir3Path(paths), c.SetHistoryDir3PathCount(count); break;
    }
}

wxString PathOf(FuzzedDataProvider& in) { return vdfuzz::TextOf(in.ConsumeRandomLengthString(48)); }

void WriteAll(CPathHistory& h)
{
    // Files and folders share prefixes, so the kind tells them apart: "m_slHistory1" goes with
    // kind 1 for block 0 and kind 2 for block 5.
    const char* const prefixes[] = {"m_slHistory1", "m_slHistory2", "m_slHistory3", "", "", "m_slHistory1",
                                    "m_slHistory2", "m_slHistory3"};
    const int kinds[] = {1, 1, 1, 4, 3, 2, 2, 2};
    const Lists lists = ListsOf(h);
    for (std::size_t b = 0; b < lists.size(); ++b)
        h.WriteHistoryBlock(kinds[b], lists[b], prefixes[b], false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    vdfuzz::InitSettingsStore("path-history");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const wxLogNull quiet;
    vdConfig& config = *vdConfig::Instance();
    std::array<wxArrayString, 8> stored;
    std::array<int, 8> counts{};
    for (int b = 0; b < 8; ++b) {
        // With at most six paths per block, counts below zero, too small and too large all occur.
        // Once the input runs out, the provider gives the lowest value, here -2, and no paths.
        counts[b] = in.ConsumeIntegralInRange(-2, 60);
        for (int n = in.ConsumeIntegralInRange(0, 6); n > 0; --n)
            stored[b].Add(PathOf(in));
        // All eight blocks are stored for every input, since the settings object outlives the call
        // and would otherwise carry over the last input's lists.
        Store(config, b, stored[b], counts[b]);
    }
    CPathHistory history(config);
    history.ReadHistory();
    // These point into the history object, so after each later ReadHistory they show the newly
    // read lists.
    const Lists lists = ListsOf(history);
    for (std::size_t b = 0; b < lists.size(); ++b) {
        // A count of 5 with 2 paths gives 2, a count of -2 gives 0, and a count of 1 with 3 paths
        // keeps only stored[0].
        const std::size_t k = std::min<std::size_t>(std::max(0, counts[b]), stored[b].size());
        VDFUZZ_CHECK(lists[b]->size() == k);
        for (std::size_t i = 0; i < k; ++i)
            VDFUZZ_CHECK((*lists[b])[i] == stored[b][k - 1 - i]); // the most recent, stored first, ends the list
    }

    const unsigned char pane = in.ConsumeIntegralInRange<unsigned char>(1, 3);
    const int dir = in.ConsumeBool() ? 1 : 0;
    vdxStringList session;
    for (int n = in.ConsumeIntegralInRange(0, 6); n > 0; --n)
        session.push_back(PathOf(in));
    history.SetHistoryDataFromSession(pane, dir, &session, 0, wxString());
    // The merge is checked before anything is written, because a written list may no longer hold
    // the empty paths a session can bring.
    const vdxStringList* merged = history.List(pane, dir);
    VDFUZZ_CHECK(merged);
    // Paths are looked up without their password, the form the merged list must hold. Only
    // presence counts, so the place of a path and its duplicates do not matter.
    for (const wxString& path : session)
        if (path != wxGetTranslation("<clear history>"))
            VDFUZZ_CHECK(std::find(merged->begin(), merged->end(), korta_util::RemovePasswordFromRemotePath(path)) !=
                         merged->end());

    WriteAll(history);
    history.ReadHistory();
    std::array<vdxStringList, 8> once;
    for (std::size_t b = 0; b < lists.size(); ++b) {
        // A copy, because the second ReadHistory refills the list behind the pointer.
        once[b] = *lists[b];
        VDFUZZ_CHECK(once[b].size() <= kHistoryLimit);
        for (const wxString& entry : once[b])
            VDFUZZ_CHECK(!entry.empty() && entry.CmpNoCase("%EMPTY_FILE%") != 0);
    }
    WriteAll(history);
    history.ReadHistory();
    // Compares order as well as content: a list that came back reversed would fail here.
    for (std::size_t b = 0; b < lists.size(); ++b)
        VDFUZZ_CHECK(*lists[b] == once[b]);
    return 0;
}
