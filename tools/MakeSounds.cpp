// Generates the placeholder sounds of the sound table as 16-bit WAV files in an asset tree.
// Usage: make_sounds <output assets folder> [<packaged assets folder>]
// A sound that the packaged folder already provides is not generated, so recorded sound
// always wins over its placeholder.

#include "tools/OutputFile.h"
#include "tools/SoundTable.h"
#include "tools/Synth.h"
#include "tools/WavWriter.h"

#include <filesystem>
#include <iostream>
#include <set>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_sounds <output assets folder> [<packaged assets folder>]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::filesystem::path packaged = argc > 2 ? argv[2] : "";

  std::set<std::string> seen;
  int placed = 0;
  for (const tools::SoundEntry& entry : tools::SoundTable::Entries()) {
    if (!seen.insert(entry.path).second) {
      std::cerr << "Sound listed twice: " << entry.path << "\n";
      return 1;
    }
    const std::string file = entry.path + ".wav";
    if (!packaged.empty() && std::filesystem::exists(packaged / file)) continue;
    const auto wav = tools::WavWriter::Encode(tools::Synth::Render(entry), tools::Synth::kSampleRate);
    if (wav.empty() || !tools::OutputFile::WriteIfChanged(out / file, wav)) return 1;
    ++placed;
  }
  std::cout << "Placed " << placed << " sounds in " << out.string() << "\n";
  return 0;
}
