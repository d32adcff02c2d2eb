/*
 * Works the app's window by stepping a virtual clock, walking the Qt Quick item tree and sending
 * events straight to the window. Tap by name polls FindControl through WaitUntil; each try lays
 * the scene out again and probes for a point that a press would really reach, and that point then
 * goes through Press and Release to SendMouse. The held button lasts between calls, so Press, Move
 * and Release in that order make a drag. Meanwhile the log listener gathers errors under a mutex
 * until TakeErrors empties the list.
 */
#include "drive/Driver.h"

#include "host/App.h"
#include "host/Clock.h"
#include "host/Text.h"
#include "host/scene/Window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTextDocumentFragment>

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <ranges>

namespace {

// Wide enough apart that a control is found by its uncovered part when something lies over its middle.
constexpr double kProbes[] = {0.5, 0.15, 0.85};

Host::Window& TheWindow() {
    return Host::App::Instance().GetWindow();
}

// Nothing is drawn offscreen, so the layout that drawing would trigger is asked for by hand.
void LayOut() {
    QQuickWindowPrivate::get(&TheWindow())->polishItems();
}

// The clock moves first, so that whatever the step changed is laid out before positions are read.
void StepFrame(std::chrono::milliseconds length = Host::Clock::kVirtualFrame) {
    Host::Clock::Step(length);
    LayOut();
}

// Siblings of equal z keep their child order, as Qt Quick paints them; the last one lies on top.
QList<QQuickItem*> InPaintOrder(const QQuickItem* parent) {
    QList<QQuickItem*> children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

void ForEachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    // A hidden or fully transparent item takes its whole subtree with it.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        ForEachShown(child, visit);
}

bool IsTextInput(const QQuickItem* item) {
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Only neighbouring repeats are dropped: A, A, B, A gives A, B, A.
std::vector<std::string> TextsBelow(QQuickItem* root) {
    std::vector<std::string> texts;
    ForEachShown(root, [&](const QQuickItem* item) {
        if (!item->inherits("QQuickText") && !item->inherits("Lettering") && !IsTextInput(item))
            return;
        QString text = item->property("text").toString();
        // An item without this property yields an invalid value, which reads as false, so its text
        // stays as it is.
        if (item->property("tags").toBool())
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        // A label with a shadow is two copies of one text.
        if (!text.isEmpty() && (texts.empty() || texts.back() != text.toStdString()))
            texts.push_back(text.toStdString());
    });
    return texts;
}

// Finds the item that would take a left press at a scene point: children before their parent,
// topmost first.
QQuickItem* Receiver(QQuickItem* item, QPointF point) {
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    // Only a clipping item cuts off its children; others may have children reaching beyond their
    // bounds.
    if (item->clip() && !item->contains(item->mapFromScene(point)))
        return nullptr;
    const QList<QQuickItem*> children = InPaintOrder(item);
    for (QQuickItem* child : std::views::reverse(children))
        if (QQuickItem* receiver = Receiver(child, point))
            return receiver;
    // A plain label is passed over even if it accepts the button, so the caption on a button does
    // not hide the button.
    const bool takesTaps = item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
    return takesTaps && item->contains(item->mapFromScene(point)) ? item : nullptr;
}

std::optional<Control> Reach(QQuickItem* item) {
    for (const double y : kProbes)
        for (const double x : kProbes) {
            // For a 200 by 100 item at the origin the tries run (100, 50), (30, 50), (170, 50),
            // then (100, 15) and so on. Rounding comes before the test, so the point tested is the
            // very one tapped.
            const QPoint point = item->mapToScene({item->width() * x, item->height() * y}).toPoint();
            if (Receiver(TheWindow().contentItem(), point) == item)
                return Control{item->objectName().toStdString(), fmt::format("{}", fmt::join(TextsBelow(item), " ")),
                               point, item};
        }
    return std::nullopt;
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&TheWindow(), &event);
    }
}

bool IsError(const Host::LogEntry& entry) {
    // Warnings count only with the Qt prefix; other types count unless they are plain log lines.
    return entry.type == Host::LogType::Warning ? entry.text.starts_with("[QT]") : entry.type != Host::LogType::Log;
}

} // namespace

// m_log is declared last, so the mutex and the list exist before the listener can run and outlive
// the subscription.
Driver::Driver()
    : m_log(Host::PlatformLog::Listen([this](const Host::LogEntry& entry) {
          const std::scoped_lock lock(m_errorsMutex);
          if (IsError(entry))
              m_errors.push_back(entry.text);
      })) {}

