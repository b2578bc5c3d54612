#include "platform/Window.h"

#include "platform/Look.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace outragix {
namespace {

Qt::WindowFlags flagsFor(Border border) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (border != Border::CaptionOnly)
        flags |=
            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (border == Border::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    if (border == Border::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

// A window that sets no icon is given the desktop's default one.
QPixmap emptyIcon() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    return icon;
}

} // namespace

Window::Window(const WindowDesign& design)
    : QWidget(nullptr, flagsFor(design.border)), border_(design.border),
      background_(design.background.pixmap()) {
    setObjectName(QString::fromUtf8(design.id.name));
    setWindowTitle(design.caption);
    setWindowIcon(design.icon.file ? design.icon.pixmap() : emptyIcon());
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setColours(*this, design.ground);

    QRect client = toPixels(design.client);
    if (design.centred)
        client.moveCenter(screen()->geometry().center());
    setGeometry(client);
    if (border_ == Border::Fixed)
        setFixedSize(client.size());
}

void Window::present() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window::setTabStops(std::vector<QWidget*> controls) {
    tabStops_ = std::move(controls);
    for (QWidget* control : tabStops_)
        control->setFocusPolicy(Qt::StrongFocus);
    tabStops_.front()->setFocus();
}

// Qt's own focus chain drops the option buttons that are not selected.
bool Window::focusNextPrevChild(bool next) {
    if (tabStops_.empty())
        return false;
    const auto count = std::ssize(tabStops_);
    const auto current = std::ranges::find_if(tabStops_, &QWidget::hasFocus) - tabStops_.begin();
    const auto target = (current + count + (next ? 1 : -1)) % count;
    setAttribute(Qt::WA_KeyboardFocusChange); // without which no focus rectangle is drawn
    tabStops_[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Window::closeEvent(QCloseEvent* event) {
    // Alt+F4 and some window managers ask even a window that has no close box.
    event->setAccepted(border_ != Border::CaptionOnly);
    if (event->isAccepted())
        onClose_();
}

void Window::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawPixmap(0, 0, background_);
}

} // namespace outragix
