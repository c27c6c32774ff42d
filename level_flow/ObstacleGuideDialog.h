#pragma once
// The obstacle guide "ObstacleGuideDialog": the page that teaches an obstacle or a level kind
// when a level that teaches it starts (the level table's teach number names the page). Page 15
// teaches Christmas levels, page 16 animal rescue, and every other page the obstacle of the
// "Data_ObstacleTip" row with that id. Its play button shows 3 s after the page opens; the
// board's level start waits until it is pressed (IsGuideShowFinish).
//
// Made for each guide from the template "Layers/Prefab/Dialogs/ObstacleGuideDialog", which the
// data hub loads once when it loads the tables (PreInitPref) and which holds one page per kind,
// each a child "Guidebook" + page number of `guideBook`. The layer is destroyed when it closes.
// Main thread only.
//
// A page that the template or the tip table lacks opens nothing: it is logged, and the level
// goes on as without a guide.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
}

namespace bubble {

class ObstacleGuideDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ObstacleGuideDialog";
  static constexpr std::string_view kPagePrefix = "Guidebook";
  /// The page of the Christmas level kind and of animal rescue (the debug key's page).
  static constexpr int kChristmasPage = 15;
  static constexpr int kAnimalsPage = 16;
  /// Seconds after the page opens until its play button shows.
  static constexpr double kExitButtonDelaySeconds = 3.0;
  /// Seconds after the page opens until its delayed objects show.
  static constexpr int kPageObjectsDelaySeconds = 1;

  // --- set by the template ---
  /// The pages' container.
  engine::Handle<engine::GameObject> guideBook;
  /// The play button; its first child is its text.
  engine::Handle<engine::GameObject> exitBtn;

  /// Loads the template once and keeps it; run by the data hub when it loads the tables.
  static void PreInitPref();
  /// Opens guide page `index` on the game scene's stack; null (logged) without a stack or for a
  /// page the template or the tip table lacks. The guide counts as open from this call on.
  static ObstacleGuideDialog* Show(int index);
  /// True when no guide is open.
  static bool IsGuideShowFinish() { return sOpenGuides == 0; }
  /// Whether the kept template holds the page.
  static bool HasPage(int index);

  /// "Exit" (the play button) closes the guide.
  void OnClick(engine::GameObject* go) override;
  /// The guide is finished.
  void OnHide() override;
  void OnDestroy() override;
  ~ObstacleGuideDialog() override;

  /// The page shown.
  int page() const { return mPage; }

 private:
  void OpenPage(int index, const std::string& textKey);

  /// Ends this guide's count among the open ones, once.
  void Finish();

  static inline std::shared_ptr<const nlohmann::json> sTemplate;
  // Guides open: a second guide that replaces the first must not end the first one's wait.
  static inline int sOpenGuides = 0;
  int mPage = 0;
  bool mOpen = false;
};

}  // namespace bubble
