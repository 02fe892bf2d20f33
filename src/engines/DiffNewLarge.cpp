// File-backed line diff: the per-line numbers of a compare in disk-backed arrays.
#include "engines/DiffNewLarge.h"

#include "engines/MemoryToDisk.h"
#include "model/TextCompareEngines.h"

// One array per side for class numbers, ignore codes and survivors' positions, each in its own temporary
// file of the session; the files go with the engine.
class CDiffNewLarge::FileBackedLines : public DiffLineStore {
public:
    explicit FileBackedLines(vd::SessionContext* session)
    {
        for (int s = 0; s < 2; ++s) {
            m_classes[s] = std::make_unique<CMemoryToDiskINT>(session);
            m_ignores[s] = std::make_unique<CMemoryToDiskCHAR>(session);
            m_survivors[s] = std::make_unique<CMemoryToDiskINT>(session);
        }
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
            if (m_classes[s]->Failed() || m_ignores[s]->Failed() || m_survivors[s]->Failed())
                return true;
        return false;
    }

private:
    static std::uint64_t Pos(int pos) { return static_cast<std::uint64_t>(pos); }

    std::unique_ptr<CMemoryToDiskINT> m_classes[2];
    std::unique_ptr<CMemoryToDiskCHAR> m_ignores[2];
    std::unique_ptr<CMemoryToDiskINT> m_survivors[2];
    bool m_bReadFailed = false;
};

CDiffNewLarge::CDiffNewLarge(vd::SessionContext* pParentSession) : CDiffNew(pParentSession) {}

CDiffNewLarge::~CDiffNewLarge() { m_pLineStore = nullptr; }

int CDiffNewLarge::HashAllLines(stFileData* aFiledata)
{
    // Fresh arrays for every compare; the files of the one before go with them.
    m_pLineStore = nullptr;
    m_lines = std::make_unique<FileBackedLines>(m_pParentSession);
    m_pLineStore = m_lines.get();
    if (m_lines->Failed())
        return vd::kEngineDiskFailure;
    return CDiffNew::HashAllLines(aFiledata);
}
