// What text-compare code needs of its session beyond the common session context: the session's line tables.
#pragma once

#include "foundation/services/SessionContext.h"

class CTextResultWrapper;

namespace vd {

// The session frame of a text session implements this; tests and headless tools use their own.
class TextSessionContext : public SessionContext {
public:
    // The session's text line tables, or null when it has no text data front.
    virtual CTextResultWrapper* GetTextResultWrapper() const { return nullptr; }
};

// The line tables of a session, or null when the session is none or not a text session.
inline CTextResultWrapper* TextResultWrapperOf(const SessionContext* session)
{
    const auto* text = dynamic_cast<const TextSessionContext*>(session);
    return text ? text->GetTextResultWrapper() : nullptr;
}

} // namespace vd
