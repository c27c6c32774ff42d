#pragma once
// A text resource of the packaged content: its resource path and its text. Key-frame animations
// are kept in this form where a scene names one directly (a layer's enter animation) and where a
// file links the next animation ("next_anim").
//
// Loaded resources are cached by path for the life of the process (until the assets folder
// changes) and shared; a resource made from a text in code is the caller's.

#include <memory>
#include <string>
#include <string_view>

namespace bubble {

class TextResource {
 public:
  TextResource(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}

  /// The cached text resource at a resource path ("Layers/Animation/button_click"). Throws
  /// engine::ResourceError naming the path when it is missing.
  static std::shared_ptr<const TextResource> Load(std::string_view path);

  /// The resource path it was loaded from (what error messages name).
  const std::string& path() const { return path_; }
  const std::string& text() const { return text_; }

 private:
  std::string path_;
  std::string text_;
};

}  // namespace bubble
