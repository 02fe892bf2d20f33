// Difference-block nodes: the text and byte blocks a compare result chains, and their transfer record.
#pragma once

#include <wx/defs.h>

// Git merge bookkeeping of one conflict block.
struct stGitChange {
    // Until this is set, the merged-output ranges and GetDataFromChi ignore the record.
    bool bInited_ = false;
    unsigned long long ullTimeA_ = 0;
    unsigned long long ullTimeB_ = 0;
    unsigned long long ullTimeId_ = 0;
    // Where side A and side B start in the merged output. Both begin at the default offset; when
    // the first side is taken in, the other is pushed below it.
    unsigned int uiRealLineOffsetA_ = 0;
    unsigned int uiRealLineOffsetB_ = 0;
    // The default offset, which ResetGitOffsets restores and a shrink that would pass below zero
    // falls back to.
    unsigned int uiRealLineOffset_ = 0;
    // Lines each side has in the merged output; a removal stops at 0 and does not wrap.
    unsigned int uiAddedCountA_ = 0;
    unsigned int uiAddedCountB_ = 0;
    // The update methods of ChangeInfoTxt set and clear only bits 0x1 and 0x2, while
    // ResetGitOffsets clears the whole field.
    unsigned int uiFlags_ = 0;
};
using VD_GIT_CHANGE = stGitChange;

// Bits of `stGitChange::uiFlags_`: a side of the block is in the merged text, and the block is a conflict both
// sides changed (every block of a conflicted file starts as one).
constexpr unsigned int kGitSideAInResult = 0x11;
// The node's updates set just 0x2 of this mask, so a side they took in shows as a non-zero AND,
// not as equality: 0x2 & 0x22 is 0x2.
constexpr unsigned int kGitSideBInResult = 0x22;
// Outside both side masks, so taking a side in or out leaves it as it is; ResetGitOffsets clears
// it.
constexpr unsigned int kGitConflictBlock = 0x40;

// The plain record engines fill and results read blocks through. Assignment copies pointers as they are.
struct stChangeInfoTemp {
    // Kept in 64 bits for byte offsets; text blocks narrow them to int when they take the record
    // over.
    wxInt64 From0 = 0;
    wxInt64 To0 = 0;
    wxInt64 From1 = 0;
    wxInt64 To1 = 0;
    // The kind letter; 0 stands for no kind, and IsPointerValidAndChr turns such a node down.
    char chr = 0;
    // Filled when a node is read out; GetDataFromChi does not copy it into a node.
    int nResultNumber = 0;
    int* piMissingRightLine = nullptr;          // owned until a node takes it over
    const int* pciMissingRightLine = nullptr;   // view of a node's array, never released through the record
    // Same split as for the right list: this one passes to a text node, which frees it with
    // delete[], so it must come from new[]; the other is a view that ends with the node's array.
    int* piMissingLeftLine = nullptr;
    const int* pciMissingLeftLine = nullptr;
    int iMissingRightLine = 0;
    int iMissingLeftLine = 0;
    stGitChange gitChange;

    // Sets every field to zero or null (releases nothing).
    void Clear() { *this = stChangeInfoTemp(); }

    // A block of the given kind over those line ranges, every other field empty.
    static stChangeInfoTemp Block(char kind, wxInt64 from0, wxInt64 to0, wxInt64 from1, wxInt64 to1)
    {
        stChangeInfoTemp block;
        block.chr = kind;
        block.From0 = from0;
        block.To0 = to0;
        block.From1 = from1;
        block.To1 = to1;
        return block;
    }
};