// The last step is cut to what is left: with a 16 ms frame, 40 ms would run as 16, 16 and 8. Once
// the app has quit, the remaining time passes without steps.
void Driver::Wait(int milliseconds) const {
    for (std::chrono::milliseconds left(milliseconds); left.count() > 0; left -= Host::Clock::kVirtualFrame)
        if (!Host::App::Instance().HasQuit())
            StepFrame(std::min(left, Host::Clock::kVirtualFrame));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, int limitMilliseconds) const {
    // The condition is tested before the time, so a limit of 0 still tests it once and a success
    // in the last frame counts.
    for (std::chrono::milliseconds left(limitMilliseconds); !condition(); left -= Host::Clock::kVirtualFrame) {
        if (left.count() <= 0 || Host::App::Instance().HasQuit())
            return false;
        StepFrame();
    }
    return true;
}

std::vector<std::string> Driver::Texts() const {
    return TextsBelow(TheWindow().contentItem());
}

bool Driver::Sees(std::string_view partOfText) const {
    // The part must lie within a single item's text; words split over two items do not match.
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

std::vector<Control> Driver::Controls() const {
    LayOut();
    std::vector<Control> controls;
    ForEachShown(TheWindow().contentItem(), [&](QQuickItem* item) {
        // Items that are shown but covered at every probe are left out, since Reach finds no point
        // for them.
        if (item->acceptedMouseButtons() && (item->property("isControl").toBool() || IsTextInput(item)))
            if (auto control = Reach(item))
                controls.push_back(std::move(*control));
    });
    return controls;
}

// Matches the whole name or the whole text, where labels are joined by spaces: "Play" and "10"
// make "Play 10". The first match in tree order wins.
std::optional<Control> Driver::FindControl(std::string_view nameOrText) const {
    for (Control& control : Controls())
        if (control.name == nameOrText || control.text == nameOrText)
            return std::move(control);
    return std::nullopt;
}

bool Driver::Tap(std::string_view nameOrText, int limitMilliseconds) const {
    std::optional<Control> control;
    // No frame runs between the successful try and the tap, so the point is still current.
    if (!WaitUntil([&] { return (control = FindControl(nameOrText)).has_value(); }, limitMilliseconds))
        return false;
    Tap(control->point);
    return true;
}

void Driver::Tap(QPoint point) const {
    Press(point);
    Release(point);
}

void Driver::Press(QPoint point) const {
    m_buttons = Qt::LeftButton;
    SendMouse(QEvent::MouseButtonPress, point);
}

void Driver::Move(QPoint point) const {
    SendMouse(QEvent::MouseMove, point);
}

void Driver::Release(QPoint point) const {
    // Cleared before sending, because Qt reports the buttons still held after a release.
    m_buttons = Qt::NoButton;
    SendMouse(QEvent::MouseButtonRelease, point);
}

void Driver::SendMouse(QEvent::Type type, QPoint point) const {
    LayOut();
    QMouseEvent event(type, point, point, TheWindow().mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, m_buttons, Qt::NoModifier);
    // Virtual time makes gesture timing follow Wait instead of the real clock; the added 1 keeps
    // the stamp above zero at time 0.
    event.setTimestamp(static_cast<quint64>(Host::Clock::Time() * 1000) + 1);
    QCoreApplication::sendEvent(&TheWindow(), &event);
}

void Driver::Back() const {
    SendKey(Qt::Key_Escape, Qt::NoModifier);
}

bool Driver::Key(std::string_view name) const {
    const QKeySequence keys(Host::ToQString(name));
    // Refuses an empty name and chords of several keys, such as "Ctrl+K, Ctrl+C".
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        return false;
    SendKey(keys[0].key(), keys[0].keyboardModifiers());
    return true;
}

// As an input method would, since that is how Korean text arrives.
void Driver::Type(std::string_view text) const {
    QInputMethodEvent event;
    event.setCommitString(Host::ToQString(text));
    // Goes to the object with focus, so a text field has to be focused first, for instance by a
    // tap.
    QCoreApplication::sendEvent(TheWindow().focusObject(), &event);
}

void Driver::CloseWindow() const {
    QCloseEvent event;
    QCoreApplication::sendEvent(&TheWindow(), &event);
}

// An offscreen window that has been drawn keeps a new size to itself until it is shown, so it lets go of what it was
// drawn on first.
void Driver::Resize(QSize size) const {
    TheWindow().destroy();
    TheWindow().resize(size);
}

QImage Driver::Shot() const {
    return TheWindow().grabWindow();
}

std::vector<std::string> Driver::TakeErrors() {
    const std::scoped_lock lock(m_errorsMutex);
    return std::exchange(m_errors, {});
}
