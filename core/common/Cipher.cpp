/*
 * Computes SHA-256, HMAC-SHA-256, MD5 and unpadded URL-safe Base64 over raw bytes, keeping no
 * state between calls. Both digests pad a copy of the message to whole 64-byte blocks, then fold
 * the blocks in order into a running state; SHA-256 reads and writes its words big-endian, MD5
 * little-endian. The HMAC is two nested SHA-256 runs. SHA-256 and HMAC results are raw bytes,
 * while MD5 gives lower-case hex text.
 */
#include "core/common/Cipher.h"

#include <cstring>
#include <vector>

namespace bubble {
namespace {

// The count must be 1 to 31: a count of 0 would shift by 32 the other way, which is undefined for
// a 32-bit value.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
constexpr std::uint32_t Rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Appends the padding both digests share: 0x80, zeros, then the bit length (big or little endian).
std::vector<std::uint8_t> Pad(std::string_view data, bool bigEndianLength) {
  std::vector<std::uint8_t> msg(data.begin(), data.end());
  std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
  // The 0x80 byte is added even when the data already fills a block. 55 bytes become 56 and, with
  // the length, one block of 64; 56 bytes become 57, so zeros run on to 120 and the result is two
  // blocks.
  msg.push_back(0x80);
  while (msg.size() % 64 != 56) msg.push_back(0);
  for (int i = 0; i < 8; ++i) {
    int shift = bigEndianLength ? (7 - i) * 8 : i * 8;
    msg.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  return msg;
}

}  // namespace

std::array<std::uint8_t, 32> Cipher::Sha256(std::string_view bytes) {
  static constexpr std::uint32_t k[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
      0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
      0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
      0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
      0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
      0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
      0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
  std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::vector<std::uint8_t> msg = Pad(bytes, true);
  for (std::size_t chunk = 0; chunk < msg.size(); chunk += 64) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
      w[i] = std::uint32_t(msg[chunk + 4 * i]) << 24 | std::uint32_t(msg[chunk + 4 * i + 1]) << 16 |
             std::uint32_t(msg[chunk + 4 * i + 2]) << 8 | msg[chunk + 4 * i + 3];
    // Each word draws on those 2, 7, 15 and 16 places back, so the table must be filled upwards.
    // The unsigned sums wrap modulo 2^32, as the algorithm requires.
    for (int i = 16; i < 64; ++i) {
      std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t t1 = hh + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
      std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      // Moves from hh back to a so that each value is copied before it is overwritten; t1 and t2
      // must already hold the sums of the old values.
      hh = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
    }
    h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
  }
  std::array<std::uint8_t, 32> out{};
  // The highest byte of each word comes first: byte 5 is h[1] >> 16, the second byte of the second
  // word.
  for (int i = 0; i < 32; ++i) out[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
  return out;
}

std::array<std::uint8_t, 32> Cipher::HmacSha256(std::string_view keyStr, std::string_view valueStr) {
  constexpr std::size_t kBlock = 64;
  std::string key(keyStr);
  // A key of exactly 64 bytes is used whole; a longer one shrinks to its 32-byte digest. The
  // resize below then fills up with zeros, so the XOR loop can read a full block.
  if (key.size() > kBlock) {
    auto digest = Sha256(key);
    key.assign(reinterpret_cast<const char*>(digest.data()), digest.size());
  }
  key.resize(kBlock, '\0');
  std::string inner(kBlock, '\0'), outer(kBlock, '\0');
  for (std::size_t i = 0; i < kBlock; ++i) {
    inner[i] = static_cast<char>(key[i] ^ 0x36);
    outer[i] = static_cast<char>(key[i] ^ 0x5c);
  }
  auto innerDigest = Sha256(inner + std::string(valueStr));
  return Sha256(outer + std::string(reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size()));
}

std::string Cipher::Base64EncodeUrlSafe(std::string_view source) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  // Going through uint8_t keeps bytes from 0x80 up from being sign-extended where char is signed,
  // which would spill ones into the neighbouring bytes of n.
  auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(source[at])); };
  // Adding to i avoids size() - 2, which would wrap to a huge value for inputs under two bytes.
  for (; i + 2 < source.size(); i += 3) {
    std::uint32_t n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(n >> s) & 63];
  }
  std::size_t rest = source.size() - i;
  // One leftover byte gives two characters and two give three, with no '=' after them. "M" (77)
  // gives 77 >> 2 = 19, 'T', then its low two bits shifted up, 16, 'Q': "TQ".
  if (rest == 1) {
    std::uint32_t n = byte(i) << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
  } else if (rest == 2) {
    std::uint32_t n = byte(i) << 16 | byte(i + 1) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
  }
  return out;
}

std::string Cipher::EncryptMD5(std::string_view source) {
  // Empty input gives an empty string, not the 32 digits MD5 defines for zero bytes, so the
  // result's length is either 0 or 32.
  if (source.empty()) return {};
  static constexpr std::uint32_t kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                               5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                               4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                               6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
  static constexpr std::uint32_t kSine[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
  std::uint32_t a0 = 0x67452301, b0 = 0xefcdab89, c0 = 0x98badcfe, d0 = 0x10325476;
  std::vector<std::uint8_t> msg = Pad(source, false);
  for (std::size_t chunk = 0; chunk < msg.size(); chunk += 64) {
    std::uint32_t m[16];
    for (int i = 0; i < 16; ++i)
      m[i] = msg[chunk + 4 * i] | std::uint32_t(msg[chunk + 4 * i + 1]) << 8 | std::uint32_t(msg[chunk + 4 * i + 2]) << 16 |
             std::uint32_t(msg[chunk + 4 * i + 3]) << 24;
    std::uint32_t a = a0, b = b0, c = c0, d = d0;
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      // Each group of 16 steps mixes b, c and d differently and visits all 16 message words in its
      // own order: step 16 reads word (5 * 16 + 1) % 16 = 1, step 17 word 6.
      if (i < 16) { f = (b & c) | (~b & d); g = i; }
      else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
      else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
      else { f = c ^ (b | ~d); g = (7 * i) % 16; }
      f += a + kSine[i] + m[g];
      a = d; d = c; c = b;
      // b still holds its old value here, already copied to c, and f took in the old a before the
      // shift; moving either line would change the digest.
      b += Rotl(f, static_cast<int>(kShift[i]));
    }
    a0 += a; b0 += b; c0 += c; d0 += d;
  }
  std::string hex;
  static constexpr char kDigits[] = "0123456789abcdef";
  for (std::uint32_t word : {a0, b0, c0, d0})
    for (int i = 0; i < 4; ++i) {
      // Low byte first, but high digit first within a byte: a word 0x67452301 prints as
      // "01234567".
      auto byte = static_cast<std::uint8_t>(word >> (8 * i));
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 15];
    }
  return hex;
}

}  // namespace bubble
