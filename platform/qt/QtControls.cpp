// SPDX-License-Identifier: MIT
#include "platform/qt/QtControls.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include "platform/qt/ByteLimitValidator.h"
#include "platform/qt/QtDrop.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtMainWindow.h"
#include "shell/window/ByteLimit.h"
#include "shell/window/LabelFit.h"

namespace batch {
namespace {

QWidget* HostWidget(const ComponentContext& context) {
  return reinterpret_cast<QWidget*>(context.host.Handle());
}

Qt::Alignment HorizontalAlignment(HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::Centre: return Qt::AlignHCenter;
    case HorizontalAlign::Right: return Qt::AlignRight;
    case HorizontalAlign::Left: break;
  }
  return Qt::AlignLeft;
}

// A control's widget, created hidden in its place; it goes with the control.
class QtControl : public Component {
 public:
  QtControl(QWidget* widget, const ComponentEntry& entry) : widget_(widget) {
    const Rect& place = entry.place;
    widget->setGeometry(place.left, place.top, place.width, place.height);
    widget->setEnabled(!entry.disabled);
    widget->hide();
  }
  ~QtControl() override { delete widget_.data(); }

  NativeHandle Handle() const override { return reinterpret_cast<NativeHandle>(widget_.data()); }
  void Show() override { widget_->show(); }
  void Hide() override { widget_->hide(); }

 protected:
  QPointer<QWidget> widget_;
};

// An item of a line edit's standard menu ("&Paste", "&Undo"), in whatever
// language Qt speaks; its text may carry the shortcut after a tab.
QAction* StandardItemOf(const QMenu& menu, const char* item) {
  const QString text = QCoreApplication::translate("QLineEdit", item);
  for (QAction* action : menu.actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) == text) return action;
  }
  return nullptr;
}

// A line edit whose paste hands files on the clipboard on before any text.
// A file manager's copy also puts the paths there as text, which must never
// become the suffix.
class FilePastingLineEdit final : public QLineEdit {
 public:
  FilePastingLineEdit(const QString& text, QWidget* parent, FilePaste pasteFiles)
      : QLineEdit(text, parent), pasteFiles_(std::move(pasteFiles)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Paste) && PasteClipboardFiles()) return;
    QLineEdit::keyPressEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* paste = StandardItemOf(*menu, "&Paste"); paste != nullptr && OffersFiles()) {
      // Qt offers the item only for text; files count too.
      paste->disconnect();
      paste->setEnabled(!isReadOnly());
      connect(paste, &QAction::triggered, this, [this] { PasteClipboardFiles(); });
    }
    auto* host = dynamic_cast<QtMainWindow*>(window());
    if (host == nullptr) {
      menu->exec(event->globalPos());
      return;
    }
    host->AddRecentSuffixes(*menu);
    host->AddWindowCommands(*menu, StandardItemOf(*menu, "&Undo"));
    host->ShowMenu(*menu, event->globalPos());
  }

 private:
  bool OffersFiles() const {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    return clipboard != nullptr && QtDraggedData(*clipboard).Offers(DropKind::Files);
  }
  bool PasteClipboardFiles() {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (clipboard == nullptr || isReadOnly()) return false;
    QtDraggedData pasted(*clipboard);
    return pasteFiles_(pasted);
  }

  FilePaste pasteFiles_;
};

class QtEditBox final : public QtControl {
 public:
  QtEditBox(QLineEdit* edit, const ComponentEntry& entry, int maxBytes)
      : QtControl(edit, entry), edit_(edit), maxBytes_(maxBytes) {}
  Text LiveText() override { return Text::FromBytes(edit_->text().toLocal8Bit().toStdString()); }
  // In place of the whole text, as a paste over it is: the line edit's undo
  // brings back what it held, and the cursor stands at the end.
  void SetLiveText(TextRef text) override {
    const int room = maxBytes_ > 0 ? maxBytes_ : TextLength(text);
    const QString fitting = QString::fromLocal8Bit(text.View().substr(0, BytesThatFit(text, room, CharRule::PlainBytes)));
    if (fitting.isEmpty()) {
      // Taken away as Backspace takes it: the line edit's undo counts a
      // removed selection and the text typed next into the empty box as one
      // step, and would take both back at once.
      edit_->end(false);
      while (!edit_->text().isEmpty()) edit_->backspace();
      return;
    }
    edit_->selectAll();
    edit_->insert(fitting);
  }
  // Setting the text clears the line edit's undo history; the cursor and
  // the selection are put back as they were.
  void StartUndoAfresh() override {
    const int cursor = edit_->cursorPosition(), selected = edit_->selectionStart(),
              selectedLength = edit_->selectionLength();
    edit_->setText(edit_->text());
    if (selected >= 0) {
      edit_->setSelection(selected, selectedLength);
    } else {
      edit_->setCursorPosition(cursor);
    }
  }
  void WatchEdits(std::function<void()> edited) override {
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [edited = std::move(edited)] { edited(); });
  }
  void SetAccessibleDescription(TextRef text) override {
    edit_->setAccessibleDescription(QString::fromLocal8Bit(text.View()));
  }

 private:
  QLineEdit* edit_;
  const int maxBytes_;
};

