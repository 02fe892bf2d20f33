// Random texts over a small alphabet, and copies with a few units changed, dropped or put in: texts that share
// most of their units, as the rows of a changed block do.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace vdtest {

class EditedTexts {
public:
    // Letters from firstLetter on (every byte for an alphabet of 256); an edited copy takes 1 to maxEdits edits.
    EditedTexts(unsigned seed, char firstLetter, int maxEdits)
        : m_rng(seed), m_firstLetter(firstLetter), m_maxEdits(maxEdits)
    {
    }
    std::string Random(int length, int alphabet)
    {
        std::string s(static_cast<std::size_t>(length), ' ');
        for (char& c : s)
            c = static_cast<char>(alphabet == 256 ? m_rng() % 256
                                                  : m_firstLetter + static_cast<int>(m_rng() % alphabet));
        return s;
    }
    std::string Edited(std::string s, int alphabet)
    {
        for (int e = 1 + static_cast<int>(m_rng() % static_cast<unsigned>(m_maxEdits)); e > 0 && !s.empty(); --e) {
            const std::size_t at = m_rng() % s.size();
            switch (m_rng() % 3) {
            case 0: s[at] = Random(1, alphabet)[0]; break;
            case 1: s.erase(at, 1); break;
            default: s.insert(at, Random(1, alphabet)); break;
            }
        }
        return s;
    }

private:
    std::mt19937 m_rng;
    char m_firstLetter;
    int m_maxEdits;
};

} // namespace vdtest
