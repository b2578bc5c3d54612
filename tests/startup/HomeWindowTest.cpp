/*
 * Drives the home window by mouse and keyboard and checks which windows exist, which are visible
 * and which option is chosen. Pressing Command1 hides the home window, shows the chosen mode and
 * puts the choice back to Option1, so tests that press it again must first reopen the window or
 * expect nothing to happen. The rest covers reopening after a close, the timed picture and the
 * link.
 */
#include "Harness.h"
#include "common/AddressesAndNames.h"
#include "platform/Buttons.h"
#include "platform/Containers.h"

#include <QTimer>

using namespace outragix;

class HomeWindowTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void switchShowsTheChosenModeAloneAndResetsTheChoice() {
        Window& home = open(windows::home);
        QCOMPARE(existingWindows(), "Bienvenue");

        // Option2 comes twice so that the second pass meets a window that already exists. Label3
        // leaves the reset Option1 in place, which leads to "auto".
        for (const auto& [clicked, shown] : {std::pair{"Option3", "Jargonaute"},
                                             {"Option2", "creation"},
                                             {"Option2", "creation"},
                                             {"Label3", "auto"}}) { // a label chooses nothing
            open(windows::home);
            click(home, clicked);
            click(home, "Command1");
            QCOMPARE(visibleWindows(), shown);
            QCOMPARE(existingWindows(), "Bienvenue Jargonaute auto creation");
            QVERIFY(find<OptionButton>(home, "Option1").isChecked());
        }
    }

    void secondPressFindsTheWindowHiddenAndDoesNothing_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("double click") << Qt::Key_unknown;
        QTest::newRow("Space twice") << Qt::Key_Space;
        QTest::newRow("Enter twice") << Qt::Key_Return;
    }

    void secondPressFindsTheWindowHiddenAndDoesNothing() {
        QFETCH(Qt::Key, key);
        Window& home = open(windows::home);
        click(home, "Option3");
        QWidget& start = find(home, "Command1");
        start.setFocus();
        // The first press hides the window and resets the choice to Option1, so a second press
        // that still took effect would bring up "auto" instead of leaving Jargonaute alone.
        for (int round = 0; round < 2; ++round) {
            if (key == Qt::Key_unknown)
                click(start);
            else
                press(home, key);
            QCOMPARE(visibleWindows(), "Jargonaute");
        }
    }

    void arrowsSelectEvenFromAnOptionReachedByTab() {
        Window& home = open(windows::home);
        press(home, Qt::Key_Tab);
        press(home, Qt::Key_Down);
        QVERIFY(find<OptionButton>(home, "Option3").isChecked());
    }

    void showingRightAfterClosingGivesAFreshWindow() {
        open(windows::jargon);
        Window& old = open(windows::home);
        click(old, "Option2");
        // Waiting until the picture has left 240 makes the final check meaningful, since only a
        // fresh window has it back there.
        QTRY_VERIFY(find<PictureBox>(old, "Picture4").place().left < 240);

        old.close();
        // No event loop runs between closing and showing, so the new window is looked up through
        // Instance and the old reference is not used again.
        Show(windows::home);

        QCOMPARE(visibleWindows(), "Bienvenue Jargonaute");
        QVERIFY(find<OptionButton>(Instance(windows::home), "Option1").isChecked());
        QCOMPARE(find<PictureBox>(Instance(windows::home), "Picture4").place().left, 240.F);
    }

    void bananaKeepsItsPaceAndLosesNoFractionOfAPixel() {
        const Window& home = Instance(windows::home);
        const auto& banana = find<PictureBox>(home, "Picture4");
        auto* timer = home.findChild<QTimer*>("Timer1");
        int ticks = 0;
        timer->callOnTimeout(&home, [&ticks] { ++ticks; });

        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY(ticks >= 20);

        // Only a lower bound is checked, because a busy machine can delay ticks but must not make
        // them come early.
        QVERIFY(clock.elapsed() >= 15 * ticks);
        // Each tick moves 10 twips, so 20 ticks give 240 - 200 = 40. At 15 twips to a pixel that
        // is two thirds of a pixel, and rounding at every step would drift from this sum.
        QCOMPARE(banana.place().left, static_cast<Twips>(240 - 10 * ticks));
    }

    void linkOpensTheSiteOnEachClick() {
        Window& home = open(windows::home);
        // Sent to the native window rather than the label, so Qt itself has to find the label
        // under that point.
        QTest::mouseDClick(home.windowHandle(), Qt::LeftButton, {},
                           find(home, "Label4").geometry().center());
        QTest::mouseClick(&find(home, "Label4"), Qt::RightButton);
        QCOMPARE(openedPages, QStringList(2, addresses::product));
    }
};

WINDOW_TEST_MAIN(HomeWindowTest)
#include "HomeWindowTest.moc"
