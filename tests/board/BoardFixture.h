/*
 * Builds a complete board for each test and leaves every object in the world's ownership. Placing
 * goes through the view's own cell writer, so the colour counts that Count reads stay in step with
 * the cells. No frame has run when construction ends.
 */
#pragma once
// A board made from the shipped templates in a world stepped at 1/60 s: camera, bubble factory
// with colour sprites, and the board view. Bubbles are placed cell by cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardComponents.h"
#include "board/BoardMovement.h"
#include "board/BoardPreview.h"
#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/EventDispatcher.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "launcher/Emitter.h"

namespace bubble::test {

inline constexpr double kFrame = 1.0 / 60.0;

class BoardFixture : public ::testing::Test {
 protected:
  using Color = BubbleModel::Color;

  BoardFixture() {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    // Listeners are shared by the whole process, so they are dropped before the templates can add
    // their own and again in the destructor.
    EventDispatcher::Reset();
    // Templates name their components, so the types must be known before the first Instantiate.
    BoardComponents::Register();
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::TemplateLoader::Instantiate(world, BoardPreview::kServicesTemplate);
    engine::GameObject* root = engine::TemplateLoader::Instantiate(world, BoardPreview::kBoardTemplate);
    view = root->GetComponent<GameView>();
  }
  // This body runs before the members are destroyed, so listeners are gone before the world is.
  ~BoardFixture() override { EventDispatcher::Reset(); }

  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  static BubbleModel Model(std::vector<Color> colors) {
    BubbleModel m;
    m.colors = std::move(colors);
    return m;
  }

  Bubble* Place(int row, int col, std::vector<Color> colors) {
    return view->CreateBubbleAtCell(row, col, Model(std::move(colors)));
  }

  /// Fills rows [first, last] completely with one colour.
  void FillRows(int first, int last, Color color) {
    for (int row = first; row <= last; ++row)
      for (int col = 0; col < view->colCount(); ++col) Place(row, col, {color});
  }

  int Count(Color c) const { return view->stagingColorCounts[static_cast<std::size_t>(c)]; }

  int CountRoots(const std::string& name) const {
    int n = 0;
    // A destroyed root stays listed until its frame ends, so it is left out here.
    for (const auto& root : world.roots())
      if (root->name() == name && !root->IsDestroying()) ++n;
    return n;
  }

  engine::World world;
  GameView* view = nullptr;
};

}  // namespace bubble::test
