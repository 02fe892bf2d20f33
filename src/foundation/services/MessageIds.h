// The numbered messages of the synchronous message path and their event types.
#pragma once

namespace korta_util {

// For a number from 60000 to 60030 that has an event type, stores that type (read at call time)
// into iEvtId and returns true; 60008, the archive message, also sets *pbRarMessage when given.
// Any other number returns false and writes nothing; the flag is never set to false.
bool GetEventIdFromMessageId(unsigned long long ullMessageId, int& iEvtId, bool* pbRarMessage);

} // namespace korta_util
