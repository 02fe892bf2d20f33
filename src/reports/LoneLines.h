// The lines a pair's ignore options set opposite nothing ('f' blocks on the left, 'g' on the right). Under
// relation lines no gap row faces them, so the blocks tell; the layouts that walk the rows write each such line
// once while the other side waits for it.
#pragma once

class CResult;
class ChangeInfoInterface;

class LoneLines {
public:
    explicit LoneLines(const CResult* result);
    // Whether real line `line` of the side stands alone; asked in ascending line order per side.
    bool Left(int line) { return Holds(m_left, line, true); }
    bool Right(int line) { return Holds(m_right, line, false); }

private:
    static bool Holds(const ChangeInfoInterface*& cursor, int line, bool left);

    const ChangeInfoInterface* m_left;
    const ChangeInfoInterface* m_right;
};
