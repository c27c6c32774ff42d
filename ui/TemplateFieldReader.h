#pragma once
// Reads a component's template fields into its members by key, for the registrations of the
// feature folders: a reference to an object or one of its components, a list or a fixed array
// of them, and a list of texts. Made for one template object by UiComponents::RegisterLayer and
// RegisterWidget; it holds the fields and the context only for that call.
//
//   UiComponents::RegisterLayer<ChallengeTipDialog>(registry, "ChallengeTipDialog",
//       [](ChallengeTipDialog& d, const TemplateFieldReader& read) {
//         read(d.title, "title");
//         read(d.goText, "goText");
//       });

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/TemplateFields.h"

namespace bubble {

class TemplateFieldReader {
 public:
  TemplateFieldReader(const nlohmann::json& fields, const engine::TemplateContext& context)
      : fields_(fields), context_(context) {}

  /// The object or component at the path under `key`; null when the key or its object is missing.
  template <class T>
  void operator()(engine::Handle<T>& out, const char* key) const {
    out = engine::TemplateFields::ReadRef<T>(fields_, key, context_);
  }
  /// One reference for each path of the array under `key`.
  template <class T>
  void operator()(std::vector<engine::Handle<T>>& out, const char* key) const {
    out = engine::TemplateFields::ReadRefs<T>(fields_, key, context_);
  }
  /// The first N paths of the array under `key`; the rest of `out` is left as it is.
  template <class T, std::size_t N>
  void operator()(std::array<engine::Handle<T>, N>& out, const char* key) const {
    const std::vector<engine::Handle<T>> refs = engine::TemplateFields::ReadRefs<T>(fields_, key, context_);
    for (std::size_t i = 0; i < N && i < refs.size(); ++i) out[i] = refs[i];
  }
  /// The texts of the array under `key` (empty when absent; an entry that is no text throws, which
  /// the registry logs as bad fields of the component).
  void operator()(std::vector<std::string>& out, const char* key) const;

  /// Whether the template names the field at all.
  bool Has(const char* key) const { return fields_.contains(key); }
  const nlohmann::json& fields() const { return fields_; }
  const engine::TemplateContext& context() const { return context_; }

 private:
  const nlohmann::json& fields_;
  const engine::TemplateContext& context_;
};

}  // namespace bubble
