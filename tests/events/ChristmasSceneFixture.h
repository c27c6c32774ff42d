#pragma once
// The game scene entered as a player enters it, idle on the map, for the Christmas event's
// screens.

#include <gtest/gtest.h>

#include "tests/core/GameSceneFixture.h"

namespace bubble::test {

class ChristmasSceneFixture : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    root = EnterGameScene();
    ASSERT_NE(root, nullptr);
    Idle(root);
  }

  GameMain* root = nullptr;
};

}  // namespace bubble::test
