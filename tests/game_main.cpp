#include <gtest/gtest.h>

#include "app/FeatureWiring.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The features answer the seams of the foundation and the play, as in the game.
  bubble::FeatureWiring::Connect();
  return RUN_ALL_TESTS();
}