// A node in a two-way chain, holding one block's range on side 0 and side 1. Code that walks a
// result, such as MoveBlockLines, works through this interface without asking for the node type:
// operations a type has no data for do nothing or give 0, false or null.
class ChangeInfoInterface {
public:
    // Virtual so that deleting through the interface frees a text node's lists and Git record.
    virtual ~ChangeInfoInterface() = default;
    virtual void Copy(const ChangeInfoInterface& src) = 0;
    // A full reset makes a text node forget its lists and Git record without freeing them, so the
    // caller must already hold those pointers; a partial one leaves them with the node.
    virtual void ResetData(bool bFullReset) = 0;
    // Not const on the record: a text node takes its lists and then clears it, so the values
    // cannot be read from it afterwards.
    virtual void GetDataFromChi(stChangeInfoTemp& chi) = 0;
    virtual void SetDataToChi(stChangeInfoTemp& chi) const = 0;
    virtual ChangeInfoInterface* Next() = 0;
    virtual ChangeInfoInterface* Prev() = 0;
    virtual const ChangeInfoInterface* Next() const = 0;
    virtual const ChangeInfoInterface* Prev() const = 0;
    // Sets one direction only; the caller links the neighbour back. A node of the other type is
    // stored as null, which ends the chain there.
    virtual void SetNext(ChangeInfoInterface* p) = 0;
    virtual void SetPrev(ChangeInfoInterface* p) = 0;
    virtual bool IsBlockEmpty(unsigned char ucFileNum) const = 0;
    // The flag asks for the block's place in the merged output rather than on the side. Overriders
    // repeat the default value, because a default argument is taken from the static type of the
    // call.
    virtual wxInt64 From0(bool bThirdGitFrame = false) const = 0;
    virtual wxInt64 To0(bool bThirdGitFrame = false) const = 0;
    virtual wxInt64 From1(bool bThirdGitFrame = false) const = 0;
    virtual wxInt64 To1(bool bThirdGitFrame = false) const = 0;
    virtual void SetFrom0(const wxInt64& v) = 0;
    virtual void SetTo0(const wxInt64& v) = 0;
    virtual void SetFrom1(const wxInt64& v) = 0;
    virtual void SetTo1(const wxInt64& v) = 0;
    virtual void IncFrom0(const wxInt64& v) = 0;
    virtual void IncTo0(const wxInt64& v) = 0;
    virtual void IncFrom1(const wxInt64& v) = 0;
    virtual void IncTo1(const wxInt64& v) = 0;
    virtual int ResultNumber() const = 0;
    virtual void SetResultNumber(const int& n) = 0;
    virtual char Chr() const = 0;
    virtual void SetChr(const char& c) = 0;
    virtual int MissingLeftLine() const = 0;
    virtual int MissingRightLine() const = 0;
    // Changes the count alone, not the array. It may be lowered once the list is compacted, but
    // must not exceed the allocated length, since the accessors check positions against it.
    virtual void SetMissingLeftLine(const int& n) = 0;
    virtual void SetMissingRightLine(const int& n) = 0;
    virtual int ArrMissingLeftLine(const int& iPos) const = 0;
    virtual int ArrMissingRightLine(const int& iPos) const = 0;
    virtual void SetArrMissingLeftLine(const int& iPos, const int& iVal) = 0;
    virtual void SetArrMissingRightLine(const int& iPos, const int& iVal) = 0;
    virtual bool IsLeftArrayValid() const = 0;
    virtual bool IsRightArrayValid() const = 0;
    // The array stays the node's; the pointer ends with the next copy or record taken into the
    // node, or its deletion.
    virtual const int* GetArrMissingLeftLine() const = 0;
    virtual const int* GetArrMissingRightLine() const = 0;
    virtual void UpdateGitOffsets(unsigned uiRealLineAdded, unsigned uiRealLineOffset, bool bAdd, unsigned uiFlags) = 0;
    virtual void UpdateGitAcceptAll(unsigned uiRealLineAdded, unsigned uiRealLineOffset, bool bAdd, unsigned uiFlags) = 0;
    virtual void ResetGitOffsets() = 0;
    // Has to come before the other Git updates on a node without a Git record, as they do nothing
    // until one exists.
    virtual void SetDefaultGitOffsets(unsigned uiOffset) = 0;
    // The node's Git record, or null (binary nodes never have one).
    virtual const stGitChange* GitChange() const { return nullptr; }
};

// Line block of text, table and Git compares: 32-bit line numbers, unpaired-line lists, Git record.
class ChangeInfoTxt : public ChangeInfoInterface {
public:
    ChangeInfoTxt() = default;
    ChangeInfoTxt(const ChangeInfoTxt& src);
    ChangeInfoTxt& operator=(const ChangeInfoTxt& src);
    ~ChangeInfoTxt() override;

