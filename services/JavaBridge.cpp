/*
 * Records calls meant for Java classes, logs them and finds their answers. CallStatic is the
 * centre: under the lock it writes the log line, picks a set answer or else the class's native
 * side, and stores the call; it then runs the side with the lock released. The setters change the
 * same shared BridgeState under that lock, so they affect later calls only. The log file is opened
 * lazily, by the first call after SetCallLog.
 */
#include "services/JavaBridge.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/AppFolders.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace bubble {
namespace {

constexpr const char* kCallLogName = "NativeCalls.jsonl";
// A log grown past this is set aside (one older file is kept) when the log is opened.
constexpr std::uintmax_t kCallLogMaxBytes = 4u << 20;

// Answers are keyed by class and method together, native sides by class alone. logFailed stops
// further attempts to open a path that failed, until SetCallLog clears it.
struct BridgeState {
  std::mutex lock;
  std::vector<JavaBridge::Call> calls;
  std::map<std::pair<std::string, std::string>, std::string> answers;
  std::map<std::string, JavaBridge::NativeSide> sides;
  std::filesystem::path logPath;
  std::ofstream log;
  bool logFailed = false;
};

BridgeState& State() {
  static BridgeState state;
  return state;
}

std::string UtcStamp() {
  const engine::CalendarTime t = engine::Clock::ToCalendar(engine::Clock::Shared().DeviceUtcSeconds());
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return out;
}

// Gives the log real JSON types, so an integer 5 is written as 5 and not "5". The secret check
// comes first so that no kind can let the real text through.
nlohmann::ordered_json LoggedValue(const JavaBridge::Value& v) {
  if (v.secret) return v.shown;
  switch (v.kind) {
    case JavaBridge::Value::Kind::Int: return std::stoll(v.text);
    case JavaBridge::Value::Kind::Bool: return v.text == "true";
    case JavaBridge::Value::Kind::IntArray: return v.ints;
    case JavaBridge::Value::Kind::Activity:
    case JavaBridge::Value::Kind::String: break;
  }
  return v.text;
}

// Opens the log on first use after SetCallLog; false when there is none to write.
bool OpenLog(BridgeState& s) {
  if (s.log.is_open()) return true;
  if (s.logPath.empty() || s.logFailed) return false;
  std::error_code ec;
  if (s.logPath.has_parent_path()) std::filesystem::create_directories(s.logPath.parent_path(), ec);
  // On failure file_size returns the largest unsigned value and sets ec, so without the ec test a
  // file that does not exist yet would count as oversized. The limit is 4194304 bytes.
  if (std::filesystem::file_size(s.logPath, ec) > kCallLogMaxBytes && !ec) {
    std::filesystem::path older = s.logPath;
    older += ".1";
    // Replaces an earlier ".1" file. If the rename fails, the error is ignored and lines go on
    // being appended to the large file.
    std::filesystem::rename(s.logPath, older, ec);
  }
  s.log.open(s.logPath, std::ios::app);
  if (!s.log) {
    s.logFailed = true;
    engine::Log::Error("The native call log ", s.logPath.string(), " cannot be opened; calls are not logged");
    return false;
  }
  return true;
}

void WriteLog(BridgeState& s, const std::string& className, const std::string& method,
              const std::vector<JavaBridge::Value>& args) {
  if (!OpenLog(s)) return;
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = UtcStamp();
  line["class"] = className;
  line["method"] = method;
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const JavaBridge::Value& v : args) values.push_back(LoggedValue(v));
  line["args"] = std::move(values);
  // The indent of -1 keeps the object on one line, and invalid UTF-8 is replaced, where the
  // default handler would throw out of the call.
  s.log << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushed per call, so the line has left the stream's buffer before a native side runs.
  s.log.flush();
}

}  // namespace

