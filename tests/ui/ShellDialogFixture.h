#pragma once
// The layer fixture with what the settings, rating, update and exit dialogs talk to: a fresh
// settings store, the shipped language table in English, recorded native calls (statistics,
// analytics, mail), a device whose opened addresses are recorded, the scene dialogs known to the
// stack and "Map" shown beneath them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LayerFixture.h"
#include "core/GameDataManager.h"
#include "core/GameTables.h"
#include "core/Prefs.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/JavaBridge.h"
#include "ui/DialogHooks.h"
#include "ui/ShellDialogs.h"

namespace bubble::test {

class ShellDialogFixture : public LayerFixture {
 protected:
  ShellDialogFixture() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    auto device = std::make_unique<engine::Device>();
    device->SetUrlOpener([this](const std::string& address) {
      opened.push_back(address);
      return true;
    });
    engine::Device::Install(std::move(device));
    GameDataManager::currentLanguage = Language::English;
    EXPECT_TRUE(GameTables::LoadLanguageTable().failed.empty());
    GameSensorsDataHelper::Reset();
    GameSensorsDataHelper::Init();
    JavaBridge::Clear();
    DialogHooks::Shared() = DialogHooks{};
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    map = MakeLayer<RecLayer>("Map");
    manager->PushLayer("Map", false);
    ShellDialogs::AddSceneDialogs(*manager);
    for (const std::string& e : errors) ADD_FAILURE() << "while making the scene dialogs: " << e;
  }
  ~ShellDialogFixture() override {
    engine::Log::SetSink({});
    DialogHooks::Shared() = DialogHooks{};
    GameDataManager::currentLanguage = Language::English;
    GameSensorsDataHelper::Reset();
    JavaBridge::Clear();
    engine::Device::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  /// Pushes a known layer and waits for its enter animation.
  template <class T>
  T* Open(std::string_view name) {
    manager->PushLayer(name);
    EXPECT_TRUE(RunUntilIdle());
    return dynamic_cast<T*>(manager->GetLayer(name));
  }
  /// A real tap on the object at a path under a root, then frames for the click animation.
  void TapIn(engine::GameObject* root, std::string_view path, int frames = 30) {
    engine::GameObject* target = root->Find(path);
    ASSERT_NE(target, nullptr) << path;
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*target));
    StepFrames(frames);
  }
  void TapIn(LayerMain* layer, std::string_view path, int frames = 30) { TapIn(layer->gameObject(), path, frames); }

  /// The analytics events sent, as (name, properties).
  std::vector<std::pair<std::string, nlohmann::json>> Events() const {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (const auto& call : JavaBridge::Calls())
      if (call.method == "track") out.emplace_back(call.args.at(0), nlohmann::json::parse(call.args.at(1)));
    return out;
  }
  /// The protocol-103 operation codes uploaded, with their statistics object.
  std::vector<std::pair<std::string, std::string>> Statistics() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& call : JavaBridge::Calls())
      if (call.method == "upload103Statistics") out.emplace_back(call.args.at(1), call.args.at(2));
    return out;
  }

  RecLayer* map = nullptr;
  std::vector<std::string> opened;
  std::vector<std::string> errors;
};

}  // namespace bubble::test
