// SPDX-License-Identifier: MIT
#include "fuzz/TextOperationsCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "fuzz/TextReference.h"
#include "text/PathRule.h"

namespace batch {
namespace {

// Decode's split at zero bytes means neither text ever holds a zero byte, so a C string reaches
// exactly as far as the std::string.
struct Input {
  std::int32_t number;  // start position for the searches, count for the cuts
  std::string searched;
  std::string sought;
};

// The byte's signed value, with its two extremes standing for the ends of
// the 32-bit range, where off-by-one and overflow faults live.
std::int32_t NumberFrom(std::uint8_t byte) {
  // Reading the byte as signed gives -128 to 127; for example 0xFF gives -1, 0x7F gives INT32_MAX
  // and 0x80 gives INT32_MIN.
  const auto value = static_cast<std::int8_t>(byte);
  if (value == std::numeric_limits<std::int8_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value == std::numeric_limits<std::int8_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return value;
}

// Needs size of at least one. For the bytes 05 'a' 'b' 00 'c' 00 'd' it gives number 5, searched
// "ab" and sought "c"; anything after the second zero is dropped, and with no zero at all the
// sought text is empty.
Input Decode(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = std::min(bytes.find('\0'), bytes.size());
  // Clamping to the size keeps substr from throwing when no zero byte was found and split already
  // equals the size.
  const std::string_view rest = bytes.substr(std::min(split + 1, bytes.size()));
  return {NumberFrom(data[0]), std::string(bytes.substr(0, split)),
          std::string(rest.substr(0, std::min(rest.find('\0'), rest.size())))};
}

// Printable ASCII other than the backslash stays as it is and every other byte becomes \xHH, so
// the report shows each byte unambiguously; hex has room for four characters and the terminator.
std::string Escaped(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += byte >= 0x20 && byte < 0x7F && byte != '\\' ? std::string(1, c) : std::string(hex);
  }
  return out;
}

// On any disagreement it prints the input and both values, then aborts, so that libFuzzer keeps
// the input as a crash.
template <class Value>
void Expect(const Input& input, const char* what, const Value& actual, const Value& expected) {
  if (actual == expected) return;
  std::fprintf(stderr, "%s disagrees: searched \"%s\", sought \"%s\", number %d\n", what,
               Escaped(input.searched).c_str(), Escaped(input.sought).c_str(),
               static_cast<int>(input.number));
  // Integer results are printed as numbers; every other Value is printed through Escaped, which
  // takes it as text.
  if constexpr (std::is_integral_v<Value>) {
    std::fprintf(stderr, "  got %d, expected %d\n", static_cast<int>(actual), static_cast<int>(expected));
  } else {
    std::fprintf(stderr, "  got \"%s\", expected \"%s\"\n", Escaped(actual).c_str(), Escaped(expected).c_str());
  }
  std::abort();
}

// Null and empty are one value: hand the operations null for an empty text.
TextRef RefTo(const std::string& text) { return text.empty() ? TextRef() : TextRef(text.c_str()); }

// The rule the reference follows for `rule`: the code page's is 936's
// lead bytes, or UTF-8 where that is installed.
CharRule ReferenceRule(CharRule rule, bool utf8CodePage) {
  return rule == CharRule::CodePageLeadBytes && utf8CodePage ? CharRule::Utf8 : rule;
}

void CheckSearches(const Input& input, bool utf8CodePage) {
  // Each search runs once with no start and once with the decoded number, so the INT32_MIN and
  // INT32_MAX cases reach the start handling.
  const std::optional<std::int32_t> starts[] = {std::nullopt, input.number};
  for (const CharRule rule :
       {CharRule::TwoByte, CharRule::PlainBytes, CharRule::Utf8, CharRule::CodePageLeadBytes}) {
    // The operation under test receives `rule` unchanged; only the reference gets the rule mapped
    // for the installed code page.
    const CharRule expected = ReferenceRule(rule, utf8CodePage);
    for (const bool ignoreCase : {false, true}) {
      for (const auto start : starts) {
        const TextRef searched = RefTo(input.searched);
        const TextRef sought = RefTo(input.sought);
        Expect(input, "FindText", FindText(searched, sought, start, ignoreCase, rule),
               reference::Find(input.searched, input.sought, start, ignoreCase, expected, false));
        Expect(input, "FindTextReverse", FindTextReverse(searched, sought, start, ignoreCase, rule),
               reference::Find(input.searched, input.sought, start, ignoreCase, expected, true));
      }
    }
  }
}

void CheckCutsAndStems(const Input& input, bool utf8CodePage) {
  const TextRef searched = RefTo(input.searched);
  Expect(input, "TextLength", TextLength(searched), static_cast<std::int32_t>(input.searched.size()));
  Expect(input, "TextLeft", std::string(TextLeft(searched, input.number).View()),
         reference::Left(input.searched, input.number));
  Expect(input, "TextRight", std::string(TextRight(searched, input.number).View()),
         reference::Right(input.searched, input.number));
  Expect(input, "ConcatText", std::string(ConcatText(searched, RefTo(input.sought)).View()),
         input.searched + input.sought);
  Expect(input, "CopyText", std::string(CopyText(searched).View()), input.searched);
  // The suffixed path must equal the reference stem plus the sought text: the stem keeps its dot,
  // so "b.txt" with "png" gives "b." plus "png", and "c" gives "c." plus "png".
  for (const PathRule& rule : {kWindowsPaths, kPosixPaths}) {
    PathRule expected = rule;
    expected.characters = ReferenceRule(rule.characters, utf8CodePage);
    Expect(input, "SuffixStem", std::string(SuffixStem(searched, rule).View()),
           reference::Stem(input.searched, expected));
    Expect(input, "SuffixedPath", std::string(SuffixedPath(searched, input.sought, rule).View()),
           reference::Stem(input.searched, expected) + input.sought);
  }
}

}  // namespace

void CheckTextOperations(const std::uint8_t* data, std::size_t size) {
  // Returning here keeps Decode from reading data[0] of an empty input.
  if (size == 0) return;
  const Input input = Decode(data, size);
  // The code page's own rule is checked with code page 936's lead bytes,
  // then with UTF-8 as the process's code page.
  const LeadByteTable* previous = InstallLeadBytes(&reference::kLeadBytes936);
  for (const bool utf8CodePage : {false, true}) {
    // The previous setting is returned and restored after each pass, and the lead-byte table is
    // put back at the end, so later inputs start from the same state.
    const bool previousUtf8 = InstallUtf8CodePage(utf8CodePage);
    CheckSearches(input, utf8CodePage);
    CheckCutsAndStems(input, utf8CodePage);
    InstallUtf8CodePage(previousUtf8);
  }
  InstallLeadBytes(previous);
}

}  // namespace batch