JavaBridge::Value::Value(std::vector<int> values) : kind(Kind::IntArray), ints(std::move(values)) {
  text = "[";
  for (std::size_t i = 0; i < ints.size(); ++i) text += (i ? "," : "") + std::to_string(ints[i]);
  text += "]";
}

// Only the log uses the shown form; text keeps the real value, which the native side receives in
// its call.
JavaBridge::Value JavaBridge::Value::Secret(std::string value, std::string shown) {
  Value v(std::move(value));
  v.secret = true;
  v.shown = std::move(shown);
  return v;
}

JavaBridge::Value JavaBridge::Value::CurrentActivity() {
  Value v("currentActivity");
  v.kind = Kind::Activity;
  return v;
}

std::string JavaBridge::CallStatic(std::string className, std::string method, std::vector<Value> args) {
  BridgeState& s = State();
  std::optional<std::string> answer;
  NativeSide side;
  // A local copy, so the native side can still read the call after the lock is released, even if
  // the record is trimmed or cleared meanwhile.
  Call call{std::move(className), std::move(method), {}, {}};
  {
    std::lock_guard guard(s.lock);
    // Must come before the loop below, which moves the texts out of args.
    WriteLog(s, call.className, call.method, args);
    // A set answer leaves side empty, so the native side is not run at all. The side is copied, so
    // removing it from the map during the call does no harm.
    if (auto it = s.answers.find({call.className, call.method}); it != s.answers.end()) answer = it->second;
    else if (auto found = s.sides.find(call.className); found != s.sides.end()) side = found->second;
    for (Value& v : args) {
      call.kinds.push_back(v.kind);
      call.args.push_back(std::move(v.text));
    }
    // With 8192 calls stored, the oldest 4096 go and the new one makes 4097. Dropping half at once
    // avoids shifting the whole vector on every call past the limit.
    if (s.calls.size() >= kMaxRecordedCalls) s.calls.erase(s.calls.begin(), s.calls.begin() + kMaxRecordedCalls / 2);
    s.calls.push_back(call);
  }
  // Outside the lock: a native side may call back into the bridge.
  if (side) answer = side(call);
  // Neither a set answer nor a side, or a side returning nullopt, ends as an empty text.
  return answer.value_or(std::string());
}

const std::vector<JavaBridge::Call>& JavaBridge::Calls() { return State().calls; }

std::vector<std::string> JavaBridge::MethodsOf(const std::string& className) {
  BridgeState& s = State();
  std::lock_guard guard(s.lock);
  std::vector<std::string> out;
  for (const Call& c : s.calls)
    if (c.className == className) out.push_back(c.method);
  return out;
}

void JavaBridge::SetAnswer(const std::string& className, const std::string& method, std::string answer) {
  BridgeState& s = State();
  std::lock_guard guard(s.lock);
  s.answers[{className, method}] = std::move(answer);
}

void JavaBridge::Clear() {
  BridgeState& s = State();
  std::lock_guard guard(s.lock);
  s.calls.clear();
  s.answers.clear();
}

void JavaBridge::SetNativeSide(const std::string& className, NativeSide side) {
  BridgeState& s = State();
  std::lock_guard guard(s.lock);
  if (side) s.sides[className] = std::move(side);
  else s.sides.erase(className);
}

// Only notes the path; the next call opens the file. Clearing logFailed lets a path that failed
// before be tried again.
void JavaBridge::SetCallLog(const std::filesystem::path& file) {
  BridgeState& s = State();
  std::lock_guard guard(s.lock);
  if (s.log.is_open()) s.log.close();
  s.logPath = file;
  s.logFailed = false;
}

std::filesystem::path JavaBridge::DefaultCallLogPath() {
  const std::filesystem::path data = engine::AppFolders::PersistentDataPath();
  // An empty folder must stay an empty path, which turns logging off; joining the name to it would
  // give a file in the working directory.
  return data.empty() ? std::filesystem::path() : data / kCallLogName;
}

}  // namespace bubble
