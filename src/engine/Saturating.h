// Integer arithmetic that stops at the type's limits instead of wrapping, for scores and money.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace Gostop {

template <std::signed_integral T>
constexpr T LimitOf(bool isNegative) {
    // The callers have already found the overflow; this just picks the end of the range.
    return isNegative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// T comes from the first argument alone, so an int can be added to a 64-bit sum without a cast.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    // A sum overflows only when both operands share a sign, so the sign of b tells the direction.
    return __builtin_add_overflow(a, b, &sum) ? LimitOf<T>(b < 0) : sum;
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    T difference{};
    // Taking away a positive number can only overflow downwards.
    return __builtin_sub_overflow(a, b, &difference) ? LimitOf<T>(b > 0) : difference;
}

template <std::signed_integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    T product{};
    return __builtin_mul_overflow(a, b, &product) ? LimitOf<T>((a < 0) != (b < 0)) : product;
}

template <std::signed_integral To, std::integral From>
constexpr To SaturatingCast(From value) {
    // Both checks compare by value, so a large unsigned number is not mistaken for a negative one.
    return std::in_range<To>(value) ? static_cast<To>(value) : LimitOf<To>(std::cmp_less(value, 0));
}

} // namespace Gostop
