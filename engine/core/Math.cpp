/*
 * Converts colours to and from hex text and builds, combines and inverts 2D transforms. The matrix
 * code shares the column layout [a c; b d], with depth carried separately through sz and tz.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

bool Color::TryParseHtml(const std::string& text, Color& out) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Alpha stays 255 when only six digits are given: "FF8000" yields 255, 128, 0, 255.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        unsigned x = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = s[i * 2 + k];
            x <<= 4;
            if (ch >= '0' && ch <= '9') x |= ch - '0';
            else if (ch >= 'a' && ch <= 'f') x |= ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') x |= ch - 'A' + 10;
            else return false;
        }
        v[i] = x;
    }
    // Written only after every digit parsed, so a failed call leaves out untouched.
    out = FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

std::string Color::ToHtml() const {
    // Clamps, then rounds to nearest: 0.5 gives 127.5, hence 128 and "80".
    auto byte = [](float f) { return static_cast<unsigned>(std::lround(Clamp01(f) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

Affine Affine::TRS(Vec3 pos, float degrees, Vec3 scale) {
    float rad = degrees * kPi / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = pos.x;
    m.ty = pos.y;
    m.tz = pos.z;
    m.sz = 1;  // depth is not scaled: sorting uses z as given
    return m;
}

// The product applies o first, then this, so a parent goes on the left.
Affine Affine::operator*(const Affine& o) const {
    Affine m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.tz = o.tz * sz + tz;
    m.sz = sz * o.sz;
    return m;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    Affine m;
    // A flattened transform has no inverse; zeros keep infinities out of x and y.
    if (std::fabs(det) < 1e-12f) {
        m.a = m.d = 0;
        m.b = m.c = 0;
        m.tx = m.ty = 0;
        m.tz = -tz;
        return m;
    }
    float id = 1.f / det;
    m.a = d * id;
    m.b = -b * id;
    m.c = -c * id;
    m.d = a * id;
    // Uses the inverse entries just computed: the offset is minus the inverse matrix times the old
    // offset.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    m.sz = sz == 0 ? 0 : 1.f / sz;
    m.tz = -tz * m.sz;
    return m;
}

}  // namespace engine
