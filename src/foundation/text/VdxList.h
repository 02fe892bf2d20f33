// The program's doubly linked list with position handles that stay valid while their element lives.
#pragma once

#include <cstddef>

// An opaque handle to one element of a vdxList; null means no element.
struct vdxListNodeBase;
using VDX_POSITION = vdxListNodeBase*;

struct vdxListNodeBase {
    vdxListNodeBase* pPrev = nullptr;
    vdxListNodeBase* pNext = nullptr;
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class vdxList {
public:
    vdxList() = default;
    vdxList(const vdxList&) = delete;
    vdxList& operator=(const vdxList&) = delete;
    ~vdxList() { RemoveAll(); }

    bool IsEmpty() const { return m_nCount == 0; }
    std::size_t GetCount() const { return m_nCount; }

    VDX_POSITION AddHead(ARG_TYPE element)
    {
        Node* node = new Node(element);
        node->pNext = m_pHead;
        if (m_pHead)
            m_pHead->pPrev = node;
        else
            m_pTail = node;
        m_pHead = node;
        ++m_nCount;
        return node;
    }
    VDX_POSITION AddTail(ARG_TYPE element)
    {
        Node* node = new Node(element);
        node->pPrev = m_pTail;
        if (m_pTail)
            m_pTail->pNext = node;
        else
            m_pHead = node;
        m_pTail = node;
        ++m_nCount;
        return node;
    }

    VDX_POSITION GetHeadPosition() const { return m_pHead; }
    // The element at pos; pos moves on to the next one (null after the last).
    TYPE& GetNext(VDX_POSITION& pos) const
    {
        Node* node = static_cast<Node*>(pos);
        pos = node->pNext;
        return node->data;
    }
    TYPE& GetAt(VDX_POSITION pos) const { return static_cast<Node*>(pos)->data; }

    void RemoveAll()
    {
        for (vdxListNodeBase* n = m_pHead; n;) {
            vdxListNodeBase* next = n->pNext;
            delete static_cast<Node*>(n);
            n = next;
        }
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
    }

private:
    struct Node : vdxListNodeBase {
        explicit Node(ARG_TYPE element) : data(element) {}
        TYPE data;
    };
    vdxListNodeBase* m_pHead = nullptr;
    vdxListNodeBase* m_pTail = nullptr;
    std::size_t m_nCount = 0;
};
