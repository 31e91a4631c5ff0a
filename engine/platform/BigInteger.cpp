/*
 * Implements arbitrary-precision integers on top of GMP, with an mpz_class built in place inside
 * each object's raw byte buffer. Constructors create that number and the destructor ends it, while
 * the code in between reaches it through one access struct that turns the buffer into GMP's types.
 * Binary arithmetic either writes into a fresh result or copies the left operand and runs the
 * compound operator on it. Division and remainder test for a zero divisor before calling GMP, log
 * it and yield 0, because GMP itself raises a fatal error there.
 */
#include "engine/platform/BigInteger.h"

#include <gmpxx.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <ostream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// The header declares the buffer without seeing gmpxx, so its size and alignment are checked here.
// A mismatch would make the placement new in the constructors write past rep_ or misalign the
// number.
static_assert(sizeof(mpz_class) == 16 && alignof(mpz_class) <= 8, "BigInteger::rep_ must hold an mpz_class");
static_assert(sizeof(long) == 8, "int64 conversions go through GMP's long functions");
// Hash also takes one limb per step, so its values depend on the limb width too.
static_assert(GMP_NUMB_BITS == 64, "ToDouble reads 64-bit limbs");

// Valid only between construction and destruction, since the cast assumes a live mpz_class in
// rep_. The launder is needed because that object was created by placement new in a byte array.
struct BigIntegerAccess {
    static mpz_class& Z(BigInteger& b) { return *std::launder(reinterpret_cast<mpz_class*>(b.rep_)); }
    static const mpz_class& Z(const BigInteger& b) {
        return *std::launder(reinterpret_cast<const mpz_class*>(b.rep_));
    }
    static mpz_ptr P(BigInteger& b) { return Z(b).get_mpz_t(); }
    static mpz_srcptr P(const BigInteger& b) { return Z(b).get_mpz_t(); }
};

namespace {

using A = BigIntegerAccess;

void LogDivisionByZero() { Log::Error("BigInteger: division by zero, the result is 0"); }

}  // namespace

// Starts at 0. The integral constructors delegate here first, so SetSigned and SetUnsigned can
// assume an initialised number.
BigInteger::BigInteger() noexcept { new (rep_) mpz_class(); }
BigInteger::BigInteger(const BigInteger& other) { new (rep_) mpz_class(A::Z(other)); }
// The source stays a constructed number, as its own destructor will still run on it.
BigInteger::BigInteger(BigInteger&& other) noexcept { new (rep_) mpz_class(std::move(A::Z(other))); }
BigInteger& BigInteger::operator=(const BigInteger& other) {
    A::Z(*this) = A::Z(other);
    return *this;
}
// Swapping needs no allocation and makes self-move harmless. The old value ends up in other, which
// is therefore not zero afterwards, and is freed with it.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    mpz_swap(A::P(*this), A::P(other));
    return *this;
}
// Placement new has no automatic counterpart, so the destructor is called by hand to release GMP's
// memory.
BigInteger::~BigInteger() { A::Z(*this).~mpz_class(); }

void BigInteger::SetSigned(int64_t v) { mpz_set_si(A::P(*this), static_cast<long>(v)); }
void BigInteger::SetUnsigned(uint64_t v) { mpz_set_ui(A::P(*this), static_cast<unsigned long>(v)); }

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // GMP's parser would skip white space and take a minus sign of its own, so the digits are
    // checked first. "+-5" and "1 000" are rejected here.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    BigInteger out;
    if (mpz_set_str(A::P(out), std::string(text).c_str(), 10) != 0) return std::nullopt;
    if (negative) mpz_neg(A::P(out), A::P(out));
    return out;
}

BigInteger BigInteger::ParseOr(std::string_view text, const BigInteger& fallback) {
    auto v = Parse(text);
    return v ? std::move(*v) : fallback;
}

BigInteger BigInteger::FromDouble(double value) {
    BigInteger out;
    // This test must come first, because mpz_set_d cannot represent NaN or infinity.
    if (!std::isfinite(value)) {
        Log::Error("BigInteger: cannot convert a NaN or infinite double, the result is 0");
        return out;
    }
    mpz_set_d(A::P(out), value);  // truncates toward zero
    return out;
}

std::string BigInteger::ToString() const { return A::Z(*this).get_str(10); }

double BigInteger::ToDouble() const {
    mpz_class mag = abs(A::Z(*this));
    const size_t bits = mpz_sizeinbase(mag.get_mpz_t(), 2);
    double d;
    if (bits <= 64) {
        // Zero also comes this way: its size in base 2 is reported as 1, and reading limb 0 of an
        // empty number gives 0.
        d = static_cast<double>(static_cast<uint64_t>(mpz_getlimbn(mag.get_mpz_t(), 0)));
    } else {
        // Keep the top 64 bits and fold the rest into a sticky bit, so the hardware's
        // conversion rounds to nearest exactly as if it saw every bit.
        const size_t shift = bits - 64;
        mpz_class top;
        mpz_tdiv_q_2exp(top.get_mpz_t(), mag.get_mpz_t(), shift);
        uint64_t u = mpz_getlimbn(top.get_mpz_t(), 0);
        // The lowest set bit lies below the cut exactly when something nonzero was shifted out.
        // Take 2^65 + 2^12 + 1: shift is 2 and u is 2^63 + 2^10, halfway between two doubles.
        // Setting bit 0 breaks the tie upwards, giving 2^65 + 2^13 instead of 2^65.
        if (mpz_scan1(mag.get_mpz_t(), 0) < shift) u |= 1;
        // The cap keeps the shift within int. It is far beyond a double's exponent range, so ldexp
        // gives infinity with or without it.
        d = std::ldexp(static_cast<double>(u), static_cast<int>(std::min<size_t>(shift, 1 << 20)));
    }
    return Sign() < 0 ? -d : d;
}

