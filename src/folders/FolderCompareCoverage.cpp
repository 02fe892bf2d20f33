// Whether a folder result was compared all through.
#include "folders/FolderCompareCoverage.h"

#include <vector>

#include "folders/FolderRowResult.h"

namespace vd {

namespace {

// The side codes of a row listed but not compared there (folder, file).
constexpr unsigned char kFolderNotCompared = 13, kFileNotCompared = 14;

// Only a side carrying the no-verdict mark decodes to either code: a row without one needs no decoding.
constexpr std::uint64_t kNoVerdictSides = std::uint64_t(7) << vd::folderstatus::kNoVerdict;

} // namespace

bool RowNotCompared(const directory_result_file_data* r, const bool loaded[3])
{
    if ((r->btAuxFlags & vd::folderstatus::kRootRow) || !(r->dwStatus & kNoVerdictSides))
        return false;
    unsigned char codes[3];
    korta_util::DecodeDirStatus(r->dwStatus, loaded, codes);
    for (unsigned char c : codes)
        if (c == kFolderNotCompared || c == kFileNotCompared)
            return true;
    return false;
}

bool AnyRowNotCompared(const directory_result_file_data* pRoot, const bool loaded[3])
{
    if (!pRoot)
        return false;
    // Depth first with a stack of its own: a deep tree does not run the thread's stack out.
    std::vector<const directory_result_file_data*> folders{pRoot};
    while (!folders.empty()) {
        const directory_result_file_data* folder = folders.back();
        folders.pop_back();
        for (const directory_result_file_data* f = folder->pFirstFile; f; f = f->pNextItem)
            if (RowNotCompared(f, loaded))
                return true;
        for (const directory_result_file_data* f = folder->pFirstFolder; f; f = f->pNextItem) {
            if (RowNotCompared(f, loaded))
                return true;
            folders.push_back(f);
        }
    }
    return false;
}

} // namespace vd
