/*
 * Works the help, about and contact windows through keys and clicks, and checks what shows, where
 * it is placed and what is remembered. The tests tell hiding from closing by opening a window
 * again and looking at its tab, place or text. Links are followed through the harness, which
 * records the pages they open.
 */
#include "Harness.h"
#include "common/AddressesAndNames.h"
#include "platform/Containers.h"
#include "platform/TextBox.h"

#include <QScreen>

using namespace outragix;

namespace {

int helpPage() {
    return find<TabControl>(Instance(windows::help), "Onglets").currentIndex();
}

} // namespace

class InfoWindowsTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    // Each key must bring up its own label and hide the other two. From that page Alt+C must open
    // the about window beside the help, and Alt+O must dismiss the help, so each round starts with
    // no window showing.
    void accessKeysWorkFromEveryPage() {
        for (const auto& [key, label] :
             {std::pair{Qt::Key_P, "Label4"}, {Qt::Key_L, "caté1"}, {Qt::Key_U, "Label8"}}) {
            Window& help = open(windows::help);
            press(help, Qt::ALT | key);
            for (const char* other : {"Label4", "caté1", "Label8"})
                QCOMPARE(find(help, other).isVisible(), QString(other) == label);

            press(help, Qt::ALT | Qt::Key_C);
            QTRY_COMPARE(visibleWindows(), "Form2 aide");
            Instance(windows::about).close();
            press(open(windows::help), Qt::ALT | Qt::Key_O);
            QTRY_COMPARE(visibleWindows(), "");
        }
    }

    // The first Return finds no button focused and must do nothing. Tab then focuses one, Escape
    // must leave the window open, and the second Return presses the button.
    void enterPressesOnlyAFocusedButtonAndEscapeNone() {
        Window& help = open(windows::help);
        press(help, Qt::Key_Return);
        press(help, Qt::Key_Tab);
        press(help, Qt::Key_Escape);
        QCOMPARE(visibleWindows(), "aide");
        press(help, Qt::Key_Return);
        QCOMPARE(visibleWindows(), "");
    }

    void okKeepsTabAndPlaceButClosingForgetsThem() {
        open(windows::jargon);
        Window& help = open(windows::help);
        const QRect centred = help.geometry();
        QCOMPARE(centred.center(), help.screen()->geometry().center());
        // This point lies on the strip of tabs and selects the one with index 1, which differs
        // from the index 2 that a newly made help window shows.
        click(find(help, "Onglets"), QPoint(150, 10));
        const QRect moved = centred.translated(30, 20);
        help.setGeometry(moved);

        click(help, "bt_ok");
        QCOMPARE(visibleWindows(), "Jargonaute");
        QCOMPARE(open(windows::help).geometry(), moved);
        QCOMPARE(helpPage(), 1);

        help.close();
        QCOMPARE(open(windows::help).geometry(), centred);
        QCOMPARE(helpPage(), 2);
    }

    void pageControlsArePlacedFromTheCornerOfTheTabs() {
        const Window& help = open(windows::help);
        // The position is taken in the coordinates of the window, so it covers the offsets of all
        // the containers between the label and the window.
        QCOMPARE(find(help, "Label8").mapTo(&help, QPoint()), QPoint(8, 80 + 64));
    }

    // Clicks every control, not just the links, so a label that wrongly reacts would add an
    // address to the list. The order expected is that of the children, and two of the links lead
    // to the same partner.
    void onlyTheThreeLinksOfTheAboutWindowReact() {
        const Window& about = open(windows::about);
        for (QWidget* control : about.findChildren<QWidget*>())
            click(*control, QPoint(3, 3));
        QCOMPARE(openedPages,
                 (QStringList{addresses::jargonAuthor, addresses::partner, addresses::partner}));
    }

    void contactEditsLastUntilTheWindowIsClosed() {
        // Opens the window anew at each call, so the text read is what a user would see on coming
        // back to it.
        const auto text = [] { return find<TextBox>(open(windows::contact), "Text1").text(); };
        open(windows::jargon);
        const QString original = text();
        QCOMPARE(original.count("\r\n"), 4);

        type(Instance(windows::contact), "x");
        // The letter lands in front, so the box has the focus with its cursor at the start and
        // nothing selected.
        QCOMPARE(text(), "x" + original);
        Instance(windows::contact).close();
        QCOMPARE(text(), original);
    }
};

WINDOW_TEST_MAIN(InfoWindowsTest)
#include "InfoWindowsTest.moc"
