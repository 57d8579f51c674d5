#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

// Enumerations that travel as text specialise RawValues with their string forms in case order.
template <typename E> struct RawValues;

template <typename E>
concept HasRawValues = requires {
    RawValues<E>::names;
};

template <HasRawValues E> QString rawValue(E value) {
    return RawValues<E>::names[static_cast<std::size_t>(value)].toString();
}

// Exact, case-sensitive match; nothing for any other text.
template <HasRawValues E> std::optional<E> fromRawValue(QStringView text) {
    const auto& names = RawValues<E>::names;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == text)
            return static_cast<E>(index);
    }
    return std::nullopt;
}

template <HasRawValues E> constexpr auto allCases() {
    constexpr std::size_t count = RawValues<E>::names.size();
    std::array<E, count> cases{};
    for (std::size_t index = 0; index < count; ++index)
        cases[index] = static_cast<E>(index);
    return cases;
}
