// The merge undo store: block ids, byte ranges in the undo file, taking records back, pairs and failures.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/TestTextSession.h"
#include "model/UndoRedo.h"
#include "foundation/paths/NativePath.h"

namespace {

// A failed stat of whatever cause counts as "not there".
bool Exists(const std::wstring& path)
{
    struct stat st {};
    return ::stat(korta_util::PathToNative(path).c_str(), &st) == 0;
}

stUndoRedoData Record(unsigned char frame, int firstLine = 0, int lastLine = 0)
{
    stUndoRedoData r;
    r.st_btOperation = 2;
    r.st_btFrame = frame;
    r.st_i64InsertFrom = firstLine;
    r.st_i64InsertTo = lastLine;
    return r;
}

// Takes a record that AddElement has filled in, since the range must be in bytes. The end is
// exclusive, so the length is the plain difference.
std::string ReadBack(CUndoRedo& store, const stUndoRedoData& r)
{
    std::string bytes(static_cast<std::size_t>(r.st_i64InsertTo - r.st_i64InsertFrom), '\0');
    const long begin = static_cast<long>(r.st_i64InsertFrom);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string. After a failed read the caller still gets a string of the
    // expected length.
    EXPECT_TRUE(store.ReadFromUndoFile(begin, static_cast<unsigned long>(bytes.size()),
                                       reinterpret_cast<unsigned char*>(bytes.data())));
    return bytes;
}

// A session that cannot make temporary files.
class NoTempSession : public TestTextSession {
public:
    // Makes AddElement fail at the point where it needs an undo file.
    bool CreateEmptyTempFile(std::wstring&, int) override { return false; }
};

} // namespace

TEST(UndoRedo, EmptyStoreAnswers)
{
    TestTextSession s;
    // 7 is the answer when there is no record. The frames recorded in these tests are 0 to 3, so
    // it cannot be confused with one of them.
    EXPECT_EQ(s.undo.GetFrame(), 7);
    EXPECT_EQ(s.undo.GetMergeUndoNextBlockID(), 0u);
    EXPECT_EQ(s.undo.GetLastBlockIDCount(), 0);
    stUndoRedoData r;
    EXPECT_FALSE(s.undo.ExtractLastElement(r));
    EXPECT_FALSE(s.undo.DeleteUndoRedo());
}

TEST(UndoRedo, BlockIdsAndStepSize)
{
    struct Case {
        const char* name;
        std::vector<int> specialIds;
        std::vector<unsigned> ids;
        int lastCount;
        unsigned next;
    };
    // lastCount is the run of equal ids at the end of the list, so 0, 1, 1, 1 gives 3. The next id
    // is one above the highest id in the store, not above the newest: ids 7 and 2 give 8, with a
    // last run of 1.
    const Case cases[] = {
        {"negative id on an empty store gives 0", {-1}, {0}, 1, 1},
        {"negative id follows the newest", {4, -1}, {4, 5}, 1, 6},
        {"one step of three records", {0, 1, 1, 1}, {0, 1, 1, 1}, 3, 2},
        {"older higher id still counts for the next", {7, 2}, {7, 2}, 1, 8},
    };
    for (const Case& c : cases) {
        // A new session for each case, as ids left in the store would shift the ones given for
        // negative input.
        TestTextSession s;
        for (int id : c.specialIds) {
            stUndoRedoData r = Record(0);
            ASSERT_TRUE(s.undo.AddElement(r, {"x\n"}, id, true)) << c.name;
        }
        std::vector<unsigned> ids;
        for (const stUndoRedoData& r : s.undo.Records())
            ids.push_back(r.uiBlockID);
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(s.undo.GetLastBlockIDCount(), c.lastCount) << c.name;
        EXPECT_EQ(s.undo.GetMergeUndoNextBlockID(), c.next) << c.name;
    }
}

