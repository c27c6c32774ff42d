/*
 * Shows the engine log on screen by putting its own sink in the log's place. Toggle builds the
 * pane and installs the sink, the sink feeds Add, and Update copies the kept lines into the text.
 * The static instance_ links the sink to the open console, and the destructor clears both.
 */
#include "services/debug/DebugConsole.h"

#include <iostream>
#include <string_view>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "ui/widgets/UiLayout.h"

namespace bubble {
namespace {

/// Above the debug panel.
constexpr int kSortingOrder = 950;

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info: return "info";
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void DebugConsole::Toggle(engine::World& world) {
  if (DebugConsole* open = instance_) {
    world.Destroy(open->gameObject());
    return;
  }
  engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, kObjectName, kSortingOrder);
  engine::GameObject* root = canvas->gameObject();
  world.DontDestroyOnLoad(root);
  engine::GameObject* pane = engine::UiFactory::CreateImage(root, "Pane", {1080.f, 1920.f}, {0.f, 0.f, 0.f, 0.8f})->gameObject();
  engine::Text* text = engine::UiFactory::CreateText(pane, "Lines", "", 24, {1040.f, 1700.f});
  text->SetAlignment(engine::TextAnchor::LowerLeft);
  auto* console = root->AddComponent<DebugConsole>();
  console->mText = text;
  // Set before the sink is installed, so that the "open" line logged below already reaches the
  // console.
  instance_ = console;
  engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
    std::cerr << '[' << LevelName(level) << "] " << line << '\n';
    if (DebugConsole* c = instance_) c->Add(std::string(line));
  });
  engine::Log::Info("DebugConsole: open");
}

DebugConsole::~DebugConsole() {
  // Only the registered console may take the sink away.
  if (instance_ != this) return;
  instance_ = nullptr;
  engine::Log::SetSink({});
}

void DebugConsole::Add(std::string line) {
  mLines.push_back(std::move(line));
  while (mLines.size() > kLines) mLines.pop_front();
  // Marks the text as stale; Update then rebuilds it once per frame, however many lines arrived.
  mDirty = true;
}

void DebugConsole::Update() {
  if (!mDirty) return;
  mDirty = false;
  std::string all;
  for (const std::string& line : mLines) all += line + '\n';
  if (engine::Text* text = mText.get()) text->SetText(all);
}

}  // namespace bubble
