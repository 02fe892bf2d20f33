// The session's side of reading a compared file into its UTF-8 working copy, for either kind of line table:
// the code page found for it, progress and stop, and a byte-keeping second reading when the page cannot
// hold every byte.
#pragma once

#include <functional>

#include "foundation/services/CPData.h"
#include "model/TextResultWrapper.h"
#include "model/Utf8WorkingCopy.h"

namespace vd {
class SessionContext;
}

// Reads the source into the table in the encoding: 0 done, -1 failed. bytesLost tells whether some bytes had
// no character in the code page.
using WorkingCopyLoader =
    std::function<int(ByteSource& source, const stSourceEncoding& encoding, stLineEndCounts& counts, bool& bytesLost)>;

// The encoding of a session's code-page descriptor.
stSourceEncoding EncodingOf(const korta_util::CVD_CPData& cp);

// What a load found out.
struct stComparedFileLoad {
    korta_util::CVD_CPData* cp = nullptr; // the descriptor the encoding was taken from (the session's or own)
    stLineEndCounts counts;
    std::wstring name;                    // the file's name as the session shows it
};

// Loads pFile as file number ucFileNum (0 to 3, 255 the Git base) through `load`; `own` stands in for the
// session's descriptor when it has none. 0 done, -1 failed or stopped (the progress then shows the stop).
int LoadComparedFile(vd::SessionContext& base, unsigned char ucFileNum, CTextFile* pFile, bool bOutputMode, bool bFMS,
                     bool bUTF8PositionsMode, const WorkingCopyLoader& load, korta_util::CVD_CPData& own,
                     stComparedFileLoad& out);
