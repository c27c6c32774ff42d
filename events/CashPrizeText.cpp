/*
 * Rounds a large cash amount up to whole thousands or millions, writes the number, and joins the
 * currency sign to it.
 */
#include "events/CashPrizeText.h"

#include <charconv>
#include <cmath>

namespace bubble {
namespace {

constexpr double kMillionsAbove = 999999;
constexpr double kThousandsAbove = 9999;

std::string Shortest(double value) {
  char out[32];
  // Narrowed to float so that a value that began as a float prints as 0.3, not as
  // 0.30000001192092896.
  const auto [end, ec] = std::to_chars(out, out + sizeof out, static_cast<float>(value));
  return ec == std::errc() ? std::string(out, end) : std::string("0");
}

}  // namespace

std::string CashPrizeText::Amount(double amount) {
  if (!(amount > 0)) return "0";
  if (amount > kMillionsAbove) return Shortest(std::ceil(amount / 1000000)) + "M";
  // The limit is tested before rounding, so 999,999 reads 1000K and not 1M.
  if (amount > kThousandsAbove) return Shortest(std::ceil(amount / 1000)) + "K";
  return Shortest(amount);
}

std::string CashPrizeText::WithFlag(const std::string& flag, double amount, bool flagAfter) {
  const std::string number = Amount(amount);
  return flagAfter ? number + flag : flag + number;
}

}  // namespace bubble
