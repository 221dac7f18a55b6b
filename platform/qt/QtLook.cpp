// SPDX-License-Identifier: MIT
#include "platform/qt/QtLook.h"

#include <QApplication>
#include <QEvent>
#include <cstdlib>

namespace batch {
namespace {

QPalette::ColorRole RoleOfSystemColour(std::uint32_t slot) {
  switch (slot) {
    case 5: return QPalette::Base;         // window background
    case 8: return QPalette::Text;         // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 18: return QPalette::ButtonText;
    default: return QPalette::Window;      // 3-D face, among others
  }
}

// Lives as long as its widget and gives it its palette afresh whenever the
// application's palette changes, which Qt tells the top-level window alone.
class ThemeFollower final : public QObject {
 public:
  ThemeFollower(QWidget& widget, std::function<void(QPalette&)> colours)
      : QObject(&widget), widget_(widget), colours_(std::move(colours)) {
    Apply();
    widget.window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange) Apply();
    return false;
  }

 private:
  void Apply() {
    QPalette palette = QApplication::palette(&widget_);
    colours_(palette);
    widget_.setPalette(palette);
  }

  QWidget& widget_;
  const std::function<void(QPalette&)> colours_;
};

}  // namespace

void SetDescribedColour(QPalette& palette, QPalette::ColorRole role, Colour colour, Colour windowsLook) {
  if (colour == windowsLook) return;
  if (colour.kind == Colour::Kind::System) {
    const QPalette::ColorRole slotRole = RoleOfSystemColour(colour.value);
    if (slotRole != role) palette.setColor(role, palette.color(slotRole));
    return;
  }
  palette.setColor(role, QColor(colour.value & 0xFF, colour.value >> 8 & 0xFF, colour.value >> 16 & 0xFF));
}

void FollowTheme(QWidget& widget, std::function<void(QPalette&)> colours) {
  new ThemeFollower(widget, std::move(colours));
}

QFont FontOf(const FontSpec& wanted) {
  QFont font = QApplication::font();
  if (!wanted.face.empty()) font.setFamily(QString::fromLocal8Bit(wanted.face));
  if (wanted.height != 0) font.setPixelSize(std::abs(wanted.height));
  if (wanted.weight > 0 && wanted.weight <= 1000) font.setWeight(static_cast<QFont::Weight>(wanted.weight));
  font.setItalic(wanted.italic);
  font.setUnderline(wanted.underline);
  font.setStrikeOut(wanted.strikeOut);
  return font;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const char* size : {"32", "48", "64"}) icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size));
  return icon;
}

}  // namespace batch