TEST(UndoRedo, ByteRangesAppendAndReadBack)
{
    TestTextSession s;
    stUndoRedoData first = Record(1, 3, 5);
    ASSERT_TRUE(s.undo.AddElement(first, {"0123\n", "", "56789"}, -1, true)); // an empty line writes nothing
    stUndoRedoData second = Record(1);
    ASSERT_TRUE(s.undo.AddElement(second, {std::string(20, 'b')}, -1, true));
    ASSERT_EQ(s.undo.Records().size(), 2u);
    EXPECT_EQ(s.undo.Records()[0].st_i64InsertFrom, 0);
    // 5 + 0 + 5 bytes. The second record starts where this one ends, so its 20 bytes take 10 to
    // 30.
    EXPECT_EQ(s.undo.Records()[0].st_i64InsertTo, 10);
    EXPECT_EQ(s.undo.Records()[0].st_iLineInsertFrom, 3);
    EXPECT_EQ(s.undo.Records()[0].st_iLineInsertTo, 5);
    EXPECT_EQ(s.undo.Records()[1].st_i64InsertFrom, 10);
    EXPECT_EQ(s.undo.Records()[1].st_i64InsertTo, 30);

    stUndoRedoData taken;
    // This removes the record from the list but not its bytes from the file, so the caller can
    // still read them afterwards.
    ASSERT_TRUE(s.undo.ExtractLastElement(taken));
    EXPECT_EQ(ReadBack(s.undo, taken), std::string(20, 'b'));
    stUndoRedoData third = Record(1);
    ASSERT_TRUE(s.undo.AddElement(third, {"ccccc"}, -1, true));
    // The range 10 to 30 of the record taken back is not used again while other records remain:
    // new bytes go to the end of the file, at 30.
    EXPECT_EQ(s.undo.Records()[1].st_i64InsertFrom, 30);
    EXPECT_EQ(s.undo.Records()[1].st_i64InsertTo, 35);
    EXPECT_EQ(ReadBack(s.undo, s.undo.Records()[0]), "0123\n56789");

    stUndoRedoData empty = Record(1);
    ASSERT_TRUE(s.undo.AddElement(empty, {}, -1, false));
    EXPECT_EQ(s.undo.Records().back().st_i64InsertFrom, 0); // nothing saved: an empty range
    EXPECT_EQ(s.undo.Records().back().st_i64InsertTo, 0);
}

TEST(UndoRedo, NulBytesSurviveTheUndoFile)
{
    TestTextSession s;
    // The length is passed because a string built from the literal alone would end at the first
    // NUL and hold just "a".
    const std::string line("a\0b\0c\n", 6);
    stUndoRedoData r = Record(0);
    ASSERT_TRUE(s.undo.AddElement(r, {line}, -1, true));
    EXPECT_EQ(ReadBack(s.undo, s.undo.Records()[0]), line);
}

TEST(UndoRedo, LastRecordTakenDeletesTheFileAndTheNextStartsAfresh)
{
    TestTextSession s;
    stUndoRedoData r = Record(0);
    ASSERT_TRUE(s.undo.AddElement(r, {"abc\n"}, -1, true));
    // Fetched while the store still has its record, so that the same path can be checked after the
    // file is gone.
    const std::wstring path = s.undo.UndoFilePath();
    ASSERT_TRUE(Exists(path));
    stUndoRedoData taken;
    ASSERT_TRUE(s.undo.ExtractLastElement(taken));
    // The record has already left the list, yet its bytes must still be readable. Once they have
    // been read back, the file is deleted.
    EXPECT_EQ(ReadBack(s.undo, taken), "abc\n");
    EXPECT_FALSE(Exists(path));
    stUndoRedoData again = Record(0);
    ASSERT_TRUE(s.undo.AddElement(again, {"de\n"}, -1, true));
    // Both the offsets and the block ids start again at 0.
    EXPECT_EQ(s.undo.Records()[0].st_i64InsertFrom, 0);
    EXPECT_EQ(s.undo.Records()[0].uiBlockID, 0u);
    EXPECT_EQ(ReadBack(s.undo, s.undo.Records()[0]), "de\n");
    ::unlink(korta_util::PathToNative(s.undo.UndoFilePath()).c_str());
}

