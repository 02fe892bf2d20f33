// The criteria record of a find-duplicates search.
#include "duplicates/DuplicateCriteria.h"

namespace {
// The record GetInstance hands out; null until the first call and again after that record is
// deleted.
vdxDuplicateCriteria* g_pCriteria = nullptr;

void AppendAll(wxArrayString& to, const wxArrayString& from)
{
    for (const wxString& s : from)
        to.Add(s);
}
} // namespace

vdxDuplicateCriteria::~vdxDuplicateCriteria()
{
    // Deleting a record other than the shared one leaves the pointer alone.
    if (g_pCriteria == this)
        g_pCriteria = nullptr;
}

vdxDuplicateCriteria* vdxDuplicateCriteria::GetInstance()
{
    if (!g_pCriteria)
        g_pCriteria = new vdxDuplicateCriteria;
    return g_pCriteria;
}

// Nothing is cleared first: a second call adds to the earlier texts, and repeated texts stay in
// twice.
void vdxDuplicateCriteria::SetIncludeFilter(const wxArrayString& list) { AppendAll(m_vecAddIncludeList, list); }
void vdxDuplicateCriteria::SetExcludeFilter(const wxArrayString& list) { AppendAll(m_vecAddExcludeList, list); }
void vdxDuplicateCriteria::SetExcludeFolder(const wxArrayString& list) { AppendAll(m_vecAddExcludeFolder, list); }
