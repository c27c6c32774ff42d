// The brush booster's recolouring of the board, owned by the launcher subsystem: one colour,
// drawn at random among the recolourable bubbles' colours, gives way on every recolourable bubble
// that carries it to a random single colour or pair of the colours left.

#include <string>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/levels/PermutationUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace bubble {
namespace {

// The brush effect on a recoloured bubble lives this long (seconds).
constexpr double kBubbleBrushSeconds = 1.5;

bool HasLiveBubble(const GameView::BubbleList& bubbles) {
  for (const auto& b : bubbles)
    if (b) return true;
  return false;
}

}  // namespace

std::map<BubbleModel::Color, GameView::BubbleList> GameView::GetColorChangeableBubbles() const {
  std::map<BubbleModel::Color, BubbleList> byColor;
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < colCount(); ++col) {
      Bubble* bubble = GetBubbleAtCell(row, col);
      if (!bubble) continue;
      const std::optional<std::vector<BubbleModel::Color>> colors = GetBubbleColors(bubble);
      if (!colors) continue;
      for (BubbleModel::Color c : *colors) byColor[c].emplace_back(bubble);
    }
  }
  return byColor;
}

void GameView::RemoveRandomColor(const std::map<BubbleModel::Color, BubbleList>& bubbles,
                                 std::optional<std::vector<BubbleModel::Color>> colors) {
  std::vector<BubbleModel::Color> left;
  if (colors) {
    left = std::move(*colors);
  } else {
    for (const auto& [color, list] : bubbles) left.push_back(color);
  }
  if (left.empty()) {
    engine::Log::Error("RemoveRandomColor: no colour to remove");
    return;
  }
  const std::size_t drawn = static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(left.size())));
  const BubbleModel::Color color = left[drawn];
  left[drawn] = left.back();
  left.pop_back();
  engine::Log::Info("Random color is ", BubbleModel::ColorName(color));
  // The map was taken when the brush was pressed: a colour whose bubbles have all gone since is
  // no longer on the board and must not be painted on.
  std::erase_if(left, [&bubbles](BubbleModel::Color c) {
    const auto it = bubbles.find(c);
    return it != bubbles.end() && !HasLiveBubble(it->second);
  });
  const auto it = bubbles.find(color);
  RemoveOneColor(left, it != bubbles.end() ? it->second : BubbleList{});
}

void GameView::RemoveOneColor(const std::vector<BubbleModel::Color>& colors, const BubbleList& bubbles) {
  std::vector<std::vector<BubbleModel::Color>> candidates;
  for (int size : {2, 1})
    for (std::vector<BubbleModel::Color> set : PermutationUtils::Combinations(colors, size)) candidates.push_back(set);
  // Without another colour the drawn one stays: painting it away would leave the board none.
  if (candidates.empty()) {
    engine::Log::Warning("RemoveOneColor: no other colour on the board; nothing is recoloured");
    return;
  }
  engine::Random& random = engine::Random::Shared();
  bool outside = false;
  for (auto it = bubbles.rbegin(); it != bubbles.rend(); ++it) {
    Bubble* bubble = it->get();
    if (!bubble || !GetBubbleColors(bubble)) continue;
    if (!outside && IsBubbleInViewportNew(bubble)) {
      if (!brushEffectPrefab.empty()) {
        try {
          engine::GameObject* effect = engine::TemplateLoader::Instantiate(world(), brushEffectPrefab, bubble->gameObject());
          effect->SetLocalPosition({});
          world().Destroy(effect, kBubbleBrushSeconds);
        } catch (const std::exception& e) {
          engine::Log::Error("The brush effect ", brushEffectPrefab, " could not be made: ", e.what());
        }
      }
    } else {
      outside = true;
    }
    OnBubbleColorChange(bubble, candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))]);
  }
  ChangeBubbleColor();
}

}  // namespace bubble
