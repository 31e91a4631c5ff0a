/*
 * Provides MD5 as hex text, Base64, CRC-32, random bytes and AES-256-GCM encryption, built on
 * OpenSSL and zlib. The functions keep no state between calls; each encryption or decryption
 * creates its own cipher context, which is freed on whichever path returns. Sealing produces one
 * string laid out as nonce, ciphertext and tag, and opening splits it by the same size constants,
 * so the two must change together. Failures come back as an empty optional, except that MD5 logs
 * an error and returns an empty string.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The position of a character is its 6-bit value; DecodeChar is the inverse and must stay in step.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for characters outside the alphabet, '=' included, so padding has to be removed
// beforehand.
int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::string Encode(const uint8_t* p, size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // Three bytes form 24 bits, read back as four 6-bit indices. "Man" is 0x4D616E, giving 19,
        // 22, 5 and 46, hence "TWFu".
        uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes remain, with the missing low bits taken as zero. "M" gives indices 19 and
    // 16, hence "TQ==".
    if (size_t rest = n - i; rest > 0) {
        uint32_t v = uint32_t{p[i]} << 16;
        if (rest == 2) v |= uint32_t{p[i + 1]} << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

std::string Crypto::Md5Hex(std::string_view data) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), md, &len, EVP_md5(), nullptr) != 1) {
        Log::Error("Crypto: MD5 is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // The high half comes first and small bytes keep their leading zero, so 0x0A becomes "0a".
        out += kHex[md[i] >> 4];
        out += kHex[md[i] & 15];
    }
    return out;
}

std::string Crypto::Base64Encode(std::string_view data) {
    return Encode(reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

std::string Crypto::Base64Encode(std::span<const uint8_t> data) { return Encode(data.data(), data.size()); }

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    // Padding is removed only when the length is a multiple of 4. "TQ==" and "TQ" both decode, but
    // "TQ=" keeps its '=' and is refused in the loop.
    if (text.size() % 4 == 0 && !text.empty()) {
        size_t pad = 0;
        while (pad < 2 && text[text.size() - 1 - pad] == '=') ++pad;
        text.remove_suffix(pad);
    }
    // Unpadded: a lone character in the last group cannot carry a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = DecodeChar(c);
        if (v < 0) return std::nullopt;
        // Old bits shifted out at the top no longer matter, as at most 12 are pending at a time.
        // For "TQ" the 12 bits are 0x4D0: the upper 8 give 'M' and the last 4 are dropped.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xff);
        }
    }
    return out;
}

uint32_t Crypto::Crc32(const void* data, size_t size) {
    // With a null buffer zlib returns the initial CRC value. The crc32_z variant takes a size_t
    // length.
    uLong crc = crc32_z(0L, Z_NULL, 0);
    crc = crc32_z(crc, static_cast<const Bytef*>(data), size);
    return static_cast<uint32_t>(crc);
}

namespace {
constexpr size_t kAesKeySize = 32;
// This is GCM's default nonce length in OpenSSL, so neither direction sets it explicitly.
constexpr size_t kGcmNonceSize = 12;
constexpr size_t kGcmTagSize = 16;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
}  // namespace

std::optional<std::string> Crypto::RandomBytes(size_t count) {
    std::string out(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        return std::nullopt;
    return out;
}

std::optional<std::string> Crypto::SealAesGcm(std::string_view key, std::string_view plain) {
    if (key.size() != kAesKeySize) return std::nullopt;
    // A fresh nonce is drawn for each message, because GCM loses its protection when a nonce
    // repeats under the same key.
    auto nonce = RandomBytes(kGcmNonceSize);
    if (!nonce) return std::nullopt;
    std::string out = *nonce;
    out.resize(kGcmNonceSize + plain.size() + kGcmTagSize);
    // Taken after the resize, which may move the buffer. The nonce already sits at its start, so
    // this pointer also serves as the IV below.
    auto* data = reinterpret_cast<unsigned char*>(out.data());
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0, fin = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), data) != 1)
        return std::nullopt;
    if (!plain.empty() &&
        EVP_EncryptUpdate(ctx.get(), data + kGcmNonceSize, &len, Bytes(plain), static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    if (EVP_EncryptFinal_ex(ctx.get(), data + kGcmNonceSize + len, &fin) != 1) return std::nullopt;
    // The tag exists only after the final step. GCM ciphertext is as long as the plaintext, so the
    // tag goes right behind it.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize),
                            data + kGcmNonceSize + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<std::string> Crypto::OpenAesGcm(std::string_view key, std::string_view sealed) {
    // The minimum is 28 bytes, which is an empty message; without this check the subtraction below
    // would wrap around.
    if (key.size() != kAesKeySize || sealed.size() < kGcmNonceSize + kGcmTagSize) return std::nullopt;
    const size_t n = sealed.size() - kGcmNonceSize - kGcmTagSize;
    // Copied because the control call takes a non-const pointer.
    std::string tag(sealed.substr(kGcmNonceSize + n));
    std::string plain(n, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0, fin = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(sealed)) != 1)
        return std::nullopt;
    if (n > 0 && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                                   Bytes(sealed) + kGcmNonceSize, static_cast<int>(n)) != 1)
        return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag.data()) != 1)
        return std::nullopt;
    // The tag is compared here, so until this succeeds the decrypted bytes are unverified. A wrong
    // key or altered data ends in an empty optional and plain is discarded.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) != 1)
        return std::nullopt;
    return plain;
}

}  // namespace engine
