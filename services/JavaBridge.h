#pragma once
// Stands in for the bridge to the native Android classes: every call names a Java class, a
// static method and its arguments, each argument with the Java type it travels as (text, boxed
// integer, boxed boolean, integer array or the current activity). Nothing native runs on this
// platform. Calls are recorded in order, so tests check what the game asked of the native side,
// and answers set per class and method play what the native side would return.
//
// The call log: once SetCallLog names a file, every call is also appended to it as one JSON line
// ({"time":…,"class":…,"method":…,"args":[…]}), so a person can read what would be sent. Secret
// arguments (keys, tokens) are written there in their shown form only; nothing leaves the machine.
//
// Native sides: a stand-in of one native class (services/sdk/NativeSdkStandIn) can answer its
// calls itself, as the Java class would; an answer set with SetAnswer still takes precedence.
//
// Thread safety: calls may come from any thread (advert callbacks); one lock guards the record,
// the answers and the log. A native side runs outside the lock, on the calling thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bubble {

class JavaBridge {
 public:
  /// One argument as the Java method receives it.
  struct Value {
    enum class Kind { String, Int, Bool, IntArray, Activity };

    Kind kind = Kind::String;
    /// The value as text: decimal for an integer, "true"/"false", "[1,2]" for an array.
    std::string text;
    std::vector<int> ints;
    /// A key or token: the call log writes `shown` in its place.
    bool secret = false;
    std::string shown;

    Value(std::string s) : text(std::move(s)) {}
    Value(const char* s) : text(s) {}
    Value(int i) : kind(Kind::Int), text(std::to_string(i)) {}
    Value(bool b) : kind(Kind::Bool), text(b ? "true" : "false") {}
    explicit Value(std::vector<int> values);

    /// A text that must not be written anywhere: the log shows `shown` instead.
    static Value Secret(std::string value, std::string shown = "[withheld]");
    /// The app's current activity, which some methods take first.
    static Value CurrentActivity();
  };

  struct Call {
    std::string className;
    std::string method;
    /// Each argument's text, in order.
    std::vector<std::string> args;
    /// Each argument's Java type, in order.
    std::vector<Value::Kind> kinds;
  };

  /// What a stand-in of a native class answers to one call; nullopt: no answer (an empty text).
  using NativeSide = std::function<std::optional<std::string>(const Call& call)>;

  /// The most calls kept in memory; beyond it the older half is dropped.
  static constexpr std::size_t kMaxRecordedCalls = 8192;

  /// Calls the static method; returns the answer set for the class and method, else an empty text.
  static std::string CallStatic(std::string className, std::string method, std::vector<Value> args = {});
  /// Sets what later calls of a class's method answer (tests).
  static void SetAnswer(const std::string& className, const std::string& method, std::string answer);
  /// The calls recorded so far, oldest first; read on the main thread while nothing else calls
  /// (tests).
  static const std::vector<Call>& Calls();
  /// The methods called on a class, in order (tests).
  static std::vector<std::string> MethodsOf(const std::string& className);
  /// Forgets the recorded calls and the answers (the native sides stay).
  static void Clear();
  /// Lets `side` answer the calls of a class from now on; an empty function removes it. The
  /// owner of the side removes it before it goes away.
  static void SetNativeSide(const std::string& className, NativeSide side);

  /// Appends every later call to this file (its folder is made when missing); an empty path stops
  /// the log. A file that cannot be opened is reported once and the calls go on unlogged.
  static void SetCallLog(const std::filesystem::path& file);
  /// The usual log file: "NativeCalls.jsonl" in the persistent data folder (empty when there is none).
  static std::filesystem::path DefaultCallLogPath();
};

}  // namespace bubble
