#pragma once
// One decoration slot of a world-map section: when its section is placed it shows the
// decoration that the manifest names for that section and slot, or none.
//
// A component on a slot object of the section template. Children whose names begin with
// "garnitures" belong to the template and stay; every other child is a decoration made here and
// goes when the slot is set again. Main thread only.

#include "engine/Component.h"

namespace bubble {

class MapPartGarnituresManifest;

class MapPartGarniture : public engine::Component {
 public:
  static constexpr const char* MAP_PART_GARNITURES_MANIFEST_DIR = "Configs/map/";
  static constexpr const char* kManifestName = "garniture_manifest";
  /// Children with this name prefix are the template's own.
  static constexpr const char* kKeptPrefix = "garnitures";

  /// Set in the template: the slot's number inside its section.
  int m_GarnitureId = 0;

  int m_ParentPartId() const { return mParentPartId; }
  /// Stores the section id and shows that section's decoration for this slot.
  void SetParentPartId(int id);
  /// Replaces the slot's decoration by the manifest's entry for it.
  void SetGarnitureObject();
  /// The manifest, read on every call; the default one when the resource is missing.
  static MapPartGarnituresManifest GetManifest();

 private:
  int mParentPartId = -1;
};

}  // namespace bubble
