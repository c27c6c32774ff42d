/*
 * Lays out a title and, below it, a column of sample sentences, all centred and hung from the top
 * of one canvas. Register only hands Build to the world under the scene's name; the objects come
 * into being when Build runs. Build makes the camera, then the canvas, then the texts under the
 * canvas's object. One language number picks the sentence, the font and the row, so the order of
 * Samples must match the numbering in GameFonts.
 */
#include "core/texts/LanguageSampleScene.h"

#include <string>

#include "core/texts/GameFonts.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"

namespace bubble {
namespace {
constexpr engine::Color kBackground{0.08f, 0.10f, 0.22f, 1.f};
constexpr int kTitleSize = 72;              // canvas units
constexpr int kSampleSize = 56;             // canvas units
constexpr engine::Vec2 kLineSize{1000.f, 150.f};
constexpr float kFirstLineTop = -260.f;     // from the canvas top
// Texts are anchored to the top edge, so a more negative y lies lower. The title sits half a step
// above the first sample, at -260 + 115 = -145; sample 0 is at -260 and sample 5 at -260 - 5 * 230
// = -1410.
constexpr float kLineStep = 230.f;          // between samples
}  // namespace

const std::array<std::string_view, 6>& LanguageSampleScene::Samples() {
  static const std::array<std::string_view, 6> samples{
      "English: pop three bubbles of one colour!",
      "العربية: فجّر ثلاث فقاعات من اللون نفسه!",
      "Deutsch: Lass drei gleichfarbige Blasen platzen!",
      "Português: estoure três bolhas da mesma cor!",
      "ภาษาไทย: ยิงฟองสีเดียวกันให้แตกสามลูก!",
      "简体中文：消除三个同色的泡泡！",
  };
  return samples;
}

void LanguageSampleScene::Register(engine::World& world) { world.RegisterScene(std::string(kName), Build); }

void LanguageSampleScene::Build(engine::World& world) {
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(kBackground);

  engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
  engine::GameObject* root = canvas->gameObject();
  engine::Text* title = engine::UiFactory::CreateText(root, "Title", "Bubble <color=#FFD040>Shooter</color>", kTitleSize, kLineSize);
  title->SetAlignment(engine::TextAnchor::MiddleCenter);
  title->rectTransform()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  title->rectTransform()->SetAnchoredPosition({0.f, kFirstLineTop + kLineStep * 0.5f});

  for (int language = 0; language < GameFonts::kLanguageCount; ++language) {
    // The index is not range-checked: kLanguageCount must not exceed the six entries of Samples,
    // so a new language needs its sentence there too.
    std::string text(Samples()[static_cast<std::size_t>(language)]);
    engine::Text* sample =
        engine::UiFactory::CreateText(root, "Sample" + std::to_string(language), text, kSampleSize, kLineSize);
    sample->SetFont(GameFonts::FontName(language));
    sample->SetAlignment(engine::TextAnchor::MiddleCenter);
    sample->rectTransform()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    sample->rectTransform()->SetAnchoredPosition({0.f, kFirstLineTop - kLineStep * static_cast<float>(language)});
  }
}

}  // namespace bubble
