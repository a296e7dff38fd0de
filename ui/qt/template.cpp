// The progress window. It is driven while the report is written on the GUI thread, so it paints
// itself synchronously instead of waiting for the event loop.
#include "ui/qt/template.h"

#include <QAccessible>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <optional>

#include "ui/accessibility_model.h"
#include "ui/qt/accessible_factory.h"
#include "ui/qt/model_units.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/theme_colours.h"
#include "ui/qt/window_system.h"
#include "ui/qt/x11_window_hints.h"

namespace zorvane {

namespace {

// The screen `widget` is on, as the progress model describes it; none before Qt knows one.
std::optional<ScreenArea> AreaOf(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return std::nullopt;
  const QRect area = screen->geometry();
  return ScreenArea{PixelRect{area.x(), area.y(), area.width(), area.height()}, ScreenDpi(widget)};
}

// Each show waits for the window system to map the window (10 to 30 ms under Xvfb and openbox);
// the bound keeps a slow or absent window manager from stalling the report.
constexpr std::chrono::milliseconds kExposeWait(250);

// Ends a wait once the widget is mapped: its window has been exposed and the expose handled.
// An expose event can also be a stale "hidden" one left from an earlier hide.
class ExposeWatcher final : public QObject {
 public:
  ExposeWatcher(QEventLoop& loop, const QWidget& widget) : loop_(loop), widget_(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      // Checked once this event has been handled.
      QTimer::singleShot(0, &loop_, [this] {
        if (widget_.testAttribute(Qt::WA_Mapped)) loop_.quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& loop_;
  const QWidget& widget_;
};

}  // namespace

Template::Template()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      dpi_(ScreenDpi(*this)),
      highContrast_(HighContrastOn) {
  highContrast_.WindowMade();
  InstallAccessibleFactory();
  display_ = new QLabel(ToQString(kDisplayDesignCaption), this);
  // The percentage reaches assistive technology as the bar's value. A label without a name of
  // its own would also send each new caption as a change of its name.
  display_->setAccessibleName(ToQString(kTemplateAccessibleName));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(zorvane::ToPixels(kTemplateClient, dpi_));
  // The label's size follows its font and caption; the font never changes after this.
  QFont font = display_->font();
  font.setPointSize(kDisplayPointSize);
  display_->setFont(font);
  display_->setAttribute(Qt::WA_TransparentForMouseEvents);
  display_->setContentsMargins(0, 0, 0, 0);
  display_->adjustSize();
  MoveDisplay();
}

void Template::SetOwner(QWidget& owner) { owner_ = &owner; }

void Template::Progress(std::int16_t Percent) { zorvane::Progress(state_, *this, Percent); }

void Template::Msg(const QString& Message, bool Reset) {
  zorvane::Msg(state_, *this, Message.toStdString(), Reset);
}

void Template::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  for (const PaintStep& step : PaintList(state_, dpi_)) {
    const QRect shape = ToQRect(step.rect);
    const QColor colour = ToQColor(TemplateColour(step.colour, highContrast_.On()), palette());
    switch (step.kind) {
      case PaintKind::Outline:
        // A 1-pixel outline drawn inside the shape's rectangle, as the shapes draw it.
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(shape.adjusted(0, 0, -1, -1));
        break;
      case PaintKind::Fill:
        painter.fillRect(shape, colour);
        break;
      case PaintKind::Caption:
        // Display, a child label, draws the caption; Repaint has moved it to this place.
        break;
    }
  }
}

void Template::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ThemeChange) {
    highContrast_.SettingsChanged();
    update();
  }
  QWidget::changeEvent(event);
}

void Template::Show() {
  if (isVisible()) return;
  if (!everShown_) {
    everShown_ = true;
    PlaceOnFirstShow();
  }
  show();
  WaitUntilExposed();
}

void Template::PlaceOnFirstShow() {
  SetListedInSwitchers(*this, false);
  // What a parent would give: the window manager keeps it above the main window. Set before the
  // first map, when the window manager reads it.
  if (owner_ != nullptr) {
    create();
    windowHandle()->setTransientParent(owner_->window()->windowHandle());
  }
  std::optional<ScreenArea> ownersScreen;
  if (owner_ != nullptr) ownersScreen = AreaOf(*owner_);
  const std::optional<ScreenArea> ownScreen = AreaOf(*this);
  if (!ownScreen) return;
  const FirstShowLayout layout = FirstShowOn(ownersScreen, *ownScreen);
  // On that screen before the first map, so that Display's font is measured at its DPI.
  if (ownersScreen) setScreen(owner_->screen());
  dpi_ = layout.dpi;
  setFixedSize(layout.place.width, layout.place.height);
  move(layout.place.left, layout.place.top);
  display_->adjustSize();
}

// Until the window is mapped, repaint() draws nothing, and nothing else runs the event loop
// while the report is written. QWindow::isExposed() is no guide here: after a hide it stays true
// until the event loop has run. User input stays queued during the wait and is handled after the
// report, never in the middle of it.
void Template::WaitUntilExposed() {
  QWindow* window = windowHandle();
  if (window == nullptr || testAttribute(Qt::WA_Mapped)) return;
  QEventLoop loop;
  ExposeWatcher watcher(loop, *this);
  window->installEventFilter(&watcher);
  QTimer::singleShot(kExposeWait, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  window->removeEventFilter(&watcher);
}

void Template::Hide() { hide(); }

void Template::SetCaption(std::string_view caption) {
  display_->setText(ToQString(caption));
  display_->adjustSize();
}

TwipsExtent Template::CaptionSize() const {
  return TwipsExtent{PixelsToTwips(display_->width(), dpi_.x),
                     PixelsToTwips(display_->height(), dpi_.y)};
}

// The accessible interface reads the value from state_ when asked (template_accessible.cpp).
void Template::SetValue(const BarValue& /*value*/) {}

void Template::SendValue() {
  QAccessibleValueChangeEvent change(this, state_.value.percent);
  QAccessible::updateAccessibility(&change);
}

// Display is a child widget, so its place is drawn by moving it.
void Template::Repaint() {
  MoveDisplay();
  repaint();
}

void Template::MoveDisplay() {
  display_->move(TwipsToPixels(state_.displayPlace.left, dpi_.x),
                 TwipsToPixels(state_.displayPlace.top, dpi_.y));
}

}  // namespace zorvane
