// File-backed line diff: the per-line numbers of a compare in disk-backed arrays.
#include "engines/DiffNewLarge.h"

#include "engines/MemoryToDisk.h"
#include "foundation/services/SessionContext.h"
#include "model/TextCompareEngines.h"

// One array per side for class numbers, ignore codes, survivors' positions and survivors' classes, each in
// its own temporary file of the session; the files go with the engine.
class CDiffNewLarge::FileBackedLines : public DiffLineStore {
public:
    explicit FileBackedLines(vd::ScratchFileMaker* scratch)
    {
        for (int s = 0; s < 2; ++s) {
            m_classes[s] = std::make_unique<CMemoryToDiskINT>(scratch);
            m_ignores[s] = std::make_unique<CMemoryToDiskCHAR>(scratch);
            m_survivors[s] = std::make_unique<CMemoryToDiskINT>(scratch);
            m_survivorClasses[s] = std::make_unique<CMemoryToDiskINT>(scratch);
        }
        // Record 0 stands for no class.
        m_classRecords = std::make_unique<CMemoryToDiskINT>(scratch);
        PutClassRecord(0, stEqvClassNew());
    }

    // A record is seven little-endian 32-bit slots: the file-and-line flags byte (three zero bytes after
    // it), hashed length, length, high half of the place, low half of the place, next class, hash.
    void PutClassRecord(int cls, const stEqvClassNew& r) override
    {
        const int slots[kRecordSlots] = {r.btFileNumAuxData,
                                         static_cast<int>(r.dwIgnoredLength),
                                         static_cast<int>(r.dwLength),
                                         static_cast<int>(r.dwLineNumber),
                                         static_cast<int>(r.dwStart),
                                         r.iNext,
                                         static_cast<int>(r.uiHash)};
        for (int i = 0; i < kRecordSlots; ++i)
            m_classRecords->Put(&slots[i], RecordSlot(cls, i));
    }
    bool GetClassRecord(int cls, stEqvClassNew& r) override
    {
        r = stEqvClassNew();
        if (cls == 0)
            return true;
        int slots[kRecordSlots] = {};
        // A record within one cached block is decoded from it at once, else slot by slot.
        std::uint64_t first = 0, count = 0;
        const unsigned char* view = m_classRecords ? m_classRecords->View(RecordSlot(cls, 0), first, count) : nullptr;
        if (view && RecordSlot(cls, kRecordSlots - 1) < first + count) {
            const unsigned char* p = view + 4 * (RecordSlot(cls, 0) - first);
            for (int i = 0; i < kRecordSlots; ++i, p += 4)
                slots[i] = static_cast<int>(SlotValue(p));
        } else {
            for (int i = 0; i < kRecordSlots; ++i) {
                if (!m_classRecords || m_classRecords->Get(RecordSlot(cls, i), &slots[i]) == 0) {
                    m_bReadFailed = true;
                    r = stEqvClassNew();
                    return false;
                }
            }
        }
        const auto wide = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)); };
        r.btFileNumAuxData = static_cast<unsigned char>(slots[0]);
        r.dwIgnoredLength = wide(slots[1]);
        r.dwLength = wide(slots[2]);
        r.dwLineNumber = wide(slots[3]);
        r.dwStart = wide(slots[4]);
        r.iNext = slots[5];
        r.uiHash = static_cast<unsigned>(slots[6]);
        return true;
    }
    // The classes matter only while lines are hashed: their file goes once that is done.
    void DropClassRecords()
    {
        if (m_classRecords && m_classRecords->Failed())
            m_bReadFailed = true;
        m_classRecords.reset();
    }

    void PutClass(int side, int pos, int cls) override { m_classes[side]->Put(&cls, Pos(pos)); }
    int Class(int side, int pos) override
    {
        int cls = 0;
        m_bReadFailed = m_classes[side]->Get(Pos(pos), &cls) == 0 || m_bReadFailed;
        return cls;
    }
    // Slot 0 of a byte array always reads 0: a line's code lies one slot further on.
    void PutIgnore(int side, int pos, unsigned char code) override
    {
        const char c = static_cast<char>(code);
        m_ignores[side]->Put(&c, Pos(pos) + 1);
    }
    unsigned char Ignore(int side, int pos) override
    {
        char c = 0;
        m_bReadFailed = m_ignores[side]->Get(Pos(pos) + 1, &c) == 0 || m_bReadFailed;
        return static_cast<unsigned char>(c);
    }
    void PutSurvivorClass(int side, int index, int cls) override { m_survivorClasses[side]->Put(&cls, Pos(index)); }
    const unsigned char* SurvivorClasses(int side, int index, int& first, int& count) override
    {
        std::uint64_t from = 0, n = 0;
        const unsigned char* bytes = m_survivorClasses[side]->View(Pos(index), from, n);
        m_bReadFailed = m_bReadFailed || !bytes;
        first = static_cast<int>(from);
        count = static_cast<int>(n);
        return bytes;
    }
    void PutSurvivor(int side, int index, int pos) override { m_survivors[side]->Put(&pos, Pos(index)); }
    int Survivor(int side, int index) override
    {
        int pos = 0;
        m_bReadFailed = m_survivors[side]->Get(Pos(index), &pos) == 0 || m_bReadFailed;
        return pos;
    }
    bool Failed() const override
    {
        if (m_bReadFailed)
            return true;
        for (int s = 0; s < 2; ++s)
            if (m_classes[s]->Failed() || m_ignores[s]->Failed() || m_survivors[s]->Failed() ||
                m_survivorClasses[s]->Failed())
                return true;
        return m_classRecords && m_classRecords->Failed();
    }

private:
    static std::uint64_t Pos(int pos) { return static_cast<std::uint64_t>(pos); }
    static constexpr int kRecordSlots = 7;
    static std::uint64_t RecordSlot(int cls, int i) { return Pos(cls) * kRecordSlots + static_cast<std::uint64_t>(i); }

    std::unique_ptr<CMemoryToDiskINT> m_classes[2];
    std::unique_ptr<CMemoryToDiskCHAR> m_ignores[2];
    std::unique_ptr<CMemoryToDiskINT> m_survivors[2];
    std::unique_ptr<CMemoryToDiskINT> m_survivorClasses[2];
    std::unique_ptr<CMemoryToDiskINT> m_classRecords; // the equivalence file
    bool m_bReadFailed = false;
};

CDiffNewLarge::CDiffNewLarge(vd::SessionContext* pParentSession, const vd::stTextCompareRequest& request)
    : CDiffNew(pParentSession, request)
{
}

CDiffNewLarge::~CDiffNewLarge() { m_pLineStore = nullptr; }

int CDiffNewLarge::HashAllLines(stFileData* aFiledata)
{
    // Fresh arrays for every compare; the files of the one before go with them.
    m_pLineStore = nullptr;
    m_lines = std::make_unique<FileBackedLines>(m_pParentSession);
    m_pLineStore = m_lines.get();
    if (m_lines->Failed())
        return vd::kEngineDiskFailure;
    const int r = CDiffNew::HashAllLines(aFiledata);
    m_lines->DropClassRecords();
    return r;
}
