#pragma once
// The start panel of the start scene: the play button leads into "GameScene" (through the data
// hub's loading view while the design tables are not loaded yet), plus the privacy page, the
// cash-out page and the cash-reward explanation.
//
// Its views and buttons are set by the scene before the panel's object becomes active; Awake
// wires every button under loginObj. While the loading view shows, the panel watches the hub and
// replaces the loading text with the reason when the game data cannot be loaded. When the settings
// store had to set a damaged file aside at this run's start, the notice text tells the player
// once, in the current language, that the saved progress could not be read.
//
// The buttons under loginObj are wired as every layer's are: a button tagged "Button" plays the
// shared click animation, and its action runs when that ends (a tap during it is dropped).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class LoginPanel : public engine::Component {
 public:
  static constexpr const char* kButtonSound = "button";

  // Set by the scene.
  engine::Handle<engine::GameObject> loginObj;        // the start view with its buttons
  engine::Handle<engine::GameObject> loadingObj;      // the loading view; may be absent
  engine::Handle<engine::GameObject> loginParent;     // the main page
  engine::Handle<engine::GameObject> howToWinParent;  // the cash-reward explanation page
  std::vector<engine::Handle<engine::GameObject>> buttons;  // the cash-reward buttons
  engine::Handle<engine::Text> loadingText;           // text of the loading view; may be absent
  engine::Handle<engine::Text> noticeText;            // the store notice, inactive until needed; may be absent

  /// Runs the action of a clicked button of the panel, by the button object's name.
  void OnButtonClick(engine::GameObject* go);
  /// false: loads "GameScene" now; true: shows the loading view and leaves the load to the hub.
  void Login(bool showLoading);

  void Awake() override;
  void Update() override;

 private:
  void ShowLoadFailure(const std::string& reason);
  // Shows the store notice once its text can be looked up; true when nothing is left to do.
  bool ShowStoreNotice();
  bool failureShown_ = false;
  bool noticeDone_ = false;
};

}  // namespace bubble
