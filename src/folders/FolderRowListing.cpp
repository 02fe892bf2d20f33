// The file rows of a folder compare result as state letters and relative paths.
#include "folders/FolderRowListing.h"

#include <wx/string.h>

#include "folders/FolderRowSides.h"
#include "foundation/encoding/Utf8Codec.h"

using namespace vd::folderrow;

namespace vd {

namespace {

void Count(char state, stRowCounts& c)
{
    switch (state) {
    case '=': ++c.same; break;
    case '!': ++c.different; break;
    case '<': ++c.first; break;
    case '>': ++c.second; break;
    case '?': ++c.errors; break;
    default: break;
    }
}

std::string Utf8(const wchar_t* p)
{
    std::string out;
    if (p && !vd::EncodeUtf8Strict(p, out))
        out = wxString(p).utf8_string(); // an escaped byte of a name that is not UTF-8
    return out;
}

void Walk(const directory_result_file_data* folder, bool threeWay, stRowCounts& c, std::vector<stFileRowLine>& out)
{
    // The file rows of a folder share their folder's path text: converted once while it stays the same.
    const wchar_t* relPath = nullptr;
    std::string relPathUtf8;
    for (const directory_result_file_data* f = folder->pFirstFile; f; f = f->pNextItem) {
        stFileRowLine line;
        line.sState = PairStateLetter(f, 1, 2);
        if (threeWay)
            line.sState += PairStateLetter(f, 2, 3);
        for (char s : line.sState)
            Count(s, c);
        const wchar_t* name = f->ptsFileName1 ? f->ptsFileName1 : f->ptsFileName2 ? f->ptsFileName2 : f->ptsFileName3;
        if (!relPath || f->ptsRelPath != relPath) {
            relPath = f->ptsRelPath;
            relPathUtf8 = Utf8(relPath);
        }
        line.sPath = relPathUtf8 + Utf8(name);
        out.push_back(std::move(line));
    }
    for (const directory_result_file_data* f = folder->pFirstFolder; f; f = f->pNextItem) {
        for (int side = 1; side <= (threeWay ? 3 : 2); ++side)
            if (Exists(f, side) && Error(f, side)) {
                ++c.errors;
                out.push_back({"?", Utf8(f->ptsRelPath)});
                break;
            }
        Walk(f, threeWay, c, out);
    }
}

} // namespace

char PairStateLetter(const directory_result_file_data* r, int a, int b)
{
    const bool ea = Exists(r, a), eb = Exists(r, b);
    if (!ea && !eb)
        return '-';
    if ((ea && Error(r, a)) || (eb && Error(r, b)))
        return '?';
    if (ea && !eb)
        return '<';
    if (!ea && eb)
        return '>';
    const bool same = ((r->dwStatus >> (8 + a)) & 1u) && ((r->dwStatus >> (8 + b)) & 1u);
    return same ? '=' : '!';
}

std::vector<stFileRowLine> ListFileRows(const directory_result_file_data* pFolder, bool bThreeWay, stRowCounts& counts)
{
    std::vector<stFileRowLine> out;
    if (pFolder)
        Walk(pFolder, bThreeWay, counts, out);
    return out;
}

} // namespace vd
