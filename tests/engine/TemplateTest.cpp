/*
 * Builds trees of game objects from JSON templates and checks what comes out. A test writes
 * template files into a temporary folder that serves as the resource root, instantiates one by its
 * path without the extension, or hands over a JSON tree directly, and then inspects names, fields,
 * activity and components. The resource root, the component registry and the log sink are shared
 * by the whole process, so a test that changes the root or the sink has to put it back before the
 * next one runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateLoader.h"

namespace engine {
namespace {

// Keeps a copy of its text from the moment Awake ran, which lets a test tell whether the fields
// had been read by then.
struct Label : Component {
  std::string text;
  Handle<GameObject> target;
  std::string seenInAwake;
  void Awake() override { seenInAwake = text; }
};

// The leading :: is needed for GoogleTest's base class, because inside this namespace plain
// testing means engine::testing, where WorldFixture lives.
class Templates : public ::testing::Test, public testing::WorldFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    // Tests within one process reuse the same path, which works because TearDown removes it.
    dir = std::filesystem::temp_directory_path() / ("bubble_templates_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Layers/Prefab/Dialogs");
    // Must be read before SetRoot replaces it, since TearDown restores this value.
    saved = Resources::Shared().root();
    Resources::Shared().SetRoot(dir);
    ComponentRegistry::Shared().Register<Label>("Label", [](Label& l, const nlohmann::json& f, const TemplateContext& ctx) {
      l.text = f.value("text", "");
      // The path is resolved while the fields are being read, so the object it names has to exist
      // by then. Without a target in the template the handle keeps its default.
      if (f.contains("target")) l.target = ctx.Find(f["target"].get<std::string>());
    });
  }
  void TearDown() override {
    Resources::Shared().SetRoot(saved);
    std::filesystem::remove_all(dir);
  }
  // The path is relative to the temporary folder, and its directories must already exist; SetUp
  // makes only Layers/Prefab/Dialogs. The stream is a temporary that closes at the end of the
  // statement, so the text is on disk before a template is loaded.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(dir / path) << text;
  }
  std::filesystem::path dir, saved;
};

TEST_F(Templates, InstantiateBuildsTheTreeReadsFieldsBeforeAwakeAndAddsCloneSuffix) {
  // The label sits on the root but points at a grandchild, so this works only if the whole tree is
  // built before any fields are read.
  Write("Layers/Prefab/Dialogs/ExitDialog.json", R"({
    "name": "ExitDialog", "layer": 5, "tag": "Dialog",
    "components": [{"type": "Label", "fields": {"text": "bye", "target": "Body/Ok"}}],
    "children": [{"name": "Body", "position": [1, 2], "children": [{"name": "Ok", "active": false}]}]
  })");
  GameObject* parent = world.CreateObject("Canvas");
  GameObject* made = TemplateLoader::Instantiate(world, "Layers/Prefab/Dialogs/ExitDialog", parent);
  EXPECT_EQ(made->name(), "ExitDialog(Clone)");
  EXPECT_EQ(made->parent(), parent);
  EXPECT_EQ(made->layer(), 5);
  EXPECT_TRUE(made->CompareTag("Dialog"));
  auto* label = made->GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->seenInAwake, "bye");
  // Ok is inactive, so this also shows that Find reaches inactive objects.
  EXPECT_EQ(label->target.get(), made->Find("Body/Ok"));
  EXPECT_FALSE(made->Find("Body/Ok")->activeSelf());
  EXPECT_EQ(made->Find("Body")->localPosition(), Vec2(1, 2));
}

TEST_F(Templates, UnderAnInactiveParentAwakeWaitsForActivation) {
  GameObject* parent = world.CreateObject("Hidden");
  parent->SetActive(false);
  // The extra pair of braces around the component makes an array with one object in it, as the
  // JSON form of a template has.
  nlohmann::json tree = {{"name", "X"}, {"components", {{{"type", "Label"}, {"fields", {{"text", "t"}}}}}}};
  GameObject* made = TemplateLoader::InstantiateTree(world, tree, parent);
  auto* label = made->GetComponent<Label>();
  // Awake would have copied the text, so an untouched copy shows that it has not run yet.
  EXPECT_EQ(label->seenInAwake, "");
  parent->SetActive(true);
  EXPECT_EQ(label->seenInAwake, "t");
}

TEST_F(Templates, MissingOrBrokenContentRaisesClearErrors) {
  EXPECT_FALSE(TemplateLoader::Exists("Bubbles/NopeObstacle"));
  try {
    TemplateLoader::Instantiate(world, "Bubbles/NopeObstacle", nullptr);
    // Reached only when nothing was thrown. An exception of another type is not caught here and
    // fails the test as well.
    FAIL();
  } catch (const ResourceError& e) {
    // The message has to name the path, so that whoever reads it can tell which content is
    // missing.
    EXPECT_NE(std::string(e.what()).find("Bubbles/NopeObstacle"), std::string::npos);
  }
  Write("Broken.json", "{ not json");
  EXPECT_THROW(TemplateLoader::Instantiate(world, "Broken", nullptr), ResourceError);
  // The text is well-formed JSON, but 1e400 is beyond the largest double, about 1.8e308. The JSON
  // library reports that as out_of_range and not as parse_error, so the loader has to turn both
  // kinds into a ResourceError.
  Write("Huge.json", R"({"name": "X", "scale": 1e400})");
  EXPECT_THROW(TemplateLoader::Instantiate(world, "Huge", nullptr), ResourceError);
  EXPECT_FALSE(Resources::Shared().Resolve("../etc/passwd", {""}).has_value());

  Log::SetSink([](LogLevel, std::string_view) {});
  nlohmann::json unknown = {{"name", "Y"}, {"components", {{{"type", "NoSuchType"}}}}};
  // A component of an unknown type does not stop the build: the object is still made, only without
  // that component.
  GameObject* made = TemplateLoader::InstantiateTree(world, unknown, nullptr);
  Log::SetSink({});
  EXPECT_TRUE(made->components().empty());
}

TEST_F(Templates, ANodeMayStandForAnotherTemplateWithItsMembersLaidOver) {
  Write("Node.json", R"({
    "name": "Node", "position": [1, 1],
    "components": [{"type": "Label", "fields": {"text": "base", "target": "Icon"}}],
    "children": [{"name": "Icon"}]
  })");
  // Level_0 replaces the name, the position and the label's text and brings a child of its own.
  // Level_1 changes only its name and activity, so its position [1, 1] and the text "base" must
  // come from Node.json.
  Write("Section.json", R"({
    "name": "Section",
    "children": [
      {"template": "Node", "name": "Level_0", "position": [5, 7],
       "components": [{"type": "Label", "fields": {"text": "first"}}], "children": [{"name": "Extra"}]},
      {"template": "Node", "name": "Level_1", "active": false}
    ]
  })");
  GameObject* section = TemplateLoader::Instantiate(world, "Section", nullptr);
  GameObject* first = section->Find("Level_0");
  GameObject* second = section->Find("Level_1");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->localPosition(), Vec2(5, 7));
  EXPECT_EQ(second->localPosition(), Vec2(1, 1));
  EXPECT_FALSE(second->activeSelf());
  ASSERT_EQ(first->components().size(), 1u) << "the merged component is not added twice";
  // Components are matched by type and their fields merged one by one: the entry gives only the
  // text, so the target still comes from Node.json.
  EXPECT_EQ(first->GetComponent<Label>()->text, "first");
  EXPECT_EQ(second->GetComponent<Label>()->text, "base");
  EXPECT_EQ(first->GetComponent<Label>()->target.get(), first->Find("Icon")) << "paths start at the nested root";
  EXPECT_EQ(second->GetComponent<Label>()->target.get(), second->Find("Icon"));
  EXPECT_NE(first->Find("Extra"), nullptr);

  // The template contains itself, so building it would not end without a limit on the depth.
  Write("Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
  try {
    TemplateLoader::Instantiate(world, "Loop", nullptr);
    FAIL();
  } catch (const ResourceError& e) {
    // Looking for this phrase tells the depth limit apart from other causes of a ResourceError,
    // such as a file that is not found.
    EXPECT_NE(std::string(e.what()).find("nest deeper"), std::string::npos) << e.what();
  }
  // Unlike an unknown component type, a nested template that cannot be found fails the whole
  // instantiation.
  Write("Dangling.json", R"({"name": "D", "children": [{"template": "Nowhere"}]})");
  EXPECT_THROW(TemplateLoader::Instantiate(world, "Dangling", nullptr), ResourceError);
}

TEST_F(Templates, TextCacheAndUncachedReads) {
  Write("note.txt", "one");
  EXPECT_EQ(Resources::Shared().LoadText("note"), "one");
  Write("note.txt", "two");
  // Rewriting the file does not refresh the cached text; only the uncached read goes back to disk.
  EXPECT_EQ(Resources::Shared().LoadText("note"), "one");
  EXPECT_EQ(Resources::Shared().LoadTextUncached("note"), "two");
}

}  // namespace
// The engine's components come with their readers from the registry's first use, and read a
// colour alike in every template, whatever game code registers first.
TEST_F(Templates, EngineComponentsReadEveryColourForm) {
  struct Case {
    // Raw JSON pasted into the template, so the string forms carry their own quotes and the arrays
    // do not.
    const char* color;
    Color expected;
  };
  // With eight digits the alpha byte comes first: 0x99 is 153, and 153 / 255 = 0.6.
  const Case cases[] = {
      {R"("#99000000")", {0.f, 0.f, 0.f, 0.6f}},       // a dialog's translucent mask
      {R"("FF8000")", {1.f, 128 / 255.f, 0.f, 1.f}},   // opaque without the alpha byte
      {"[0.5, 0.25, 1]", {0.5f, 0.25f, 1.f, 1.f}},     // an array without alpha
      {"[0, 0, 0, 0.3]", {0.f, 0.f, 0.f, 0.3f}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "Tinted" + std::to_string(n++);  // templates are cached by path
    Write("Layers/Prefab/Dialogs/" + name + ".json", R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform"}, {"type": "Image", "fields": {"color": )" + c.color + R"(}},
        {"type": "SpriteRenderer", "fields": {"color": )" + c.color + "}}]}");
    GameObject* made = TemplateLoader::Instantiate(world, "Layers/Prefab/Dialogs/" + name, nullptr);
    for (Color got : {made->GetComponent<Image>()->color(), made->GetComponent<SpriteRenderer>()->color()}) {
      // The tolerance is smaller than one step of a colour byte, 1 / 255 or about 0.004, so a
      // channel that is off by one step fails.
      EXPECT_NEAR(got.r, c.expected.r, 1e-3f) << c.color;
      EXPECT_NEAR(got.g, c.expected.g, 1e-3f) << c.color;
      EXPECT_NEAR(got.b, c.expected.b, 1e-3f) << c.color;
      EXPECT_NEAR(got.a, c.expected.a, 1e-3f) << c.color;
    }
    world.Destroy(made);
  }
}

TEST_F(Templates, AMalformedColourIsLoggedAndLeavesTheDefault) {
  std::vector<std::string> errors;
  // The sink refers to the local list, so it has to be replaced before this function returns. The
  // text is copied because a string_view does not own its characters.
  Log::SetSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  Write("Layers/Prefab/Dialogs/Bad.json",
        R"({"name": "Bad", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"color": "#zz"}}]})");
  GameObject* made = TemplateLoader::Instantiate(world, "Layers/Prefab/Dialogs/Bad", nullptr);
  Log::SetSink({});
  // The bad field costs only the colour: the image is still added and stays opaque.
  EXPECT_EQ(made->GetComponent<Image>()->color().a, 1.f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Bad fields for component Image"), std::string::npos) << errors[0];
}

}  // namespace engine
