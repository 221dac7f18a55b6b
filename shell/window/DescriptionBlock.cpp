// SPDX-License-Identifier: MIT
#include "shell/window/DescriptionBlock.h"

#include <algorithm>
#include <set>

#include "shell/window/ByteStream.h"

namespace batch {
namespace {

constexpr std::uint8_t kMagic[4] = {'B', 'S', 'W', 'D'};
// The type field may only take the values 0 to 3; ReadEntry refuses any other through Below.
constexpr std::uint32_t kComponentTypes = 4;

// ---- writing

void WriteColour(ByteWriter& out, const Colour& colour) {
  out.U32(static_cast<std::uint32_t>(colour.kind));
  out.U32(colour.value);
}

void WriteFont(ByteWriter& out, const FontSpec& font) {
  out.I32(font.height);
  out.I32(font.weight);
  out.Switches({font.italic, font.underline, font.strikeOut});
  out.String(font.face);
  out.U32(font.charset);
  out.U32(font.quality);
}

void WriteSettings(ByteWriter& out, const WindowSettings& s) {
  out.String(s.caption);
  out.U32(static_cast<std::uint32_t>(s.frame));
  out.Switches({s.systemMenu, s.minimiseButton, s.maximiseButton, s.movable, s.taskBarButton,
                s.alwaysOnTop, s.escCloses});
  WriteColour(out, s.background);
  out.U32(static_cast<std::uint32_t>(s.placement));
  out.U32(static_cast<std::uint32_t>(s.showState));
  out.String(s.icon);
}

void WriteSettings(ByteWriter& out, const LabelSettings& s) {
  out.String(s.caption);
  WriteFont(out, s.font);
  WriteColour(out, s.text);
  WriteColour(out, s.background);
  out.U32(static_cast<std::uint32_t>(s.align));
  out.U32(static_cast<std::uint32_t>(s.lines));
  // The border is a whole u32 holding 0 or 1, not a switch bit, and ReadLabelSettings accepts only
  // those two values.
  out.U32(s.border ? 1 : 0);
}

void WriteSettings(ByteWriter& out, const EditBoxSettings& s) {
  out.String(s.text);
  out.Switches({s.clientEdge, s.hasFont, s.multiLine, s.scrollsHorizontally, s.scrollBars,
                s.readOnly, s.password, s.upperCase, s.lowerCase, s.upDown, s.hideSelection});
  WriteColour(out, s.textColour);
  WriteColour(out, s.background);
  WriteFont(out, s.font);
  out.U32(static_cast<std::uint32_t>(s.align));
  out.I32(s.maxBytes);
}

void WriteSettings(ByteWriter& out, const RawSettings& s) {
  // The raw bytes go in with no count of their own, because WriteEntry's settings size already
  // frames them.
  out.Out().insert(out.Out().end(), s.bytes.begin(), s.bytes.end());
}

void WriteEntry(ByteWriter& out, const ComponentEntry& e) {
  out.I32(e.id);
  out.U32(static_cast<std::uint32_t>(e.Type()));
  out.String(e.name);
  out.String(e.comment);
  out.String(e.tag);
  for (std::int32_t v : {e.place.left, e.place.top, e.place.width, e.place.height}) out.I32(v);
  out.Switches({e.visible, e.disabled, e.takesFocus});
  out.I32(e.tabOrder);
  out.I32(e.mousePointer);
  out.U32(static_cast<std::uint32_t>(e.events.size()));
  for (const EventBinding& binding : e.events) {
    out.I32(binding.event);
    out.String(binding.handler);
  }
  // The settings are written into a writer of their own so that Bytes can put their length in
  // front of them. ReadEntry uses that length to find where the record ends.
  ByteWriter record;
  // The visit picks the WriteSettings overload that matches whichever settings type the entry
  // holds.
  std::visit([&](const auto& settings) { WriteSettings(record, settings); }, e.settings);
  out.Bytes(record.Out());
}

// ---- reading

Colour ReadColour(ByteReader& in) {
  Colour colour;
  colour.kind = static_cast<Colour::Kind>(in.Below(2));
  colour.value = in.U32();
  // An RGB value must fit in 24 bits. A system-slot value is not range-checked here.
  if (colour.kind == Colour::Kind::Rgb && colour.value > 0xFFFFFF) in.Fail();
  return colour;
}

FontSpec ReadFont(ByteReader& in) {
  FontSpec font;
  font.height = in.I32();
  font.weight = in.I32();
  in.Switches({&font.italic, &font.underline, &font.strikeOut});
  font.face = in.String();
  font.charset = in.Below(256);
  font.quality = in.Below(7);
  return font;
}

template <class Enum>
Enum ReadEnum(ByteReader& in, Enum last) {
  // The limit is one past the last enumerator: ReadEnum(in, FrameStyle::Sizable) accepts 0, 1 and
  // 2. A refused or failed read gives the enumerator for 0.
  return static_cast<Enum>(in.Below(static_cast<std::uint32_t>(last) + 1));
}

TypeSettings ReadWindowSettings(ByteReader& in) {
  WindowSettings s;
  s.caption = in.String();
  s.frame = ReadEnum(in, FrameStyle::Sizable);
  in.Switches({&s.systemMenu, &s.minimiseButton, &s.maximiseButton, &s.movable, &s.taskBarButton,
               &s.alwaysOnTop, &s.escCloses});
  s.background = ReadColour(in);
  s.placement = ReadEnum(in, StartPlacement::ScreenCentre);
  s.showState = ReadEnum(in, ShowState::Maximised);
  s.icon = in.String();
  return s;
}

TypeSettings ReadLabelSettings(ByteReader& in) {
  LabelSettings s;
  s.caption = in.String();
  s.font = ReadFont(in);
  s.text = ReadColour(in);
  s.background = ReadColour(in);
  s.align = ReadEnum(in, HorizontalAlign::Right);
  s.lines = ReadEnum(in, LineBreaking::WordWrapFromTop);
  s.border = in.Below(2) == 1;
  return s;
}

TypeSettings ReadEditBoxSettings(ByteReader& in) {
  EditBoxSettings s;
  s.text = in.String();
  in.Switches({&s.clientEdge, &s.hasFont, &s.multiLine, &s.scrollsHorizontally, &s.scrollBars,
               &s.readOnly, &s.password, &s.upperCase, &s.lowerCase, &s.upDown, &s.hideSelection});
  s.textColour = ReadColour(in);
  s.background = ReadColour(in);
  s.font = ReadFont(in);
  s.align = ReadEnum(in, HorizontalAlign::Right);
  s.maxBytes = in.I32();
  // 0 means no limit, so only a negative limit refuses the record.
  if (s.maxBytes < 0) in.Fail();
  return s;
}

TypeSettings ReadSettings(ComponentType type, std::span<const std::uint8_t> record, bool& ok) {
  ByteReader in(record);
  TypeSettings settings;
  switch (type) {
    case ComponentType::Window: settings = ReadWindowSettings(in); break;
    case ComponentType::Label: settings = ReadLabelSettings(in); break;
    case ComponentType::EditBox: settings = ReadEditBoxSettings(in); break;
    case ComponentType::DropTarget:
      // A drop target's record is handed back as it stands, unchecked, for its creator to read.
      // The end check below never applies to it.
      return RawSettings{{record.begin(), record.end()}};
  }
  // The record's reader must stop exactly at the record's end. Settings bytes left over therefore
  // refuse the entry, even though the outer reader has already moved past them.
  ok = ok && in.AtEnd();
  return settings;
}

ComponentEntry ReadEntry(ByteReader& in) {
  ComponentEntry e;
  e.id = in.I32();
  const auto type = static_cast<ComponentType>(in.Below(kComponentTypes));
  e.name = in.String();
  e.comment = in.String();
  e.tag = in.String();
  // A braced list evaluates its elements left to right, so the four reads fill left, top, width
  // and height in their stored order. The binding's event and handler below rely on the same rule.
  e.place = {in.I32(), in.I32(), in.I32(), in.I32()};
  in.Switches({&e.visible, &e.disabled, &e.takesFocus});
  e.tabOrder = in.I32();
  e.mousePointer = in.I32();

  const std::uint32_t bindings = in.U32();
  std::set<std::int32_t> events;
  // The loop stops as soon as the reader fails. A large count in a short block therefore ends once
  // the bytes run out: each read past the end gives 0 and an empty handler, which fails the
  // reader.
  for (std::uint32_t i = 0; i < bindings && in.Ok(); ++i) {
    EventBinding binding{in.I32(), in.String()};
    // A negative event, an empty handler, or an event number already seen in this entry refuses
    // it. The set's insert reports the duplicate.
    if (binding.event < 0 || binding.handler.empty() || !events.insert(binding.event).second) in.Fail();
    e.events.push_back(std::move(binding));
  }

  const std::uint32_t size = in.U32();
  const auto record = in.Bytes(size);
  bool ok = in.Ok();
  // The settings are read only when the whole record could be cut out. ReadSettings clears ok when
  // its own reader fails or stops short of the record's end.
  if (ok) e.settings = ReadSettings(type, record, ok);
  // Failing the outer reader carries the refusal of a bad record, an id of 0 or a negative size on
  // to every later read, and so on to ReadDescriptions.
  if (!ok || e.id == 0 || e.place.width < 0 || e.place.height < 0) in.Fail();
  return e;
}

}  // namespace

std::vector<std::uint8_t> EncodeDescriptions(std::span<const WindowDescription> windows) {
  ByteWriter out;
  // Header layout: magic at offset 0, version at 4, block size at 8, window count at 12.
  out.Out().assign(std::begin(kMagic), std::end(kMagic));
  out.U32(kDescriptionLayoutVersion);
  // The block's size is known only after every window has been written, so it is patched in at
  // offset 8 afterwards.
  out.U32(0);  // the size, filled in below
  out.U32(static_cast<std::uint32_t>(windows.size()));
  for (const WindowDescription& window : windows) {
    out.U32(static_cast<std::uint32_t>(window.entries.size()));
    for (const ComponentEntry& entry : window.entries) WriteEntry(out, entry);
  }
  std::vector<std::uint8_t> block = std::move(out.Out());
  ByteWriter size;
  // The patch comes from a ByteWriter so it is little-endian like every other field: a 100-byte
  // block gets 100, 0, 0, 0 at offsets 8 to 11.
  size.U32(static_cast<std::uint32_t>(block.size()));
  std::copy(size.Out().begin(), size.Out().end(), block.begin() + 8);
  return block;
}

std::optional<std::vector<WindowDescription>> ReadDescriptions(std::span<const std::uint8_t> block) {
  ByteReader in(block);
  const auto magic = in.Bytes(4);
  if (!in.Ok() || !std::equal(magic.begin(), magic.end(), std::begin(kMagic))) return std::nullopt;
  // The || stops at the version, so the size is read only when the version matches. A size field
  // that runs past the block reads as 0, which differs from the block's length, and the block is
  // refused.
  if (in.U32() != kDescriptionLayoutVersion || in.U32() != block.size()) return std::nullopt;

  const std::uint32_t windowCount = in.U32();
  if (windowCount == 0) in.Fail();
  std::vector<WindowDescription> windows;
  // Ids are gathered over every window, so an id must be unique in the whole block, not just
  // within its own window.
  std::set<ComponentId> ids;
  for (std::uint32_t w = 0; w < windowCount && in.Ok(); ++w) {
    const std::uint32_t entryCount = in.U32();
    if (entryCount == 0) in.Fail();
    WindowDescription& window = windows.emplace_back();
    for (std::uint32_t i = 0; i < entryCount && in.Ok(); ++i) {
      ComponentEntry entry = ReadEntry(in);
      const bool isWindow = entry.Type() == ComponentType::Window;
      // The first entry of each window must be a window entry and no later one may be; a repeated
      // id also refuses the block.
      if (isWindow != (i == 0) || !ids.insert(entry.id).second) in.Fail();
      window.entries.push_back(std::move(entry));
    }
  }
  // AtEnd is false both after any failure and when bytes are left over, so either case refuses the
  // block.
  if (!in.AtEnd()) return std::nullopt;
  return windows;
}

}  // namespace batch
