#pragma once
// How the events write a cash prize: an amount above 999,999 as the rounded-up millions with "M",
// above 9,999 as the rounded-up thousands with "K", any other in its shortest decimal form
// without a suffix (12,345 → "13K", 1,234,567 → "2M", 9999 → "9999", 0.5 → "0.5"); the currency
// sign before it, after it in Arabic. Used by the league's prizes and the power ball's.
//
// Static and stateless.

#include <string>

namespace bubble {

class CashPrizeText {
 public:
  /// The number part with its suffix ("13K"); a negative or not-a-number amount reads as 0.
  static std::string Amount(double amount);
  /// `flag` and the amount, the flag after it when `flagAfter` (Arabic).
  static std::string WithFlag(const std::string& flag, double amount, bool flagAfter);
};

}  // namespace bubble
