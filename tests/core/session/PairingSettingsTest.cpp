// The stored part size of the line pairing reaches the engines a session creates.
#include <gtest/gtest.h>

#include "engines/Diff.h"
#include "foundation/compare/CompareMode.h"
#include "session/CompareSession.h"
#include "support/ConfigHome.h"
#include "support/TableItemsFake.h"

namespace {

class PlainSession : public vdCompareSession {
public:
    PlainSession() { m_pSessionDetails = std::make_unique<vdSessionDetails>(VD_MODE_TABLE, this); }
};

using PairingSettings = vdtest::ConfigHome;

TEST_F(PairingSettings, StoredPartSizeDecidesWhichRowsPair)
{
    // "abcd" shares three characters with "dabc" as a whole, but none position by position; "xbxd" shares two
    // either way. Parts of one character measure position by position.
    vdtest::TableItemsFake table;
    table.sides[0] = vdtest::RowsOf({"abcd"});
    table.sides[1] = vdtest::RowsOf({"dabc", "xbxd"});
    struct Case {
        int stored; // 0 or less: whole rows
        int partner;
    };
    for (const Case& c : {Case{512, 1}, Case{0, 1}, Case{1, 2}}) {
        Config().SetDiffBlockSizeInLine(c.stored);
        PlainSession session;
        CDiff diff(&session, vd::TextCompareRequestOf(&session));
        diff.SetTableItems(&table);
        CDiff::mapPairs pairs;
        ASSERT_TRUE(diff.FillBlockResultRow(1, 1, 1, 2, pairs, 0, 1, nullptr)) << c.stored;
        EXPECT_EQ(pairs, (CDiff::mapPairs{{1, c.partner}})) << c.stored;
    }
}

} // namespace
