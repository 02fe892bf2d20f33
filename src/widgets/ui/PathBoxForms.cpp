// The sessions' path boxes, each with whether its path fits only as its end.
#include "widgets/ui/PathBoxForms.h"

#include <algorithm>
#include <map>

namespace vd::pathboxes {
namespace {

// Keeps for each session id a list of the path boxes that joined it, with a flag on those whose
// path fits only as its end. A box takes part only between Join and Leave: SetNeedsTail on a box
// that has not joined does nothing. The list holds plain pointers it does not own and Others hands
// them out, so a box must leave before it is destroyed.
struct Box {
    vdxComboBox* box = nullptr;
    bool tail = false;
};

// Window thread only, as the boxes are.
std::map<int, std::vector<Box>>& Sessions()
{
    static std::map<int, std::vector<Box>> sessions;
    return sessions;
}

// The result points into the session's vector, so use it before the next Join or Leave of that
// session.
Box* Find(int session, const vdxComboBox* box)
{
    auto found = Sessions().find(session);
    if (found == Sessions().end())
        return nullptr;
    auto it = std::find_if(found->second.begin(), found->second.end(), [box](const Box& b) { return b.box == box; });
    return it == found->second.end() ? nullptr : &*it;
}

} // namespace

void Join(int session, vdxComboBox* box)
{
    // Joining twice keeps the first entry and its flag.
    if (!Find(session, box))
        Sessions()[session].push_back(Box{box, false});
}

void Leave(int session, vdxComboBox* box)
{
    auto found = Sessions().find(session);
    if (found == Sessions().end())
        return;
    std::erase_if(found->second, [box](const Box& b) { return b.box == box; });
    if (found->second.empty())
        Sessions().erase(found);
}

bool SetNeedsTail(int session, const vdxComboBox* box, bool tail)
{
    Box* b = Find(session, box);
    if (!b || b->tail == tail)
        return false;
    // With nullptr no box is left out, so this asks about the whole session. If box A already
    // needs its end and B starts to, the answer is true before and after: B's flag is stored, but
    // the call returns false.
    const bool before = OtherNeedsTail(session, nullptr);
    b->tail = tail;
    return OtherNeedsTail(session, nullptr) != before;
}

bool OtherNeedsTail(int session, const vdxComboBox* box)
{
    auto found = Sessions().find(session);
    if (found == Sessions().end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [box](const Box& b) { return b.box != box && b.tail; });
}

std::vector<vdxComboBox*> Others(int session, const vdxComboBox* box)
{
    std::vector<vdxComboBox*> others;
    if (auto found = Sessions().find(session); found != Sessions().end())
        for (const Box& b : found->second)
            if (b.box != box)
                others.push_back(b.box);
    return others;
}

} // namespace vd::pathboxes
