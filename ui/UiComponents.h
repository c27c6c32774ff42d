#pragma once
// The interface folder's one registration entry: makes the interface components known to object
// templates by name: the layer bases, the widgets, the shell dialogs (ShellDialogs) and any layer
// or dialog class through RegisterLayerClass. The engine's own interface pieces (RectTransform,
// Image, Text, Button, ScrollRect...) come registered with the engine (engine/EngineComponents).
//
// Template fields of the layer bases ("m_EnterAnimation": "Layers/Animation/dialog_enter",
// "m_DestroyOnClose": true, ...) are read for every class registered as a layer. Call
// RegisterUiComponents once before loading templates; calling it again changes nothing.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "ui/TemplateFieldReader.h"

namespace engine {
class Sprite;
}

namespace bubble {

class LayerMain;
class Dialog;

class UiComponents {
 public:
  static void RegisterUiComponents();

  /// Reads the template fields of the layer base (and of the dialog base for dialogs).
  static void ReadLayerFields(LayerMain& layer, const nlohmann::json& fields);
  /// A sprite path value; null for an empty path or a value that is no text.
  static std::shared_ptr<engine::Sprite> ReadSprite(const nlohmann::json& value);

  /// Registers a layer or dialog class under its name, with the base fields read.
  template <class T>
  static void RegisterLayerClass(std::string name) {
    engine::ComponentRegistry::Shared().Register<T>(
        std::move(name), [](T& layer, const nlohmann::json& fields, const engine::TemplateContext&) {
          ReadLayerFields(layer, fields);
        });
  }
  /// Registers a layer or dialog class under its name: the base fields, then its own through
  /// `read(T&, const TemplateFieldReader&)`.
  template <class T, class Read>
  static void RegisterLayer(engine::ComponentRegistry& registry, std::string name, Read read) {
    registry.Register<T>(
        std::move(name), [read](T& layer, const nlohmann::json& fields, const engine::TemplateContext& context) {
          ReadLayerFields(layer, fields);
          read(layer, TemplateFieldReader(fields, context));
        });
  }
  /// Registers any other component class under its name, its fields read through `read`.
  template <class T, class Read>
  static void RegisterWidget(engine::ComponentRegistry& registry, std::string name, Read read) {
    registry.Register<T>(
        std::move(name), [read](T& component, const nlohmann::json& fields, const engine::TemplateContext& context) {
          read(component, TemplateFieldReader(fields, context));
        });
  }
};

}  // namespace bubble
