// The go-to text read as a line, a column and a table column name.
#include "foundation/text/GoToEntry.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "foundation/text/SubstringHelpers.h"

namespace korta_util {

GoToEntry ParseGoToEntry(const wxString& entry, bool bTableMode)
{
    GoToEntry result;
    std::wstring text = entry.ToStdWstring();
    std::vector<wxChar> buffer(text.begin(), text.end());
    buffer.push_back(0);
    wxChar* p = buffer.data();
    if (!ChangeAllNonDigit(p, L' ', result.columnName, bTableMode))
        return result;
    int* numbers[] = {&result.line, &result.column};
    std::size_t found = 0;
    for (const wxChar* c = p; *c && found < 2;) {
        if (*c == L' ') {
            ++c;
            continue;
        }
        long long value = 0;
        for (; *c >= L'0' && *c <= L'9'; ++c)
            value = std::min<long long>(value * 10 + (*c - L'0'), INT_MAX);
        *numbers[found++] = static_cast<int>(value);
    }
    return result;
}

} // namespace korta_util
