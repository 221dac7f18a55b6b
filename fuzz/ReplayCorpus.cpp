// SPDX-License-Identifier: MIT
// Replays saved fuzz inputs through a fuzzer's own entry, without libFuzzer,
// so that the ordinary test run keeps every finding fixed. Arguments are
// files or folders of files.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path argument(argv[i]);
    // A corpus that is not there must not pass as one empty input.
    if (!std::filesystem::exists(argument)) {
      std::fprintf(stderr, "no such corpus: %s\n", argv[i]);
      return 1;
    }
    if (std::filesystem::is_directory(argument)) {
      for (const auto& entry : std::filesystem::directory_iterator(argument)) {
        Replay(entry.path());
        ++replayed;
      }
    } else {
      Replay(argument);
      ++replayed;
    }
  }
  std::printf("replayed %d inputs, all passed\n", replayed);
  // An empty corpus proves nothing.
  return replayed > 0 ? 0 : 1;
}
