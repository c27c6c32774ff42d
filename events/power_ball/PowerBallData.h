#pragma once
// One issue of the power-ball lottery as it is saved: its six winning numbers once drawn, and the
// date of its day.
//
// A plain record, written and read as JSON ("balls", "drawDate") inside the saved issue map.

#include <string>

#include <nlohmann/json.hpp>

namespace bubble {

struct PowerBallData {
  /// The five main numbers in drawn order, then the special, as decimal text joined by ","
  /// ("3,17,40,8,22,5"); empty until the issue is drawn.
  std::string balls;
  /// The day as month/day/year text ("3/10/2024").
  std::string drawDate;

  bool operator==(const PowerBallData&) const = default;
};

/// A null or absent "balls" reads as empty; anything but text in either member throws.
inline void to_json(nlohmann::json& j, const PowerBallData& d) {
  j = nlohmann::json{{"balls", d.balls}, {"drawDate", d.drawDate}};
}
inline void from_json(const nlohmann::json& j, PowerBallData& d) {
  d = PowerBallData{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an issue is not an object", &j);
  if (auto it = j.find("balls"); it != j.end() && !it->is_null()) d.balls = it->get<std::string>();
  if (auto it = j.find("drawDate"); it != j.end() && !it->is_null()) d.drawDate = it->get<std::string>();
}

}  // namespace bubble
