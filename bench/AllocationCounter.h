#pragma once

// Counts heap allocations so a benchmark can report how many one step makes. Include it in
// exactly one source file of a benchmark program: it replaces the global operator new/delete.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace cf::bench {
inline std::size_t allocations = 0;  // operator new calls so far
}  // namespace cf::bench

// Replaced as a pair: malloc and free behind them. GCC cannot see the pairing and would warn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++cf::bench::allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
