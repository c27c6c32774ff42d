#pragma once
// Tests of the real window: a child process on a virtual X display of the test's own (Xvfb), or
// on the display there is, and the screenshots it leaves, read back as pixels.
//
// The window work runs in a child, so that display libraries (and what they keep until exit)
// never enter the test binary itself; the child reports through files and its exit code.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

namespace engine::testing {

inline std::optional<std::filesystem::path> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

/// A virtual X display of our own, stopped with this object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    auto xvfb = FindProgram("Xvfb");
    if (!xvfb) return;
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      std::freopen("/dev/null", "w", stderr);
      std::freopen("/dev/null", "w", stdout);
      ::execl(xvfb->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
      ::close(fds[0]);
      return;
    }
    // Xvfb writes the display number it chose once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

/// The exit code of a child whose window could not open.
constexpr int kWindowSkipped = 77;

/// How a child run in a window ended.
struct WindowRun {
  bool skipped = false;
  std::string reason;  // why it was skipped
  int exitCode = -1;   // the child's exit code; -1 when it did not exit
};

/// Runs `child` (which must end with _exit: kWindowSkipped when its window cannot open) in a
/// child process on a virtual display, or on $DISPLAY without Xvfb; skipped without either.
inline WindowRun RunInWindow(const std::function<void()>& child) {
  WindowRun run;
  std::optional<VirtualDisplay> xvfb;
  if (FindProgram("Xvfb")) {
    xvfb.emplace();
    if (xvfb->display().empty()) return {true, "Xvfb did not start"};
  } else if (!std::getenv("DISPLAY")) {
    return {true, "no Xvfb and no display"};
  }
  pid_t pid = ::fork();
  if (pid < 0) return run;
  if (pid == 0) {
    if (xvfb) ::setenv("DISPLAY", xvfb->display().c_str(), 1);
    child();
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return run;
  run.exitCode = WEXITSTATUS(status);
  if (run.exitCode == kWindowSkipped) return {true, "the window could not open", run.exitCode};
  return run;
}

/// A folder of the test's own (named by `prefix` and the process id) for a child's reports and
/// screenshots; removed with this object.
struct ScratchDir {
  explicit ScratchDir(const std::string& prefix)
      : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::filesystem::path path;
};

/// A PNG screenshot read back as RGBA pixels (null surface when it cannot be read).
struct Screenshot {
  explicit Screenshot(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (raw) surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    if (raw) SDL_FreeSurface(raw);
  }
  ~Screenshot() {
    if (surface) SDL_FreeSurface(surface);
  }
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;
  /// The red, green and blue of a pixel (top-left origin).
  std::array<int, 3> At(float x, float y) const {
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    auto* p = static_cast<Uint8*>(surface->pixels) + iy * surface->pitch + ix * 4;
    return {p[0], p[1], p[2]};
  }
  SDL_Surface* surface = nullptr;
};

/// With BUBBLE_SHOT_DIR set, copies the screenshots of `dir` there.
inline void KeepScreenshots(const std::filesystem::path& dir) {
  const char* copyTo = std::getenv("BUBBLE_SHOT_DIR");
  if (!copyTo || !*copyTo) return;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".png")
      std::filesystem::copy_file(entry.path(), std::filesystem::path(copyTo) / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

}  // namespace engine::testing
