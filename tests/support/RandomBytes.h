// Seeded random bytes for the engine tests' generated inputs.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace vdtest {

// `size` bytes of any value, drawn from rng.
inline std::string RandomBytes(std::mt19937& rng, std::size_t size)
{
    std::string s(size, '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

} // namespace vdtest
