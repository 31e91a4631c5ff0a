#pragma once
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Arbitrary-precision signed integer with the engine's semantics: division truncates toward
// zero and the remainder takes the dividend's sign. Errors (division by zero, NaN) are logged
// and give 0 rather than a crash. Integers of any built-in type convert implicitly; doubles
// never do (use FromDouble or MulDouble) so that a fraction is not dropped by accident.
class BigInteger {
  public:
    BigInteger() noexcept;
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T v) : BigInteger() {
        if constexpr (std::is_signed_v<T>)
            SetSigned(static_cast<int64_t>(v));
        else
            SetUnsigned(static_cast<uint64_t>(v));
    }
    template <std::floating_point T>
    BigInteger(T) = delete;
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // Decimal text: an optional '+' or '-', then one or more digits; nothing else.
    static std::optional<BigInteger> Parse(std::string_view text);
    static BigInteger ParseOr(std::string_view text, const BigInteger& fallback);
    // Truncates toward zero; NaN and infinities give 0 (logged).
    static BigInteger FromDouble(double value);

    std::string ToString() const;
    // Nearest double (ties to even); +-infinity beyond the double range.
    double ToDouble() const;
    bool FitsInt64() const;
    std::optional<int64_t> TryToInt64() const;
    int64_t ToInt64Saturated() const;
    int ToInt32Saturated() const;

    int Sign() const;  // -1, 0 or 1
    BigInteger Abs() const;
    // Negative exponents truncate like a division: 0 unless the value is 1 or -1.
    BigInteger Pow(int exponent) const;
    // value * factor, truncated toward zero, computed exactly from the double's binary value.
    BigInteger MulDouble(double factor) const;
    size_t Hash() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& rhs);
    BigInteger& operator-=(const BigInteger& rhs);
    BigInteger& operator*=(const BigInteger& rhs);
    BigInteger& operator/=(const BigInteger& rhs);
    BigInteger& operator%=(const BigInteger& rhs);

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::ostream& operator<<(std::ostream& os, const BigInteger& v);

  private:
    friend struct BigIntegerAccess;
    void SetSigned(int64_t v);
    void SetUnsigned(uint64_t v);

    // Holds a GMP mpz_class, built in place, so this header stays free of gmpxx.
    alignas(8) unsigned char rep_[16];
};

}  // namespace engine

template <>
struct std::hash<engine::BigInteger> {
    size_t operator()(const engine::BigInteger& v) const noexcept { return v.Hash(); }
};
