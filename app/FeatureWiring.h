#pragma once
// Connects the seams through which the foundation and the play reach the features: the
// analytics reports (PlayAnalytics), the dialogs' links (DialogHooks) and the
// entries of the level's play flow that the live events, the level guides, the homeland, the
// adverts and the cash reward answer (LevelFlowHooks), and registers the live events that the
// board tells at a level's start, round ends, win and loss (LevelEvents). The layer-stack
// entries of the play flow belong to the game scene and are connected by GameMain.
//
// Called at start-up (main, the data hub, the test runner); calling it again connects the same
// entries again, replacing whatever a test gave them.

namespace bubble {

class FeatureWiring {
 public:
  /// Fills every entry named above with the feature that answers it.
  static void Connect();
  /// Opens the maker's privacy statement page; logs an error when no statement host is set.
  static void OpenPrivacyStatement();

  /// The path of the privacy statement on the statement host.
  static constexpr const char* kStatementPath = "/bubble/quillomere_statement.html";
};

}  // namespace bubble
