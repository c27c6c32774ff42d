#include "engine/Device.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Browsers take long addresses, but nothing the game opens comes near this.
constexpr std::size_t kMaxAddressLength = 4096;
constexpr const char* kOpenableSchemes[] = {"http", "https", "mailto", "market"};

std::unique_ptr<Device>& SharedSlot() {
  static std::unique_ptr<Device> device;
  return device;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string SystemModel() {
  utsname names{};
  if (uname(&names) != 0) return "unknown";
  return std::string(names.sysname) + " " + names.machine;
}

// Runs in the detached process between fork and exec: only async-signal-safe calls, because the
// game may have other threads (audio) whose locks were copied mid-use.
[[noreturn]] void ExecDetached(const char* program, char* const argv[], int statusPipe) {
  setsid();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // The browser must not inherit the game's files (the settings database among them).
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  execvp(program, argv);
  int error = errno;
  [[maybe_unused]] ssize_t written = write(statusPipe, &error, sizeof error);
  _exit(127);
}

}  // namespace

Device& Device::Shared() {
  auto& slot = SharedSlot();
  if (!slot) slot = std::make_unique<Device>();
  return *slot;
}

void Device::Install(std::unique_ptr<Device> device) { SharedSlot() = std::move(device); }

Device::Device() : language_(LanguageFromEnvironment()), model_(SystemModel()) {}

std::string Device::LanguageFromLocale(std::string_view locale) {
  std::size_t end = locale.find_first_of("_.@-");
  std::string_view code = locale.substr(0, end);
  if (code.size() < 2 || code.size() > 3 || !std::all_of(code.begin(), code.end(), IsAsciiLetter)) return {};
  std::string result(code);
  std::transform(result.begin(), result.end(), result.begin(), Lower);
  return result;
}

std::string Device::LanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] == '\0') continue;
    std::string code = LanguageFromLocale(value);
    return code.empty() ? kDefaultLanguage : code;
  }
  return kDefaultLanguage;
}

std::int32_t Device::UtcOffsetSeconds() const { return Clock::Shared().UtcOffsetSeconds(); }

void Device::SetScreenSize(int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) {
    Log::Warning("Device: ignoring screen size ", widthPixels, "x", heightPixels);
    return;
  }
  screenWidth_ = widthPixels;
  screenHeight_ = heightPixels;
}

bool Device::IsOpenableAddress(std::string_view address) {
  if (address.size() > kMaxAddressLength) return false;
  for (char c : address) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon + 1 == address.size()) return false;
  std::string scheme(address.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), Lower);
  return std::any_of(std::begin(kOpenableSchemes), std::end(kOpenableSchemes),
                     [&](const char* known) { return scheme == known; });
}

bool Device::OpenUrl(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    Log::Error("Device: not opening \"", address.substr(0, 200), "\": not a web address");
    return false;
  }
  if (opener_) return opener_(address);
  return LaunchProgram(kSystemOpener, address);
}

bool Device::LaunchProgram(const std::string& program, const std::string& argument) {
  // The detached process reports a failed exec through this pipe; a successful exec closes it.
  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0) {
    Log::Error("Device: cannot start ", program, ": ", std::strerror(errno));
    return false;
  }
  char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  pid_t child = fork();
  int forkError = child < 0 ? errno : 0;
  if (child == 0) {
    // A middle process that exits at once, so the program is nobody's child to wait for and the
    // game never collects a zombie or blocks on the browser.
    pid_t detached = fork();
    if (detached == 0) ExecDetached(program.c_str(), argv, status[1]);
    _exit(detached < 0 ? 1 : 0);
  }
  close(status[1]);
  bool started = child > 0;
  if (started) {
    int waitStatus = 0;
    pid_t waited;
    do waited = waitpid(child, &waitStatus, 0);
    while (waited < 0 && errno == EINTR);
    // Without SIGCHLD handling the wait may find nothing to collect; the pipe still tells.
    if (waited == child && !(WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0)) {
      started = false;
      forkError = EAGAIN;
    }
  }
  int execError = 0;
  ssize_t got = 0;
  if (started) {
    do got = read(status[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
  }
  close(status[0]);
  if (!started) {
    Log::Error("Device: cannot start ", program, ": ", std::strerror(forkError));
    return false;
  }
  if (got == sizeof execError) {
    Log::Error("Device: cannot start ", program, ": ", std::strerror(execError));
    return false;
  }
  return true;
}

}  // namespace engine