// A label whose caption may change; QLabel tells screen readers itself. One
// that breaks its lines grows, and its window with it, to show the whole
// caption (LabelFit).
class QtLabel final : public QtControl {
 public:
  QtLabel(QLabel* label, const ComponentContext& context)
      : QtControl(label, context.entry), label_(label), place_(context.entry.place),
        windowHeight_(context.window.Window().place.height - kWindowsFrameHeight) {}
  void SetCaption(TextRef caption) override {
    label_->setText(QString::fromLocal8Bit(caption.View()));
    if (label_->wordWrap()) Fit();
  }

 private:
  void Fit() {
    QWidget* window = label_->window();
    const LabelFit fit = FitLabel(place_, windowHeight_, window->width(),
                                  [this](std::int32_t width) { return label_->heightForWidth(width); });
    label_->resize(fit.lineWidth, fit.labelHeight);
    window->setFixedHeight(fit.windowHeight);
  }

  QLabel* label_;
  const Rect place_;
  const int windowHeight_;  // the window's client area as described
};

}  // namespace

std::unique_ptr<Component> CreateQtLabel(const ComponentContext& context) {
  const auto& settings = std::get<LabelSettings>(context.entry.settings);
  auto* label = new QLabel(QString::fromLocal8Bit(settings.caption), HostWidget(context));
  label->setFont(FontOf(settings.font));
  FollowTheme(*label, [settings](QPalette& palette) {
    SetDescribedColour(palette, QPalette::WindowText, settings.text, kBlack);
    SetDescribedColour(palette, QPalette::Window, settings.background, kButtonFaceColour);
  });
  label->setAutoFillBackground(true);
  label->setFrameShape(settings.border ? QFrame::Box : QFrame::NoFrame);
  const bool wraps = settings.lines == LineBreaking::WordWrapFromTop;
  label->setWordWrap(wraps);
  label->setAlignment(HorizontalAlignment(settings.align) | (wraps ? Qt::AlignTop : Qt::AlignVCenter));
  return std::make_unique<QtLabel>(label, context);
}

namespace {

std::unique_ptr<Component> CreateQtEditBox(const ComponentContext& context, const FilePaste& pasteFiles) {
  const auto& settings = std::get<EditBoxSettings>(context.entry.settings);
  auto* edit = new FilePastingLineEdit(QString::fromLocal8Bit(settings.text), HostWidget(context), pasteFiles);
  if (settings.hasFont) edit->setFont(FontOf(settings.font));
  edit->setFrame(settings.clientEdge);
  edit->setAlignment(HorizontalAlignment(settings.align) | Qt::AlignVCenter);
  edit->setReadOnly(settings.readOnly);
  edit->setEchoMode(settings.password ? QLineEdit::Password : QLineEdit::Normal);
  if (settings.maxBytes > 0) edit->setValidator(new ByteLimitValidator(settings.maxBytes, edit));
  // Drags over the box belong to the window's drop target, as on Windows,
  // where the box registers no drop target of its own.
  edit->setAcceptDrops(false);
  edit->setFocusPolicy(context.entry.takesFocus ? Qt::StrongFocus : Qt::NoFocus);

  FollowTheme(*edit, [settings](QPalette& palette) {
    SetDescribedColour(palette, QPalette::Text, settings.textColour, kBlack);
    SetDescribedColour(palette, QPalette::Base, settings.background, kWhite);
    if (settings.hideSelection) {
      // Out of focus the selection stays but is not shown.
      palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Base));
      palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Text));
    }
  });
  return std::make_unique<QtEditBox>(edit, context.entry, settings.maxBytes);
}

}  // namespace

ComponentCreator QtEditBoxes(FilePaste pasteFiles) {
  return [pasteFiles](const ComponentContext& context) { return CreateQtEditBox(context, pasteFiles); };
}

}  // namespace batch
