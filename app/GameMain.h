#pragma once
// The root of "GameScene" and the game's one layer stack: it sets the frame rate and the log
// switch, pushes the first layer ("Map", or "Game" for a test start), takes the messages the
// app's native side sends by name (pause, resume, a debug command, the banner's show and hide)
// and hands the back key to the exit confirmation.
//
// A component on the object "GameMain" of the game scene; it lives for the rest of the run once
// the scene is entered. The native side reaches it by method name (World::SendMessageTo or
// PostMessage with "HandleAppMessage", "OnBannerShow", "OnBannerHide", "OnAdUpdate"); each call
// runs on the main thread and takes effect at once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/LayerManager.h"

namespace engine {
class GameObject;
}

namespace bubble {

class GameMain : public LayerManager {
 public:
  /// Frames a second the game asks for. The stage already paces every frame at this rate
  /// (engine::Stage::kFrameSeconds), so there is nothing further to set.
  static constexpr int kTargetFrameRate = 60;
  /// The banner height, in screen pixels, that m_TestBannerLayout lays the layers out for.
  static constexpr int kTestBannerHeightPixels = 156;
  /// Seconds of game time from the first frame to the start action.
  static constexpr double kStartActionDelaySeconds = 0.25;
  /// The debug command that deletes the stored key named by the rest of the text.
  static constexpr std::string_view kDeleteKeyCommand = "delete_key_";
  static constexpr std::int64_t kMillisPerSecond = 1000;

  // --- set in the scene ---
  /// Lays the layers out for a banner of kTestBannerHeightPixels at start.
  bool m_TestBannerLayout = false;
  /// Switches the engine's log output on or off.
  bool m_ShowLog = true;
  /// Unused: the scene's Christmas snowflake counter is SnowflakesController::Instance(), which
  /// the map makes and shows in the Christmas build (MapLayer::SetSnowflakesBarShow).
  /// The scene's coin counter is CoinsController::Instance(), so that the screens that move it
  /// reach it without the root.
  engine::Handle<engine::GameObject> snowflakeObj;

  /// Milliseconds sent with the last resume and the last pause message (0: none, or unreadable).
  std::int64_t mResumeTime = 0;
  std::int64_t mPauseTime = 0;
  /// Start actions taken (one, kStartActionDelaySeconds after the first frame).
  int StartActionIndex = 0;

  /// The root of the running game scene, or null.
  static GameMain* Instance() { return sInstance.get(); }

  /// The stack's own creation step, then the frame rate, the log switch, the first layer and
  /// the advert controller's level-start record.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// The stack's own frame work, then the back key.
  void Update() override;

  /// Parses a native message (JSON text of a Message) and acts on pause (12), resume (13) and,
  /// in a debug build only, the key deletion command (4104); anything else is ignored. Text that
  /// is no JSON object is logged and ignored.
  void HandleAppMessage(const std::string& msgString);
  /// The banner shows with this height in screen pixels: the stack gets it in interface units.
  void OnBannerShow(int heightInScreenPixel);
  /// The banner is hidden: banner height 0.
  void OnBannerHide();
  /// Accepted and ignored.
  void OnAdUpdate(int videoState, int bannerState, int bannerSize);
  /// Hides every known layer and pushes the first one (nothing calls it).
  void PreloadResources() { InitLayers(); }
  /// Does nothing.
  void ShowStartGameFullScreen() {}

  /// The milliseconds of a pause or resume message's extra text: a whole decimal number (blanks
  /// around it allowed), else 0.
  static std::int64_t ParseMillis(std::string_view extra);
  /// Whole seconds between a pause and a resume (integer division); 0 unless the pause time is
  /// above 0 and the resume time after it.
  static float PauseDuration(std::int64_t pauseTime, std::int64_t resumeTime);

 private:
  void ListenNativeMessages();
  void HandleDebugCommand(const std::string& command);
  void ObtainStartAction();

  static inline engine::Handle<GameMain> sInstance;
  bool mBackKeyHeld = false;
};

}  // namespace bubble
