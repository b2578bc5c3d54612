/*
 * Checks single ticks of a strip that moves left by 15 and starts again from the right once it is
 * out of sight.
 */
#include "common/ScrollingStrip.h"

#include <QTest>

using namespace outragix;

class ScrollingStripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tick_data() {
        QTest::addColumn<float>("before");
        QTest::addColumn<float>("after");
        QTest::newRow("moves left by the step") << 2400.F << 2385.F;
        QTest::newRow("one twip short does not wrap") << -9794.F << -9809.F;
        // The notice is 9795 wide, so its right edge is at 0 here. It restarts at the viewport's
        // width and takes its step: 3135 - 15 = 3120. At -9794 one twip still shows, and it moves
        // on.
        QTest::newRow("wraps when exactly out of sight") << -9795.F << 3120.F;
        QTest::newRow("an overshoot is not carried over") << -9809.F << 3120.F;
    }

    void tick() {
        QFETCH(float, before);
        Placed notice({before, 0, 9795, 315});
        const Placed viewport({3720, 1200, 3135, 375});
        ScrollingStrip{notice, viewport, 15}.tick();
        QTEST(notice.place().left, "after");
    }
};

QTEST_APPLESS_MAIN(ScrollingStripTest)
#include "ScrollingStripTest.moc"