    void Copy(const ChangeInfoInterface& src) override;
    void ResetData(bool bFullReset) override;
    void GetDataFromChi(stChangeInfoTemp& chi) override;
    void SetDataToChi(stChangeInfoTemp& chi) const override;
    ChangeInfoInterface* Next() override { return m_pNext; }
    ChangeInfoInterface* Prev() override { return m_pPrev; }
    const ChangeInfoInterface* Next() const override { return m_pNext; }
    const ChangeInfoInterface* Prev() const override { return m_pPrev; }
    void SetNext(ChangeInfoInterface* p) override { m_pNext = dynamic_cast<ChangeInfoTxt*>(p); }
    void SetPrev(ChangeInfoInterface* p) override { m_pPrev = dynamic_cast<ChangeInfoTxt*>(p); }
    bool IsBlockEmpty(unsigned char ucFileNum) const override;
    wxInt64 From0(bool bThirdGitFrame = false) const override;
    wxInt64 To0(bool bThirdGitFrame = false) const override;
    wxInt64 From1(bool bThirdGitFrame = false) const override;
    wxInt64 To1(bool bThirdGitFrame = false) const override;
    void SetFrom0(const wxInt64& v) override;
    void SetTo0(const wxInt64& v) override;
    void SetFrom1(const wxInt64& v) override;
    void SetTo1(const wxInt64& v) override;
    void IncFrom0(const wxInt64& v) override;
    void IncTo0(const wxInt64& v) override;
    void IncFrom1(const wxInt64& v) override;
    void IncTo1(const wxInt64& v) override;
    int ResultNumber() const override { return m_iResultNumber; }
    void SetResultNumber(const int& n) override { m_iResultNumber = n; }
    char Chr() const override { return m_cChr; }
    void SetChr(const char& c) override { m_cChr = c; }
    int MissingLeftLine() const override { return m_iMissingLeftLine; }
    int MissingRightLine() const override { return m_iMissingRightLine; }
    void SetMissingLeftLine(const int& n) override { m_iMissingLeftLine = n; }
    void SetMissingRightLine(const int& n) override { m_iMissingRightLine = n; }
    int ArrMissingLeftLine(const int& iPos) const override;
    int ArrMissingRightLine(const int& iPos) const override;
    void SetArrMissingLeftLine(const int& iPos, const int& iVal) override;
    void SetArrMissingRightLine(const int& iPos, const int& iVal) override;
    bool IsLeftArrayValid() const override { return m_piMissingLeftLine != nullptr; }
    bool IsRightArrayValid() const override { return m_piMissingRightLine != nullptr; }
    const int* GetArrMissingLeftLine() const override { return m_piMissingLeftLine; }
    const int* GetArrMissingRightLine() const override { return m_piMissingRightLine; }
    void UpdateGitOffsets(unsigned n, unsigned off, bool bAdd, unsigned uiFlags) override;
    void UpdateGitAcceptAll(unsigned n, unsigned off, bool bAdd, unsigned uiFlags) override;
    void ResetGitOffsets() override;
    void SetDefaultGitOffsets(unsigned uiOffset) override;
    const stGitChange* GitChange() const override { return m_pGitChange; }

private:
    void CopyFrom(const ChangeInfoTxt& src);
    void ReleaseOwned();

    // Neighbours are not owned: destroying a node neither deletes nor relinks them, so it has to
    // be unlinked first.
    ChangeInfoTxt* m_pNext = nullptr;
    ChangeInfoTxt* m_pPrev = nullptr;
    int m_iFrom0 = 0;
    int m_iTo0 = 0;
    int m_iFrom1 = 0;
    int m_iTo1 = 0;
    char m_cChr = 0;
    int m_iResultNumber = 0;
    // Owned; null until a record is copied in or SetDefaultGitOffsets makes one.
    stGitChange* m_pGitChange = nullptr;
    // Owned, from new[]. The right list names side-0 lines without a partner on side 1, the left
    // list the side-1 ones.
    int* m_piMissingRightLine = nullptr;
    int* m_piMissingLeftLine = nullptr;
    int m_iMissingRightLine = 0;
    int m_iMissingLeftLine = 0;
};

