// SPDX-License-Identifier: MIT
// The searches of a drop under each character rule: the walk through a list
// of 10,000 paths for its line breaks, and each path's stem. The names are
// Chinese in UTF-8, whose bytes each rule steps over in its own way.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "text/PathRule.h"

namespace batch {
namespace {

struct RuleCase {
  const char* name;
  CharRule rule;
  bool utf8CodePage;  // for CodePageLeadBytes: UTF-8 installed, else 936's lead bytes
};

const RuleCase kRules[] = {
    {"two-byte", CharRule::TwoByte, false},
    {"plain bytes", CharRule::PlainBytes, false},
    {"UTF-8", CharRule::Utf8, false},
    {"code page 936", CharRule::CodePageLeadBytes, false},
    {"code page UTF-8", CharRule::CodePageLeadBytes, true},
};

const LeadByteTable kLeadBytes936 = [] {
  LeadByteTable table{};
  for (int byte = 0x81; byte <= 0xFE; ++byte) table[byte] = true;
  return table;
}();

constexpr int kPaths = 10000;

std::vector<std::string> Paths() {
  std::vector<std::string> paths;
  for (int i = 0; i < kPaths; ++i) {
    // C:\照片\2019 夏天\照片-N.jpeg
    paths.push_back("C:\\\xE7\x85\xA7\xE7\x89\x87\\2019 \xE5\xA4\x8F\xE5\xA4\xA9\\\xE7\x85\xA7\xE7\x89\x87-" +
                    std::to_string(i) + ".jpeg");
  }
  return paths;
}

// Installs the code page a case asks for, for the length of a benchmark.
class InstalledCodePage {
 public:
  explicit InstalledCodePage(const RuleCase& c)
      : leadBytes_(InstallLeadBytes(&kLeadBytes936)), utf8_(InstallUtf8CodePage(c.utf8CodePage)) {}
  ~InstalledCodePage() {
    InstallLeadBytes(leadBytes_);
    InstallUtf8CodePage(utf8_);
  }
  InstalledCodePage(const InstalledCodePage&) = delete;
  InstalledCodePage& operator=(const InstalledCodePage&) = delete;

 private:
  const LeadByteTable* leadBytes_;
  bool utf8_;
};

void BM_WalkList(benchmark::State& state) {
  const RuleCase& c = kRules[state.range(0)];
  const InstalledCodePage installed(c);
  std::string list;
  for (const std::string& path : Paths()) list += path + "\r\n";
  const Text text = Text::FromBytes(list);
  for (auto _ : state) {
    // As the drop's handler walks: from just past each line break found.
    const char* rest = text.Bytes();
    for (std::int32_t at; (at = FindText(rest, "\r\n", std::nullopt, false, c.rule)) > 0;) rest += at + 1;
    benchmark::DoNotOptimize(rest);
  }
  state.SetLabel(c.name);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_WalkList)->DenseRange(0, 4);

void BM_Stems(benchmark::State& state) {
  const RuleCase& c = kRules[state.range(0)];
  const InstalledCodePage installed(c);
  PathRule rule = kWindowsPaths;
  rule.characters = c.rule;
  const std::vector<std::string> paths = Paths();
  for (auto _ : state) {
    for (const std::string& path : paths) benchmark::DoNotOptimize(SuffixStem(path.c_str(), rule));
  }
  state.SetLabel(c.name);
  state.SetItemsProcessed(state.iterations() * kPaths);
}
BENCHMARK(BM_Stems)->DenseRange(0, 4);

}  // namespace
}  // namespace batch

BENCHMARK_MAIN();
