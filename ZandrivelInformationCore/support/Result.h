#pragma once

#include <utility>
#include <variant>

// The error side of a Result, spelled out at the return site: `return Failure{error};`.
template <typename E> struct Failure { E error; };
template <typename E> Failure(E) -> Failure<E>;

// A value or an error. The core reports every failure through this instead of exceptions.
template <typename T, typename E> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    Result(Failure<F> failure) : m_state(std::in_place_index<1>, E(std::move(failure.error))) {}

    bool hasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const T* operator->() const { return &std::get<0>(m_state); }
    const T& operator*() const& { return value(); }

    const E& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// The success value of an operation that returns nothing but may fail.
struct Done {
    friend bool operator==(Done, Done) = default;
};

template <typename E> using Status = Result<Done, E>;
