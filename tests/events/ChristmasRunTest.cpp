// The Santa run of a special Christmas level as the event hands it to the board: Santa and the
// run reindeer each report in, the run plays only once both have (Santa's run to the side he
// reported), and its end lets the board's finale go on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GameView.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/TemplateLoader.h"
#include "obstacles/ChristmasView.h"
#include "tests/fixtures/BoardFixture.h"

namespace bubble::test {
namespace {

// A Christmas view whose Santa, sled and reindeer know their idle and run states (each run half a
// second, Santa's without a relay event).
constexpr const char* kView = R"({"name": "Run", "components": [
    {"type": "ChristmasView", "fields": {"santa": "Christmas_Santa", "sled": "Sled", "reindeer": "Reindeer"}}],
  "children": [
    {"name": "Christmas_Santa", "components": [{"type": "SantaMovement"}, {"type": "Animator", "fields": {
      "controller": {"states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                                {"name": "Christmas_Santa_run_Left", "clip": {"length": 0.5}},
                                {"name": "Christmas_Santa_run_Right", "clip": {"length": 0.5}}]}}}]},
    {"name": "Sled", "components": [{"type": "Animator", "fields": {
      "controller": {"states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                                {"name": "Christmas_Sled_run", "clip": {"length": 0.5}}]}}}]},
    {"name": "Reindeer", "active": false, "components": [{"type": "Animator", "fields": {
      "controller": {"states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                                {"name": "Christmas_Reindeer_run", "clip": {"length": 0.5}}]}}}]}]})";

class ChristmasRun : public BoardFixture {
 protected:
  ChristmasView* MakeView() {
    engine::GameObject* o = engine::TemplateLoader::InstantiateTree(world, nlohmann::json::parse(kView), view->gameObject());
    auto* run = o->GetComponent<ChristmasView>();
    run->gameView = view;
    StepFrames(1);
    return run;
  }
  static std::string StateOf(const engine::Handle<engine::Animator>& animator) {
    return animator ? animator->currentStateName() : std::string("(none)");
  }
};

TEST_F(ChristmasRun, TheRunWaitsForBothAndHandsTheFinaleBackWhenItEnds) {
  struct Case {
    const char* what;
    std::vector<int> reports;
    const char* santaRun;  // empty: nothing runs
  };
  const Case cases[] = {
      {"Santa alone", {ChristmasView::kRunSantaLeft}, ""},
      {"the reindeer alone", {ChristmasView::kRunReindeerIn}, ""},
      {"the reindeer, then Santa to the left", {ChristmasView::kRunReindeerIn, ChristmasView::kRunSantaLeft},
       "Christmas_Santa_run_Left"},
      {"Santa to the right, then the reindeer", {ChristmasView::kRunSantaRight, ChristmasView::kRunReindeerIn},
       "Christmas_Santa_run_Right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChristmasView* run = MakeView();
    view->SetChristmasViewFlag(true);
    for (int report : c.reports) run->StartRun(report);
    StepFrames(2);
    const bool runs = *c.santaRun != '\0';
    EXPECT_EQ(StateOf(run->santa), runs ? c.santaRun : "Idle");
    EXPECT_EQ(StateOf(run->sled), runs ? "Christmas_Sled_run" : "Idle");
    EXPECT_TRUE(view->christmas.christmasViewFlag) << "the finale waits while the run plays or is not complete";
    StepFrames(40);
    EXPECT_EQ(view->christmas.christmasViewFlag, !runs) << "the run's end hands the finale back";
    if (runs) {
      EXPECT_FALSE(run->santaFinish || run->reindeerFinish) << "both reports forgotten for the next run";
    }
    engine::Destroy(run->gameObject());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace bubble::test
