// Two texts compared as a text session compares them: the line diff fills the rows, then every changed line
// pair gets its intra-line ranges from the line comparer, as the views read them.
#pragma once

#include <memory>
#include <string>

#include "engines/CompareDovrelText.h"
#include "engines/LineCompareEngines.h"
#include "foundation/encoding/Utf8Codec.h"
#include "model/HighlightResult.h"
#include "model/Result.h"
#include "support/TestFrontSession.h"

class ComparedTextPair {
public:
    // With relationLines each side's rows are its own lines only, as the relation-lines view shows them.
    ComparedTextPair(const std::string& left, const std::string& right, bool relationLines = false)
        : session(vd::MakeTextCompareEngines()), result(&session)
    {
        session.relationLines = relationLines;
        loaded = session.Load(0, left) == 0 && session.Load(1, right) == 0;
        int error = 0;
        compared = loaded && session.front.Compare(0, 1, &result, &error, 0, nullptr, false, 0) == 1 && error == 0 &&
                   session.front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false) == 1;
        if (compared)
            FillHighlights();
    }

    TestFrontSession session;
    CResult result;
    bool loaded = false;
    bool compared = false;

private:
    // The text of a real line without its terminator, as code points.
    std::wstring LineText(unsigned char table, int line)
    {
        unsigned int length = 0;
        const char* p = session.front.GetLine(table, line, 1, &length);
        std::string bytes = p ? std::string(p, length) : std::string();
        while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
            bytes.pop_back();
        return vd::DecodeUtf8Lenient(bytes.data(), bytes.size());
    }

    void FillHighlights()
    {
        korta_util::CVDHLData& table = session.front.HLTable(0);
        for (ChangeInfoInterface* b = result.GetList(); b; b = b->Next()) {
            if (b->Chr() != 'c')
                continue;
            for (wxInt64 l = b->From0(), r = b->From1(); l <= b->To0() && r <= b->To1(); ++l, ++r) {
                std::wstring a = LineText(0, static_cast<int>(l)), c = LineText(1, static_cast<int>(r));
                std::basic_string<std::uint32_t> wa(a.begin(), a.end()), wc(c.begin(), c.end());
                CHighlightResult ranges(3, 0);
                CCompareDovrelText comparer(&session, vd::LineCompareOptionsOf(&session), true);
                comparer.ResetLinesData();
                comparer.SetResult(&ranges);
                if (!comparer.CompareLinesW2(reinterpret_cast<const DataTypeText*>(wa.data()),
                                             static_cast<LenTypeText>(wa.size() * 4),
                                             reinterpret_cast<const DataTypeText*>(wc.data()),
                                             static_cast<LenTypeText>(wc.size() * 4), 0))
                    continue;
                stHLdata entry;
                entry.nBlockCounter = static_cast<std::uint32_t>(ranges.GetCounter());
                change_info_hl* end = nullptr;
                ranges.ExportListAndForget(entry.pChI, end);
                entry.nLineL = static_cast<std::uint32_t>(l);
                entry.nLineR = static_cast<std::uint32_t>(r);
                table.AddHLData(entry, nullptr, true);
            }
        }
        table.FillPointersArray();
    }
};
