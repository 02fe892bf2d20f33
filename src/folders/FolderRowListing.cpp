// The file rows of a folder compare result as state letters and relative paths.
#include "folders/FolderRowListing.h"

#include <string_view>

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

// The text in UTF-8 into `out` (emptied first); ASCII, most names, without a conversion of the whole text.
void SetUtf8(std::string& out, const wchar_t* p)
{
    out.clear();
    if (!p)
        return;
    for (const wchar_t* c = p; *c; ++c) {
        if (static_cast<std::uint32_t>(*c) >= 0x80) {
            out = Utf8(p);
            return;
        }
        out += static_cast<char>(*c);
    }
}

// Hands every line to emit(state, folder path, name), the path and name in UTF-8 (a folder row with a scan
// trouble gives its path and an empty name).
template <class Emit>
void Walk(const directory_result_file_data* folder, bool threeWay, stRowCounts& c, Emit& emit)
{
    // The file rows of a folder share their folder's path text: converted once while it stays the same.
    const wchar_t* relPath = nullptr;
    std::string relPathUtf8, nameUtf8;
    char state[2];
    for (const directory_result_file_data* f = folder->pFirstFile; f; f = f->pNextItem) {
        state[0] = PairStateLetter(f, 1, 2);
        if (threeWay)
            state[1] = PairStateLetter(f, 2, 3);
        const std::string_view letters(state, threeWay ? 2 : 1);
        for (char s : letters)
            Count(s, c);
        const wchar_t* name = f->ptsFileName1 ? f->ptsFileName1 : f->ptsFileName2 ? f->ptsFileName2 : f->ptsFileName3;
        if (!relPath || RelPath(f) != relPath) {
            relPath = RelPath(f);
            SetUtf8(relPathUtf8, relPath);
        }
        SetUtf8(nameUtf8, name);
        emit(letters, relPathUtf8, nameUtf8);
    }
    for (const directory_result_file_data* f = folder->pFirstFolder; f; f = f->pNextItem) {
        for (int side = 1; side <= (threeWay ? 3 : 2); ++side)
            if (Exists(f, side) && Error(f, side)) {
                ++c.errors;
                emit(std::string_view("?"), Utf8(RelPath(f)), std::string());
                break;
            }
        Walk(f, threeWay, c, emit);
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
    // A side left without a verdict leaves this pair unjudged too.
    if (((r->dwStatus >> (vd::folderstatus::kNoVerdict + a - 1)) & 1u) ||
        ((r->dwStatus >> (vd::folderstatus::kNoVerdict + b - 1)) & 1u))
        return '?';
    const bool same = ((r->dwStatus >> (8 + a)) & 1u) && ((r->dwStatus >> (8 + b)) & 1u);
    return same ? '=' : '!';
}

std::vector<stFileRowLine> ListFileRows(const directory_result_file_data* pFolder, bool bThreeWay, stRowCounts& counts)
{
    std::vector<stFileRowLine> out;
    auto add = [&out](std::string_view state, const std::string& path, const std::string& name) {
        out.push_back({std::string(state), path + name});
    };
    if (pFolder)
        Walk(pFolder, bThreeWay, counts, add);
    return out;
}

void AppendFileRowLines(const directory_result_file_data* pFolder, bool bThreeWay, stRowCounts& counts,
                        std::string& out, const std::function<void(std::string&)>& drain)
{
    auto add = [&out, &drain](std::string_view state, const std::string& path, const std::string& name) {
        out.append(state);
        out += '\t';
        out += path;
        out += name;
        out += '\n';
        if (drain && out.size() >= kRowLinesBlock)
            drain(out);
    };
    if (pFolder)
        Walk(pFolder, bThreeWay, counts, add);
}

} // namespace vd
