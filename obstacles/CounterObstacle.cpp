#include "board/Bubble.h"
#include "obstacles/CounterObstacle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

bool CounterObstacle::Shielding(Bubble* /*source*/) { return false; }

bool CounterObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SelfDestroy();
  return true;
}

void CounterObstacle::InitParam(int counterNum) {
  counterStart = false;
  const int last = static_cast<int>(nums.size()) - 1;
  if (last >= 0 && (counterNum < 0 || counterNum > last)) {
    engine::Log::Error("CounterObstacle: counter number ", counterNum, " has no digit (0..", last, "); ",
                       std::clamp(counterNum, 0, last), " is shown");
    counterNum = std::clamp(counterNum, 0, last);
  }
  totalNum = counterNum;
  SetNumText();
}

void CounterObstacle::SetNumText() {
  for (std::size_t i = 0; i < nums.size(); ++i) SetShown(nums[i], static_cast<int>(i) == totalNum);
}

void CounterObstacle::Read(CounterObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  if (auto it = f.find("nums"); it != f.end() && it->is_array())
    for (const auto& path : *it)
      if (path.is_string()) o.nums.emplace_back(ctx.Find(path.get<std::string>()));
}

void CounterObstacle::InitFromBubble(Bubble& owner) { InitParam(owner.bubbleModel().counterNum); }

}  // namespace bubble
