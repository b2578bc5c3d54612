/*
 * Gives the program its look in two layers. The first is for the whole application: a proxy over
 * Qt's Windows style, which answers a few questions about access keys and tabs itself and passes
 * the others on, followed by a palette and a font. The second is for single widgets, whose own
 * palette takes precedence over the application's for the roles it sets.
 */
#include "platform/Look.h"

#include "platform/Font.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

namespace outragix {
namespace {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle("Windows") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        // Windows would hide the access keys until Alt is pressed.
        return hint == SH_UnderlineShortcut ? 1
                                            : QProxyStyle::styleHint(hint, option, widget, details);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        // The row keeps its height whatever the font: 295 twips / 15 = 19.67, which rounds to 20
        // pixels. The width is left as the tab bar worked it out.
        if (type == CT_TabBarTab)
            return {contents.width(), toPixels(tabRowHeight)};
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // A tab is its caption and its two edges; the captions bring their own padding.
        return metric == PM_TabBarTabHSpace ? 4 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        // Pages span the whole tab control, because their controls are placed from its corner.
        return element == SE_TabWidgetTabContents
                   ? option->rect
                   : QProxyStyle::subElementRect(element, option, widget);
    }

private:
    static constexpr Twips tabRowHeight = 295;
};

QPalette classicPalette() {
    constexpr std::pair<QPalette::ColorRole, Colour> scheme[] = {
        {QPalette::WindowText, colours::buttonText},
        {QPalette::ButtonText, colours::buttonText},
        {QPalette::Light, colours::buttonHighlight},
        {QPalette::Midlight, colours::buttonFace},
        {QPalette::Mid, colours::buttonShadow},
        {QPalette::Dark, colours::buttonShadow},
        {QPalette::Shadow, colours::buttonDarkShadow},
        {QPalette::Window, colours::buttonFace},
        {QPalette::Button, colours::buttonFace},
        {QPalette::Base, colours::window},
        {QPalette::Text, colours::windowText},
        {QPalette::Highlight, colours::highlight},
        {QPalette::HighlightedText, colours::highlightText},
        {QPalette::ToolTipBase, colours::tooltip},
        {QPalette::ToolTipText, colours::tooltipText},
    };
    // This constructor derives a full palette from the button colour, so that roles missing from
    // the table have a matching value too.
    QPalette palette{QColor(colours::buttonFace)};
    for (const auto& [role, colour] : scheme)
        palette.setColor(role, colour);
    // This must follow the loop: setColor() without a group writes the disabled colours as well,
    // and would replace the grey.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, colours::greyText);
    return palette;
}

} // namespace

void adoptClassicLook() {
    // Qt takes ownership of the style. The palette comes after it, because a change of style can
    // reset the application's colours.
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(screenFont({}));
    // Tooltips have a palette of their own, so they are given the scheme separately.
    QToolTip::setPalette(QApplication::palette());
}

void setColours(QWidget& widget, Colour ground, Colour ink) {
    QPalette palette = widget.palette();
    // The roles are asked of the widget because they vary by class: a push button has Button where
    // a plain widget has Window. Without a group, the colours also apply when the widget is
    // disabled, so its ink does not turn grey.
    palette.setColor(widget.backgroundRole(), ground);
    palette.setColor(widget.foregroundRole(), ink);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace outragix
