#pragma once
// Maps component type names to a factory and a field reader, so that object templates can name
// the components they carry. The engine's own components are registered when Shared() is first
// used (EngineComponents); game components register once at start-up, one registration file per
// folder:
//
//   ComponentRegistry::Shared().Register<LayerMain>("LayerMain",
//       [](LayerMain& c, const nlohmann::json& fields, const TemplateContext& ctx) { ... });

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Component.h"

namespace engine {

class GameObject;

/// What a field reader may look up while a template is made: other objects of the same
/// template by path from its root ("" is the root itself).
class TemplateContext {
 public:
  explicit TemplateContext(GameObject* root) : root_(root) {}
  GameObject* root() const { return root_; }
  /// An object of the template by path from its root; null (and an error) when missing.
  GameObject* Find(std::string_view path) const;

 private:
  GameObject* root_;
};

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Reader = std::function<void(Component&, const nlohmann::json&, const TemplateContext&)>;

  /// The registry templates use, holding the engine's components from its first use.
  static ComponentRegistry& Shared();

  /// Registers T under a name, with an optional reader of its template fields; a name already
  /// registered is replaced.
  template <class T>
  void Register(std::string name,
                std::function<void(T&, const nlohmann::json&, const TemplateContext&)> reader = {}) {
    Reader erased;
    if (reader)
      erased = [reader](Component& c, const nlohmann::json& f, const TemplateContext& ctx) {
        reader(static_cast<T&>(c), f, ctx);
      };
    Add(std::move(name), [] { return std::make_unique<T>(); }, std::move(erased));
  }
  void Add(std::string name, Factory factory, Reader reader);
  bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

  /// A new component of the named type; null when the name is unknown.
  std::unique_ptr<Component> Make(std::string_view name) const;
  /// Applies template fields; a reader that throws is logged and leaves the defaults.
  void ReadFields(std::string_view name, Component& c, const nlohmann::json& fields,
                  const TemplateContext& ctx) const;

 private:
  struct Entry {
    Factory factory;
    Reader reader;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