// A save (one frame's records dropped), a side closed or Undo All (every record) empties the store without
// reading anything back: the step recorded after it must still read back its own bytes, not the dropped ones.
TEST(UndoRedo, StoreEmptiedWithoutReadingBackStartsAfresh)
{
    struct Case {
        const char* name;
        void (*drop)(CUndoRedo&);
    };
    // Frame 1 belongs to pair 1, so each of the three ways drops the single record stored below.
    const Case cases[] = {
        {"one frame dropped", [](CUndoRedo& u) { u.DeleteUndoRedoFrame(1); }},
        {"one pair dropped", [](CUndoRedo& u) { u.DeleteUndoRedoPair(1); }},
        {"every record dropped", [](CUndoRedo& u) { u.DeleteUndoRedo(); }},
    };
    for (const Case& c : cases) {
        TestTextSession s;
        stUndoRedoData old = Record(1);
        ASSERT_TRUE(s.undo.AddElement(old, {"2,pear,6\n"}, -1, true)) << c.name;
        c.drop(s.undo);
        ASSERT_TRUE(s.undo.Records().empty()) << c.name;
        // The new text is 8 bytes long and the old one 9. If the old bytes stayed at the front of
        // the file while the new range began at 0, reading back would give "2,pear,6" and the
        // comparison below would fail.
        stUndoRedoData next = Record(1);
        ASSERT_TRUE(s.undo.AddElement(next, {"4,fig,1\n"}, -1, true)) << c.name;
        stUndoRedoData taken;
        ASSERT_TRUE(s.undo.ExtractLastElement(taken)) << c.name;
        EXPECT_EQ(ReadBack(s.undo, taken), "4,fig,1\n") << c.name;
        ::unlink(korta_util::PathToNative(s.undo.UndoFilePath()).c_str());
    }
}

TEST(UndoRedo, PairsAndDeletion)
{
    TestTextSession s;
    // Pair 1 covers frames 0 and 1, pair 2 covers frames 2 and 3. In this order the records of
    // pair 2 lie between those of pair 1, so deleting it has to pick them out of the middle.
    for (unsigned char frame : {0, 2, 3, 1}) {
        stUndoRedoData r = Record(frame);
        ASSERT_TRUE(s.undo.AddElement(r, {"l\n"}, -1, true));
    }
    EXPECT_TRUE(s.undo.IsMerged(1));
    EXPECT_TRUE(s.undo.IsMerged(2));
    EXPECT_FALSE(s.undo.IsMerged(3));
    s.undo.DeleteUndoRedoPair(2);
    ASSERT_EQ(s.undo.Records().size(), 2u);
    EXPECT_EQ(s.undo.Records()[0].st_btFrame, 0);
    // GetFrame gives the frame of the newest record left, here the 1 that was added last.
    EXPECT_EQ(s.undo.GetFrame(), 1);
    EXPECT_FALSE(s.undo.IsMerged(2));
    // One frame goes without its partner of the pair.
    s.undo.DeleteUndoRedoFrame(1);
    ASSERT_EQ(s.undo.Records().size(), 1u);
    EXPECT_EQ(s.undo.GetFrame(), 0);
    // One record of either frame is enough for the pair to count as merged.
    EXPECT_TRUE(s.undo.IsMerged(1));
    const std::wstring path = s.undo.UndoFilePath();
    // True because there was a record to delete; on an empty store the same call answers false.
    EXPECT_TRUE(s.undo.DeleteUndoRedo());
    EXPECT_EQ(s.undo.GetCurNum(), 0);
    EXPECT_EQ(s.undo.GetFrame(), 7);
    ::unlink(korta_util::PathToNative(path).c_str());
}

TEST(UndoRedo, FileThatCannotBeMadeStoresNoRecord)
{
    NoTempSession s;
    stUndoRedoData r = Record(0);
    // Without a file the text could not be restored later, so the call fails and must not leave a
    // record that points at nothing.
    EXPECT_FALSE(s.undo.AddElement(r, {"text\n"}, -1, true));
    EXPECT_TRUE(s.undo.Records().empty());
    // Nothing to save needs no file.
    stUndoRedoData none = Record(0);
    // With no lines the call succeeds even in this session, so the file must not be asked for
    // before it is known that there are bytes to write.
    EXPECT_TRUE(s.undo.AddElement(none, {}, -1, true));
}
