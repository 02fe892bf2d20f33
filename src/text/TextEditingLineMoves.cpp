// Line numbers that follow their lines through edits: the compare's blocks and the manual alignment points.
#include "model/Result.h"
#include "text/TextModes.h"

void CTextEditing::LineMoved(unsigned char file, int line, bool inserted, bool intoBlock)
{
    if (file > 3 || line < 1)
        return;
    if (m_lineMove.count != 0 && m_lineMoveFile == file && m_lineMove.Extend(line, inserted, intoBlock))
        return;
    ApplyLineMoves();
    m_lineMoveFile = file;
    m_lineMove = {line, inserted ? 1 : -1, inserted && intoBlock};
}

void CTextEditing::ApplyLineMoves()
{
    const vd::stLineMove move = m_lineMove;
    const unsigned char file = m_lineMoveFile;
    m_lineMove = {};
    if (move.count == 0)
        return;
    // The middle file of a three-way session is side 1 of the first pair and side 0 of the second.
    const bool middle = file == 1 || file == 2;
    if (file == 0 || middle)
        vd::MoveBlockLines(m_tm.m_pResult12.get(), file == 0 ? 0 : 1, move);
    if (file == 3 || (middle && m_tm.Is3Way()))
        vd::MoveBlockLines(m_tm.m_pResult23.get(), file == 3 ? 1 : 0, move);

    vd::stTextFrameState* state = m_tm.State();
    if (!state)
        return;
    int points[3] = {state->m_nTextAlignedLeft, state->m_nTextAlignedCentral, state->m_nTextAlignedRight};
    int& point = points[file == 0 ? 0 : middle ? 1 : 2];
    const int moved = vd::MovedLine(point, move);
    if (moved == point)
        return;
    point = moved;
    m_tm.m_pParentSession->SetAlignmentPoints(points[0], points[1], points[2]);
}
