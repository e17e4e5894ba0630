// A fixed-size array that takes memory only once something is written to it: the large flame, construction and
// corner tables of an opening, which most openings never fill.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace qv {

// N elements of T, indexed 0..N-1 as a std::array. Until the first write access the array holds no memory and reads
// as N default-constructed elements (one shared, read-only table per element type). Non-const access (operator[],
// begin, end, data) allocates the elements, default-constructed, and returns references that stay valid until
// release() or assignment from an empty array. References obtained through const access to an empty array refer to
// the shared defaults and do not see later writes. Copies are deep; moves hand the elements over and leave the
// source empty.
template <typename T, std::size_t N> class LazyArray {
public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    LazyArray() noexcept = default;
    LazyArray(const LazyArray& other)
        : elements_(other.elements_ ? std::make_unique<Table>(*other.elements_) : nullptr) {}
    LazyArray(LazyArray&&) noexcept = default;
    LazyArray& operator=(const LazyArray& other) {
        if (this == &other) return *this;
        if (!other.elements_) {
            elements_.reset();
        } else if (elements_) {
            *elements_ = *other.elements_;
        } else {
            elements_ = std::make_unique<Table>(*other.elements_);
        }
        return *this;
    }
    LazyArray& operator=(LazyArray&&) noexcept = default;
    ~LazyArray() = default;

    static constexpr size_type size() noexcept { return N; }
    // True once the elements exist.
    bool allocated() const noexcept { return elements_ != nullptr; }
    // Drops the elements: the array reads as defaults again and takes no memory.
    void release() noexcept { elements_.reset(); }

    const T& operator[](size_type i) const noexcept {
        assert(i < N);
        return view()[i];
    }
    T& operator[](size_type i) {
        assert(i < N);
        return table()[i];
    }

    // Bounds-checked access, as std::array::at.
    const T& at(size_type i) const {
        if (i >= N) throw std::out_of_range("LazyArray::at");
        return view()[i];
    }
    T& at(size_type i) {
        if (i >= N) throw std::out_of_range("LazyArray::at");
        return table()[i];
    }
    void fill(const T& waarde) { table().fill(waarde); }

    const_iterator begin() const noexcept { return view().data(); }
    const_iterator end() const noexcept { return view().data() + N; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    iterator begin() { return table().data(); }
    iterator end() { return table().data() + N; }
    const T* data() const noexcept { return view().data(); }
    T* data() { return table().data(); }

private:
    using Table = std::array<T, N>;

    static const Table& Defaults() noexcept {
        static const Table defaults{};
        return defaults;
    }
    const Table& view() const noexcept { return elements_ ? *elements_ : Defaults(); }
    Table& table() {
        if (!elements_) elements_ = std::make_unique<Table>();
        return *elements_;
    }

    std::unique_ptr<Table> elements_;
};

} // namespace qv
