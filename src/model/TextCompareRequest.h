// What a text compare reads of its session, handed to the engine as a value: the options it compares by and the
// line tables it compares. The session fills it once when the compare is made; the engine then reaches its
// session only for progress, stop and temporary files.
#pragma once

#include "foundation/compare/LineCompareOptions.h"

class CTextResultWrapper;

namespace vd {

class SessionContext;

struct stTextCompareRequest {
    stLineCompareOptions options;
    CTextResultWrapper* pLines = nullptr; // the session's line tables; null outside a text session
};

// The request of a compare in this session, read now; defaults (and no line tables) without a session.
stTextCompareRequest TextCompareRequestOf(const SessionContext* session);

} // namespace vd
