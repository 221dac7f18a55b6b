// SPDX-License-Identifier: MIT
// batch-suffix.exe as Windows sees it from outside: its version information
// through the version API, and its resources, manifest and icons included,
// as data.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/RunningTool.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kProgram = batch::testing::WinePath(BATCH_SUFFIX_EXE);

class VersionInformation : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    block.resize(GetFileVersionInfoSizeA(kProgram.c_str(), &ignored));
    ASSERT_FALSE(block.empty()) << "no version information in " << kProgram;
    ASSERT_TRUE(GetFileVersionInfoA(kProgram.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
  }
  // The value under a VerQueryValueA path, or null when there is none.
  const void* Value(const std::string& path) {
    void* value = nullptr;
    UINT length = 0;
    return VerQueryValueA(block.data(), path.c_str(), &value, &length) && length > 0 ? value : nullptr;
  }
  std::vector<char> block;
};

TEST_F(VersionInformation, NumbersAreTheProjectVersion) {
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Value("\\"));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const DWORD high = MAKELONG(BATCH_SUFFIX_VERSION_MINOR, BATCH_SUFFIX_VERSION_MAJOR);
  const DWORD low = MAKELONG(0, BATCH_SUFFIX_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionInformation, StringsAreChinesePrcInCodePage936) {
  const auto* translation = static_cast<const WORD*>(Value("\\VarFileInfo\\Translation"));
  ASSERT_NE(translation, nullptr);
  EXPECT_EQ(translation[0], 0x0804);
  EXPECT_EQ(translation[1], 936);

  const struct {
    const char* name;
    std::string value;
  } cases[] = {
      {"ProductName", "批量修改文件后缀"},
      {"FileDescription", "批量修改文件后缀"},
      {"FileVersion", BATCH_SUFFIX_VERSION},
      {"ProductVersion", BATCH_SUFFIX_VERSION},
      {"OriginalFilename", "batch-suffix.exe"},
  };
  for (const auto& c : cases) {
    const auto* value = static_cast<const char*>(Value(std::string("\\StringFileInfo\\080403a8\\") + c.name));
    ASSERT_NE(value, nullptr) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
  const auto* copyright = static_cast<const char*>(Value("\\StringFileInfo\\080403a8\\LegalCopyright"));
  ASSERT_NE(copyright, nullptr);
  EXPECT_THAT(copyright, HasSubstr("MIT"));
}

struct Resource {
  ULONG_PTR type;  // resources of this program are all of numbered types
  WORD language;
  std::string bytes;
};

// The bytes of a resource found in `module`; empty for none.
std::string_view BytesOf(HMODULE module, HRSRC resource) {
  if (resource == nullptr) return {};
  return {static_cast<const char*>(LockResource(LoadResource(module, resource))), SizeofResource(module, resource)};
}

BOOL CALLBACK CollectLanguage(HMODULE module, LPCSTR type, LPCSTR name, WORD language, LONG_PTR found) {
  reinterpret_cast<std::vector<Resource>*>(found)->push_back(
      {reinterpret_cast<ULONG_PTR>(type), language,
       std::string(BytesOf(module, FindResourceExA(module, type, name, language)))});
  return TRUE;
}
BOOL CALLBACK CollectName(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR found) {
  return EnumResourceLanguagesA(module, type, name, CollectLanguage, found);
}
BOOL CALLBACK CollectType(HMODULE module, LPSTR type, LONG_PTR found) {
  return EnumResourceNamesA(module, type, CollectName, found);
}

class ExecutableResources : public ::testing::Test {
 protected:
  void SetUp() override {
    module = LoadLibraryExA(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    EnumResourceTypesA(module, CollectType, reinterpret_cast<LONG_PTR>(&resources));
  }
  void TearDown() override { FreeLibrary(module); }
  std::vector<std::string> OfType(ULONG_PTR type) const {
    std::vector<std::string> found;
    for (const Resource& r : resources)
      if (r.type == type) found.push_back(r.bytes);
    return found;
  }
  // One resource's bytes; empty when there is none.
  std::string_view Bytes(LPCSTR name, ULONG_PTR type) const {
    return BytesOf(module, FindResourceA(module, name, MAKEINTRESOURCEA(type)));
  }
  HMODULE module = nullptr;
  std::vector<Resource> resources;
};

TEST_F(ExecutableResources, EveryResourceIsTaggedChinesePrc) {
  std::vector<ULONG_PTR> types;
  for (const Resource& r : resources) {
    types.push_back(r.type);
    EXPECT_EQ(r.language, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)) << "type " << r.type;
  }
  // The manifest, the icon group and its images, the window description
  // and the version information.
  EXPECT_THAT(types, ::testing::IsSupersetOf({24u, 14u, 3u, 10u, 16u}));
}

TEST_F(ExecutableResources, ManifestRunsAsInvokerOnWindows7To11AwareOfEachMonitorsDpi) {
  const std::vector<std::string> manifests = OfType(24);  // RT_MANIFEST
  ASSERT_EQ(manifests.size(), 1u);
  const std::string& manifest = manifests[0];
  for (const char* wanted : {
           R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
           R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)",  // Windows 7
           R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)",  // Windows 8
           R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)",  // Windows 8.1
           R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",  // Windows 10 and 11
           R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
           R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)",
           R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)",
       })
    EXPECT_THAT(manifest, HasSubstr(wanted));
  EXPECT_EQ(manifest.find("<dependency>"), manifest.rfind("<dependency>"));  // exactly one
}

// Every size Explorer and the task bar ask for, so that none is scaled; the
// 256-pixel image as PNG, the others as bitmaps.
TEST_F(ExecutableResources, IconGroupHoldsEveryShellSizeIn32Bits) {
#pragma pack(push, 2)
  struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
  };
#pragma pack(pop)
  const std::string_view group = Bytes("DEFAULT_ICON", 14);  // RT_GROUP_ICON
  ASSERT_GE(group.size(), 6u);
  const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
  ASSERT_EQ(count, 8);
  ASSERT_EQ(group.size(), 6u + count * sizeof(GroupEntry));
  std::vector<int> sizes;
  for (WORD i = 0; i < count; ++i) {
    GroupEntry entry;
    std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
    const int size = entry.width == 0 ? 256 : entry.width;
    sizes.push_back(size);
    SCOPED_TRACE(size);
    EXPECT_EQ(entry.height, entry.width);
    EXPECT_EQ(entry.bitCount, 32);
    const std::string_view image = Bytes(MAKEINTRESOURCEA(entry.id), 3);  // RT_ICON
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    if (size == 256) {
      EXPECT_EQ(image.substr(0, 8), std::string_view("\x89PNG\r\n\x1A\n", 8));
    } else {
      BITMAPINFOHEADER header;
      std::memcpy(&header, image.data(), sizeof header);
      EXPECT_EQ(header.biSize, sizeof header);
      EXPECT_EQ(header.biWidth, size);
      EXPECT_EQ(header.biBitCount, 32);
    }
  }
  EXPECT_EQ(sizes, (std::vector<int>{256, 64, 48, 40, 32, 24, 20, 16}));
}

}  // namespace