// Byte block of binary compares: 64-bit offsets and nothing else.
class ChangeInfoBin : public ChangeInfoInterface {
public:
    ChangeInfoBin() = default;
    ChangeInfoBin(const ChangeInfoBin& src) { CopyFrom(src); }
    // No self-check is needed, since nothing is freed before the copy.
    ChangeInfoBin& operator=(const ChangeInfoBin& src) { CopyFrom(src); return *this; }

    void Copy(const ChangeInfoInterface& src) override;
    void ResetData(bool bFullReset) override;
    void GetDataFromChi(stChangeInfoTemp& chi) override;
    void SetDataToChi(stChangeInfoTemp& chi) const override;
    ChangeInfoInterface* Next() override { return m_pNext; }
    ChangeInfoInterface* Prev() override { return m_pPrev; }
    const ChangeInfoInterface* Next() const override { return m_pNext; }
    const ChangeInfoInterface* Prev() const override { return m_pPrev; }
    void SetNext(ChangeInfoInterface* p) override { m_pNext = dynamic_cast<ChangeInfoBin*>(p); }
    void SetPrev(ChangeInfoInterface* p) override { m_pPrev = dynamic_cast<ChangeInfoBin*>(p); }
    bool IsBlockEmpty(unsigned char ucFileNum) const override;
    // The merged-output flag is ignored, as a byte block has no Git record.
    wxInt64 From0(bool = false) const override { return m_i64From0; }
    wxInt64 To0(bool = false) const override { return m_i64To0; }
    wxInt64 From1(bool = false) const override { return m_i64From1; }
    wxInt64 To1(bool = false) const override { return m_i64To1; }
    void SetFrom0(const wxInt64& v) override { m_i64From0 = v; }
    void SetTo0(const wxInt64& v) override { m_i64To0 = v; }
    void SetFrom1(const wxInt64& v) override { m_i64From1 = v; }
    void SetTo1(const wxInt64& v) override { m_i64To1 = v; }
    void IncFrom0(const wxInt64& v) override { m_i64From0 += v; }
    void IncTo0(const wxInt64& v) override { m_i64To0 += v; }
    void IncFrom1(const wxInt64& v) override { m_i64From1 += v; }
    void IncTo1(const wxInt64& v) override { m_i64To1 += v; }
    int ResultNumber() const override { return m_iResultNumber; }
    void SetResultNumber(const int& n) override { m_iResultNumber = n; }
    char Chr() const override { return m_cChr; }
    void SetChr(const char& c) override { m_cChr = c; }
    // The lists count as empty: loops over them end at once and writes are dropped.
    int MissingLeftLine() const override { return 0; }
    int MissingRightLine() const override { return 0; }
    void SetMissingLeftLine(const int&) override {}
    void SetMissingRightLine(const int&) override {}
    int ArrMissingLeftLine(const int&) const override { return 0; }
    int ArrMissingRightLine(const int&) const override { return 0; }
    void SetArrMissingLeftLine(const int&, const int&) override {}
    void SetArrMissingRightLine(const int&, const int&) override {}
    bool IsLeftArrayValid() const override { return false; }
    bool IsRightArrayValid() const override { return false; }
    const int* GetArrMissingLeftLine() const override { return nullptr; }
    const int* GetArrMissingRightLine() const override { return nullptr; }
    void UpdateGitOffsets(unsigned, unsigned, bool, unsigned) override {}
    void UpdateGitAcceptAll(unsigned, unsigned, bool, unsigned) override {}
    void ResetGitOffsets() override {}
    void SetDefaultGitOffsets(unsigned) override {}

private:
    void CopyFrom(const ChangeInfoBin& src);

    ChangeInfoBin* m_pNext = nullptr;
    ChangeInfoBin* m_pPrev = nullptr;
    wxInt64 m_i64From0 = 0;
    wxInt64 m_i64To0 = 0;
    wxInt64 m_i64From1 = 0;
    wxInt64 m_i64To1 = 0;
    char m_cChr = 0;
    int m_iResultNumber = 0;
};

// The node's kind letter, 0 for no node.
char GetChiiChar(const ChangeInfoInterface* pChii);
// True when there is a node and its letter is not 0.
bool IsPointerValidAndChr(const ChangeInfoInterface* pChii);
