/*
 * Checks that a combination sequence walks the subsets of a given size in position order, refuses
 * sizes below one at the call itself and keeps the list as it was when asked. The All helper
 * drains a sequence into plain vectors so that whole results can be compared. One test steps
 * iterators by hand instead, to show that two walks over one sequence do not disturb each other.
 */
#include "core/levels/PermutationUtils.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace bubble {
namespace {

using Strings = std::vector<std::string>;

template <class T>
std::vector<std::vector<T>> All(const PermutationUtils::CombinationSequence<T>& sequence) {
  std::vector<std::vector<T>> out;
  for (std::vector<T> combination : sequence) out.push_back(std::move(combination));
  return out;
}

static_assert(std::input_iterator<PermutationUtils::CombinationSequence<int>::iterator>);

TEST(PermutationUtils, CombinationsComeInLexicographicPositionOrder) {
  const Strings list = {"e0", "e1", "e2", "e3"};
  struct Case {
    int setSize;
    std::vector<Strings> expected;
  };
  // A set size equal to the list gives one combination; a larger one, 5 of 4, gives none rather
  // than an exception.
  const Case cases[] = {
      {1, {{"e0"}, {"e1"}, {"e2"}, {"e3"}}},
      {2, {{"e0", "e1"}, {"e0", "e2"}, {"e0", "e3"}, {"e1", "e2"}, {"e1", "e3"}, {"e2", "e3"}}},
      {3, {{"e0", "e1", "e2"}, {"e0", "e1", "e3"}, {"e0", "e2", "e3"}, {"e1", "e2", "e3"}}},
      {4, {{"e0", "e1", "e2", "e3"}}},
      {5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(All(PermutationUtils::Combinations(list, c.setSize)), c.expected) << c.setSize;
}

TEST(PermutationUtils, EmptyListYieldsNothing) {
  EXPECT_TRUE(All(PermutationUtils::Combinations(std::vector<int>{}, 1)).empty());
}

TEST(PermutationUtils, BadSetSizeFailsAtTheCall) {
  const std::vector<int> list = {1, 2, 3};
  EXPECT_THROW(PermutationUtils::Combinations(list, 0), std::invalid_argument);
  EXPECT_THROW(PermutationUtils::Combinations(list, -2), std::invalid_argument);
  // EXPECT_THROW checks the type alone, so the call is repeated to compare the message.
  try {
    PermutationUtils::Combinations(list, 0);
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "argSetSize Must be greater than 0");
  }
}

TEST(PermutationUtils, EnumerationsAreIndependentAndSeeTheListAsGiven) {
  std::vector<int> list = {1, 2, 3};
  auto sequence = PermutationUtils::Combinations(list, 2);
  list.push_back(4);  // the sequence holds the list as it was when asked

  auto first = sequence.begin();
  ++first;
  // Created after first has moved on: a position shared between iterators would make second start
  // at {1, 3}.
  auto second = sequence.begin();
  EXPECT_EQ(*second, (std::vector<int>{1, 2}));
  EXPECT_EQ(*first, (std::vector<int>{1, 3}));
  // Three items give 3 pairs; with the appended 4 there would be 6.
  EXPECT_EQ(All(sequence).size(), 3u);
}

}  // namespace
}  // namespace bubble
