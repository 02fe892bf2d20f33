// Fuzzes reading a stored ignore-rule list (and the old single-text setting): any text gives rules whose
// written list form reads back as the same rules.
#include "FuzzSupport.h"

#include "foundation/compare/StoredValueForms.h"
#include "model/IgnoreRuleString.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool SameRules(const vIgnoreRules& a, const vIgnoreRules& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const stTxtIgnoreRule& x = a[i];
        const stTxtIgnoreRule& y = b[i];
        if (x.iType != y.iType || x.wsGUID != y.wsGUID || x.wsFrom != y.wsFrom || x.sFrom != y.sFrom ||
            x.iLengthFrom != y.iLengthFrom)
            return false;
        if (x.iType == VD_IGNORE_RULE_BETWEEN && (x.wsTo != y.wsTo || x.sTo != y.sTo))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int legacyMode = in.ConsumeIntegralInRange<int>(VD_IGNORE_RULE_BEGINS_WITH, VD_IGNORE_RULE_BETWEEN);
    const wxString text = vdfuzz::TextOf(in.ConsumeRemainingBytesAsString());

    vIgnoreRules rules;
    korta_util::GetIgnoreRulesFromString(rules, text, legacyMode, false);
    for (const stTxtIgnoreRule& rule : rules) {
        VDFUZZ_CHECK(rule.iLengthFrom == static_cast<int>(rule.sFrom.size()));
        VDFUZZ_CHECK(rule.iLengthTo == static_cast<int>(rule.sTo.size()));
    }

    // The list form escapes the marks in texts, so every rule read, an old single text's too, is written back.
    wxString written;
    korta_util::GetIgnoreRulesAsString(rules, written);
    vIgnoreRules back;
    korta_util::GetIgnoreRulesFromString(back, written, legacyMode, false);
    VDFUZZ_CHECK(SameRules(rules, back));

    // Appending keeps what was there and adds the same rules again.
    korta_util::GetIgnoreRulesFromString(back, written, legacyMode, true);
    VDFUZZ_CHECK(back.size() == 2 * rules.size());
    return 0;
}
