// Texts for the report sweeps: files split into the lines the reports show, and seeded numbered lines written
// as files.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace vdtest {

inline std::vector<std::string> Split(const std::string& text, char at)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// A file's lines as the reports show them: no terminators, and the empty line after a final terminator.
inline std::vector<std::string> ShownLines(const std::string& text)
{
    if (text.empty())
        return {};
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}

// Seeded texts for the sweeps: numbered lines, some empty, written as files.
class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : m_random(seed) {}
    int Pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    // Fewer than `most` lines "line <n>", one in `blankOneIn` of them empty.
    std::vector<std::string> Lines(int most, int blankOneIn)
    {
        std::vector<std::string> lines;
        for (int i = Pick(most); i > 0; --i)
            lines.push_back(Pick(blankOneIn) ? "line " + std::to_string(lines.size()) : "");
        return lines;
    }
    // Where an edit of the lines goes: before a line or at the end.
    std::size_t Place(const std::vector<std::string>& lines)
    {
        return static_cast<std::size_t>(Pick(static_cast<int>(lines.size()) + 1));
    }
    // The lines after up to three edits, each a line inserted, changed (when `changes`) or removed; `text`
    // gives an inserted or changed line's text from a number below 3.
    template <class LineText>
    std::vector<std::string> Edited(std::vector<std::string> lines, bool changes, const LineText& text)
    {
        for (int edits = Pick(4); edits > 0; --edits) {
            const auto at = lines.begin() + static_cast<long>(Place(lines));
            const int op = Pick(changes ? 3 : 2), which = Pick(3);
            if (op == 0)
                lines.insert(at, text(which));
            else if (at != lines.end() && op == 2)
                *at = "changed " + text(which);
            else if (at != lines.end())
                lines.erase(at);
        }
        return lines;
    }
    // Three files around the lines (an edited copy, the lines, another edited copy), or the first two.
    template <class LineText>
    std::vector<std::string> Around(const std::vector<std::string>& lines, bool changes, const LineText& text, bool three)
    {
        std::vector<std::string> files = {Text(Edited(lines, changes, text)), Text(lines)};
        if (three)
            files.push_back(Text(Edited(lines, changes, text)));
        return files;
    }
    // The lines as a file, each after its line feed but, in a third of the files, the last.
    std::string Text(const std::vector<std::string>& lines)
    {
        std::string t;
        for (const std::string& line : lines)
            t += line + "\n";
        if (!t.empty() && Pick(3) == 0)
            t.pop_back();
        return t;
    }

private:
    std::mt19937 m_random;
};

} // namespace vdtest