bool BigInteger::FitsInt64() const { return mpz_fits_slong_p(A::P(*this)) != 0; }

std::optional<int64_t> BigInteger::TryToInt64() const {
    if (!FitsInt64()) return std::nullopt;
    return static_cast<int64_t>(mpz_get_si(A::P(*this)));
}

// A value that does not fit is beyond one of the two limits, and its sign tells which.
int64_t BigInteger::ToInt64Saturated() const {
    if (FitsInt64()) return static_cast<int64_t>(mpz_get_si(A::P(*this)));
    return Sign() < 0 ? INT64_MIN : INT64_MAX;
}

// Clamps in two stages: 2^70 first becomes INT64_MAX, then INT_MAX.
int BigInteger::ToInt32Saturated() const {
    int64_t v = ToInt64Saturated();
    return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
}

int BigInteger::Sign() const { return mpz_sgn(A::P(*this)); }

BigInteger BigInteger::Abs() const {
    BigInteger out;
    mpz_abs(A::P(out), A::P(*this));
    return out;
}

BigInteger BigInteger::Pow(int exponent) const {
    BigInteger out;
    if (exponent >= 0) {
        mpz_pow_ui(A::P(out), A::P(*this), static_cast<unsigned long>(exponent));
        return out;
    }
    const int s = Sign();
    if (s == 0) {
        LogDivisionByZero();
        return out;
    }
    // Only 1 and -1 have a whole reciprocal. The exponent's parity picks the sign, so -1 to the
    // power -3 is -1 and to the power -2 is 1. Other bases keep out's initial 0.
    if (mpz_cmpabs_ui(A::P(*this), 1) == 0) out = (s < 0 && exponent % 2 != 0) ? -1 : 1;
    return out;
}

BigInteger BigInteger::MulDouble(double factor) const {
    BigInteger out;
    if (!std::isfinite(factor)) {
        Log::Error("BigInteger: cannot multiply by a NaN or infinite double, the result is 0");
        return out;
    }
    mpq_class q(factor);  // exact: a double is a dyadic fraction
    mpz_mul(A::P(out), A::P(*this), q.get_num_mpz_t());
    // Multiplying before dividing leaves a single truncation at the end. For 7 and 1.5 the
    // fraction is 3/2, so 21 / 2 gives 10; for -7 it gives -10.
    mpz_tdiv_q(A::P(out), A::P(out), q.get_den_mpz_t());
    return out;
}

size_t BigInteger::Hash() const {
    mpz_srcptr z = A::P(*this);
    // The seed is 1, 2 or 3 by sign, which separates a value from its negation, as their limbs are
    // the same. Zero has no limbs and hashes to 2.
    size_t h = static_cast<size_t>(mpz_sgn(z) + 2);
    const size_t n = mpz_size(z);
    for (size_t i = 0; i < n; ++i)
        h ^= static_cast<size_t>(mpz_getlimbn(z, static_cast<mp_size_t>(i))) + 0x9e3779b97f4a7c15ull +
             (h << 6) + (h >> 2);
    return h;
}

BigInteger BigInteger::operator-() const {
    BigInteger out;
    mpz_neg(A::P(out), A::P(*this));
    return out;
}

BigInteger& BigInteger::operator+=(const BigInteger& rhs) {
    mpz_add(A::P(*this), A::P(*this), A::P(rhs));
    return *this;
}
BigInteger& BigInteger::operator-=(const BigInteger& rhs) {
    mpz_sub(A::P(*this), A::P(*this), A::P(rhs));
    return *this;
}
BigInteger& BigInteger::operator*=(const BigInteger& rhs) {
    mpz_mul(A::P(*this), A::P(*this), A::P(rhs));
    return *this;
}
// GMP allows the result to overlap its operands, so x /= x works. Truncation makes -7 / 3 equal
// -2.
BigInteger& BigInteger::operator/=(const BigInteger& rhs) {
    if (rhs.Sign() == 0) {
        LogDivisionByZero();
        mpz_set_ui(A::P(*this), 0);
    } else {
        mpz_tdiv_q(A::P(*this), A::P(*this), A::P(rhs));
    }
    return *this;
}
// Pairs with the truncating division: -7 % 3 is -1, so quotient * divisor + remainder restores -7.
BigInteger& BigInteger::operator%=(const BigInteger& rhs) {
    if (rhs.Sign() == 0) {
        LogDivisionByZero();
        mpz_set_ui(A::P(*this), 0);
    } else {
        mpz_tdiv_r(A::P(*this), A::P(*this), A::P(rhs));
    }
    return *this;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    BigInteger out;
    mpz_add(A::P(out), A::P(a), A::P(b));
    return out;
}
BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    BigInteger out;
    mpz_sub(A::P(out), A::P(a), A::P(b));
    return out;
}
BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    BigInteger out;
    mpz_mul(A::P(out), A::P(a), A::P(b));
    return out;
}
// Goes through the compound operator so that the zero-divisor handling stays in one place.
BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    BigInteger out(a);
    out /= b;
    return out;
}
BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    BigInteger out(a);
    out %= b;
    return out;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // mpz_cmp promises only the sign of its result, not -1 or 1, so it is compared with 0.
    return mpz_cmp(A::P(a), A::P(b)) <=> 0;
}
bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(A::P(a), A::P(b)) == 0; }

std::ostream& operator<<(std::ostream& os, const BigInteger& v) { return os << v.ToString(); }

}  // namespace engine
