#pragma once
// The game scene as a player reaches the end of a level: the first level entered through its
// pre-level dialog and lost with its last move, so the continue offer shows; helpers that read
// the statistics and events the level's end sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsHelper.h"
#include "launcher/Emitter.h"
#include "services/JavaBridge.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {

class LevelEndFixture : public GameSceneFixture {
 protected:
  /// Enters the game scene and the first level; false when play never starts.
  bool Play() {
    root = EnterGameScene();
    if (!root) return false;
    Idle(root);
    // The map's first show brings the screens of the events that run (their first look); leave them.
    for (int i = 0; i < 5 && Current(root) != "Map"; ++i) {
      if (!Tap(("/Canvas/" + Current(root) + "/Panel/Exit").c_str())) break;
      Idle(root);
    }
    return StartLevel("Level_0") && FramesUntil([this] { return Playing(); }, 60 * 15);
  }
  /// The player may shoot.
  bool Playing() const {
    GameView* view = Board();
    return view && view->emitter()->IsReady() && Current(root) == "Game" && !root->IsBusy();
  }
  /// Spends the last move on a shot that clears nothing; returns the layer the loss opens once the
  /// stack is idle (empty: none in time).
  std::string LoseLastMove() {
    Emitter* launcher = Board()->emitter();
    launcher->SetBubbleCount(1);
    if (!launcher->Aim(launcher->BowPosition() + engine::Vec2{-0.2f, 1.f}, true)) return {};
    const bool offered = FramesUntil(
        [this] {
          const std::string top = Current(root);
          return (top == "BubbleBuyDialog" || top == "WinningStopDialog") && !root->IsBusy();
        },
        60 * 20);
    Frames(1);
    return offered ? Current(root) : std::string();
  }
  /// Play, then the loss; the name of the offer.
  std::string PlayAndLose() { return Play() ? LoseLastMove() : std::string(); }
  /// Taps a button of the current layer's panel, e.g. Press("Buy").
  bool Press(const std::string& button) {
    const std::string path = "/Canvas/" + Current(root) + "/Panel/" + button;
    return Tap(path.c_str());
  }
  /// Taps two buttons of the current layer in the same frame, as two fingers would.
  void PressTogether(const std::string& first, const std::string& second) {
    const std::string panel = "/Canvas/" + Current(root) + "/Panel/";
    Frames(1);
    stage.events().Tap((panel + first).c_str());
    stage.events().Tap((panel + second).c_str());
    Frames(kClickFrames);
  }
  static int Coins() { return PrefsHelper::Instance().GetCoins(); }
  int Moves() const { return Board()->emitter()->bubbleCount(); }

  /// The operation statistics sent, each as "code|object|entrance|tab", in order.
  static std::vector<std::string> Statistics() {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "upload103Statistics")  // arguments: function, code, object, tab, entrance
        out.push_back(call.args.at(1) + "|" + call.args.at(2) + "|" + call.args.at(4) + "|" + call.args.at(3));
    return out;
  }
  /// The names of the event-analytics events sent, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "track") out.push_back(call.args.at(0));
    return out;
  }
  /// The properties of the last event of that name, as its JSON text ("" when none was sent).
  static std::string LastEvent(const std::string& name) {
    std::string found;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "track" && call.args.at(0) == name) found = call.args.at(1);
    return found;
  }

  GameMain* root = nullptr;
};

}  // namespace bubble::test
