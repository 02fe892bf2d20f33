// The pane state of a compared two-way text pair shown in relation-lines mode, for the views' row and scroll rules.
#pragma once

#include "support/ComparedTextPair.h"
#include "textview/TextRow.h"

inline vd::stTextPaneState RelationLinesState(ComparedTextPair& pair)
{
    vd::stTextPaneState s;
    s.mtw = &pair.session.front;
    s.result12 = &pair.result;
    s.file1 = s.file2 = true;
    s.relationLines = true;
    return s;
}
