#include "foundation/encoding/UserCodeset.h"

#include <langinfo.h>

#include <mutex>

namespace korta_util {
namespace {

struct KeptCodeset {
    std::mutex mutex;
    std::string name;
};

KeptCodeset& TheKeptCodeset()
{
    static KeptCodeset kept;
    return kept;
}

} // namespace

void KeepUserCodeset(const std::string& codeset)
{
    KeptCodeset& kept = TheKeptCodeset();
    std::lock_guard<std::mutex> lock(kept.mutex);
    kept.name = codeset;
}

std::string UserCodeset()
{
    {
        KeptCodeset& kept = TheKeptCodeset();
        std::lock_guard<std::mutex> lock(kept.mutex);
        if (!kept.name.empty())
            return kept.name;
    }
    const char* codeset = nl_langinfo(CODESET);
    return codeset ? codeset : "";
}

} // namespace korta_util
