/*
 * Two containers that share one way of indexing: a signed index passes through `Checked`, which
 * throws through `ThrowBadIndex` before any element is touched. `List` adds this on top of a
 * growing vector, `Array` on top of a plain member array. Iterators, and a `List` used through a
 * reference to its vector base, go round the check.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace vallum {

[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t size);

/// A vector that is counted and indexed with plain ints, and throws on a bad index.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    // One comparison covers both ends: -1 becomes the largest unsigned value and so fails the test
    // as well.
    bool HasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < this->size(); }
    bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }

    typename Base::reference operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
    typename Base::const_reference operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }

private:
    std::size_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

/// The same for a fixed number of elements.
template <class T, std::size_t N>
struct Array {
    using value_type = T;
    // The braces zero the elements of plain types. With no constructor and no private data this
    // stays an aggregate, so it can be filled from a brace list.
    T items[N]{};

    static constexpr int Count() { return static_cast<int>(N); }
    static constexpr std::size_t size() { return N; }
    static constexpr bool HasIndex(std::ptrdiff_t index) { return static_cast<std::size_t>(index) < N; }

    constexpr T& operator[](std::ptrdiff_t index) { return items[Checked(index)]; }
    constexpr const T& operator[](std::ptrdiff_t index) const { return items[Checked(index)]; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }
    constexpr void fill(const T& value) { std::fill(begin(), end(), value); }
    bool operator==(const Array&) const = default;

private:
    static constexpr std::ptrdiff_t Checked(std::ptrdiff_t index) {
        // The throwing function is not constexpr, so a bad index in a constant expression fails to
        // compile instead of throwing.
        if (!HasIndex(index)) ThrowBadIndex(index, N);
        return index;
    }
};

}  // namespace vallum
