// Loading packaged content by path: kinds kept apart in the cache, the caching switch, the
// default sprite, missing templates and clips, tables and animation files.

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/ResourceManager.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempAssets.h"
#include "tests/fixtures/TestWav.h"

namespace bubble {
namespace {

using engine::LogLevel;

// Works on a temporary assets folder that starts without content, so each test writes exactly the
// files it loads, and a file left out is a missing resource.
class ResourceManagerTest : public ::testing::Test {
 protected:
  // A PNG of a given size at a resource path of the temporary assets.
  void WritePng(const std::string& path, int width, int height) {
    // Resource paths carry no extension, so it is added here. The root is the temporary folder, as
    // the assets member has made it the current one.
    auto file = engine::Resources::Shared().root() / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT leaves only this helper; the calling test goes on and meets the missing
    // picture at its load.
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  test::TempAssets assets;
};

TEST_F(ResourceManagerTest, OnePathHoldsATemplateAndASpriteWithoutMixUps) {
  assets.Write("Shared/thing.json", R"({"name": "Thing"})");
  WritePng("Shared/thing", 12, 8);
  // The default is 4 wide and the real picture 12, so the width check below would notice a
  // fallback.
  WritePng(std::string(ResourceManager::DEFAULT_SPRITE), 4, 4);

  // Either load first: each kind gets its own object, whatever the cache already holds.
  for (bool spriteFirst : {true, false}) {
    // The second pass needs an empty cache, or it would find the entries of the first and the load
    // order would no longer matter.
    engine::Resources::Shared().ClearCache();
    std::shared_ptr<engine::Sprite> sprite;
    if (spriteFirst) sprite = ResourceManager::LoadSprite("Shared/thing", true);
    auto prefab = ResourceManager::LoadPrefab("Shared/thing", true);
    if (!spriteFirst) sprite = ResourceManager::LoadSprite("Shared/thing", true);

    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(prefab->isTemplate());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isFallback());
    EXPECT_EQ(sprite->width(), 12.f) << "spriteFirst " << spriteFirst;
    // Without a kind the path gives the template's text, and with TYPE_SPRITE the picture, so the
    // kind has to be part of what the cache looks up.
    EXPECT_EQ(ResourceManager::LoadResource("Shared/thing", true)->kind(), LoadedResource::Kind::Text);
    EXPECT_EQ(ResourceManager::LoadResource("Shared/thing", true, ResourceManager::TYPE_SPRITE)->kind(),
              LoadedResource::Kind::Sprite);
  }
}

TEST_F(ResourceManagerTest, CachingKeepsTheFirstLoadAndUncachedLoadsReadAgain) {
  assets.Write("Texts/a.txt", "one");
  auto first = ResourceManager::LoadResource("Texts/a", false);
  assets.Write("Texts/a.txt", "two");
  auto second = ResourceManager::LoadResource("Texts/a", false);
  // An uncached load leaves no entry behind, so the second one reads the changed file, while the
  // first result keeps the text it was made with.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->text(), "one");
  EXPECT_EQ(second->text(), "two");

  auto cached = ResourceManager::LoadResource("Texts/a", true);
  assets.Write("Texts/a.txt", "three");
  EXPECT_EQ(ResourceManager::LoadResource("Texts/a", true), cached);
  // An entry already cached answers an uncached load too.
  EXPECT_EQ(ResourceManager::LoadResource("Texts/a", false), cached);
  // The cached load came after the file said "two", so the later "three" is not seen by it, nor by
  // anyone who gets the entry.
  EXPECT_EQ(cached->text(), "two");

  // Kinds 0, 2, 3 and unknown ones all load any object and share one entry.
  for (int kind : {0, ResourceManager::TYPE_OBJECT, ResourceManager::TYPE_TEXT, 9})
    EXPECT_EQ(ResourceManager::LoadResource("Texts/a", false, kind), cached) << kind;
}

TEST_F(ResourceManagerTest, AMissingOrWrongSpriteGivesTheDefaultSprite) {
  WritePng(std::string(ResourceManager::DEFAULT_SPRITE), 6, 6);
  // Two ways for a path to exist without being a sprite: a file of another kind, and a .png whose
  // content can't be decoded.
  assets.Write("UIRes/panel.json", R"({"name": "Panel"})");
  assets.Write("UIRes/broken.png", "not a png");

  struct Case {
    const char* path;
    bool notASprite;  // a file that is no readable sprite lives at the path
  };
  for (const Case& c : {Case{"UIRes/missing", false}, Case{"UIRes/panel", true}, Case{"UIRes/broken", true}}) {
    test::LogCapture log;
    auto sprite = ResourceManager::LoadSprite(c.path, true);
    ASSERT_NE(sprite, nullptr) << c.path;
    EXPECT_EQ(sprite->name(), ResourceManager::DEFAULT_SPRITE) << c.path;
    EXPECT_EQ(sprite->width(), 6.f);
    auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_FALSE(warnings.empty()) << c.path;
    // The first warning has to name the path that was asked for, not that of the default sprite,
    // or the missing picture could not be traced.
    EXPECT_NE(warnings.front().find(c.path), std::string::npos) << warnings.front();
    bool saidNotASprite = false;
    // The message need not be the first warning, so all of them are searched for the exact text.
    for (const auto& w : warnings) saidNotASprite |= w == std::string("Not a sprite: ") + c.path;
    // Checked both ways: a path with no file at all must not be reported as "Not a sprite".
    EXPECT_EQ(saidNotASprite, c.notASprite) << c.path;
  }
  // The default is loaded once and kept.
  EXPECT_EQ(ResourceManager::LoadSprite("UIRes/missing", false), ResourceManager::LoadSprite("UIRes/other", false));
}

TEST_F(ResourceManagerTest, WithoutTheDefaultSpriteAPlainSquareIsDrawnNotACrash) {
  // No default picture is written in this test, so the requested sprite and its replacement both
  // fail. The shared white sprite is the last resort, and the absent default is logged once as an
  // error.
  test::LogCapture log;
  std::shared_ptr<engine::Sprite> sprite;
  EXPECT_NO_THROW(sprite = ResourceManager::LoadSprite("UIRes/missing", true));
  EXPECT_EQ(sprite, engine::Sprite::White());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ResourceManagerTest, AMissingTemplateRaisesAnErrorNamingItsPath) {
  const std::string path = "Layers/Prefab/Dialogs/NoSuchDialog";
  try {
    ResourceManager::LoadPrefab(path, true);
    // Reached only if the load returns. An exception of another type passes the catch below and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const ResourceNotFoundError& e) {
    EXPECT_EQ(e.path(), path);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }

  // Something that is no template: none, with an error in the log.
  WritePng("Layers/Prefab/Dialogs/Picture", 2, 2);
  assets.Write("Layers/Prefab/Dialogs/Broken.json", "{ not json");
  // A file that exists but is no template gives null and one logged error, whereas a missing one
  // throws. Callers therefore have two outcomes to handle.
  for (const char* notTemplate : {"Layers/Prefab/Dialogs/Picture", "Layers/Prefab/Dialogs/Broken"}) {
    test::LogCapture log;
    EXPECT_EQ(ResourceManager::LoadPrefab(notTemplate, true), nullptr) << notTemplate;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
}

TEST_F(ResourceManagerTest, ATemplateMakesItsObjectTree) {
  assets.Write("Layers/Prefab/Dialogs/Tip.json", R"({"name": "Tip", "children": [{"name": "Close"}]})");
  engine::World world;
  auto prefab = ResourceManager::LoadPrefab("Layers/Prefab/Dialogs/Tip");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* made = prefab->Instantiate(world);
  // The made object's name is the template's with "(Clone)" added, so code that searches for it by
  // name has to reckon with the suffix; the child keeps its plain name.
  EXPECT_EQ(made->name(), "Tip(Clone)");
  EXPECT_NE(made->Find("Close"), nullptr);
}

TEST_F(ResourceManagerTest, SoundClipsComeFromAudiosAndAMissingOneIsAnError) {
  assets.Write("Audios/pop.wav", test::SilentWav(0.1));
  assets.Write("Audios/readme.txt", "not a sound");
  auto clip = ResourceManager::LoadAudioClip("pop", true);
  ASSERT_NE(clip, nullptr);
  // The caller passes the bare name; the folder "Audios/" is added by the manager and shows up in
  // the clip's name.
  EXPECT_EQ(clip->name(), "Audios/pop");
  EXPECT_EQ(ResourceManager::LoadAudioClip("pop", true), clip);

  struct Case {
    const char* name;
    bool notAClip;
  };
  for (const Case& c : {Case{"missing", false}, Case{"readme", true}}) {
    test::LogCapture log;
    EXPECT_THROW(ResourceManager::LoadAudioClip(c.name, true), ResourceNotFoundError) << c.name;
    auto warnings = log.Texts(LogLevel::Warning);
    // A missing file gives one warning. The text file gives a second one saying it is no clip,
    // though both end in the same exception. The ASSERT also guards the index used below.
    ASSERT_EQ(warnings.size(), c.notAClip ? 2u : 1u) << c.name;
    if (c.notAClip) {
      EXPECT_EQ(warnings[1], std::string("Not a AudioClip: Audios/") + c.name);
    }
  }
}

TEST_F(ResourceManagerTest, SheetsAndAnimationFilesAreJson) {
  assets.Write("Excel2Json/Data_Names.json", R"({"excel": ["Ann", "Bo", 3]})");
  assets.Write("Excel2Json/Data_Empty.json", R"({"rows": []})");
  assets.Write("Layers/Animation/pop.json", R"({"frames": 24})");

  EXPECT_EQ(ResourceManager::LoadSheet("Data_Names").size(), 3u);
  // The slash in the name becomes the underscore of the sheet "Data_Names". The number 3 is no
  // text and turns into an empty string instead of being dropped, so positions still match the
  // sheet's rows.
  EXPECT_EQ(ResourceManager::GetFiles("Data/Names"), (std::vector<std::string>{"Ann", "Bo", ""}));
  {
    test::LogCapture log;
    // A sheet without the "excel" entry counts as empty and is logged as an error; it doesn't
    // throw, unlike the missing animation file below.
    EXPECT_TRUE(ResourceManager::LoadSheet("Data_Empty").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  EXPECT_EQ(ResourceManager::LoadAnim("pop").at("frames"), 24);
  EXPECT_THROW(ResourceManager::LoadAnim("missing"), ResourceNotFoundError);
}

TEST(ResourceManagerNames, RemoveFileExtensionCutsOnlyPngAndJpg) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Case is ignored, and only an ending of exactly .png or .jpg is cut: "photo.jpeg" stays whole,
  // and so does "a.png.txt", where .png is not last.
  for (const Case& c : {Case{"Icon.PNG", "Icon"}, Case{"photo.jpg", "photo"}, Case{"Mixed.JpG", "Mixed"},
                        Case{"a.b", "a.b"}, Case{"photo.jpeg", "photo.jpeg"}, Case{"plain", "plain"},
                        Case{"a.png.txt", "a.png.txt"}})
    EXPECT_EQ(ResourceManager::RemoveFileExtension(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace bubble
