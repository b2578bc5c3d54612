// Rules that hold in all seven windows.
#include "Harness.h"
#include "Wiring.h"
#include "common/Pictures.h"
#include "platform/Buttons.h"
#include "platform/Label.h"

#include <QTabWidget>
#include <QTextLayout>

using namespace outragix;

namespace {

// Draws the label with room to spare, then looks for each pixel of its text in the window.
bool isWhollyInSight(QLabel& label) {
    // Grabbed before the label is resized, so that it shows the text as the user sees it, with any
    // control that covers it.
    const QImage window = label.window()->grab().toImage();
    // Grabbed images are measured in device pixels, widgets in logical ones. At a ratio of 1.5, a
    // label at (100, 40) in the window starts at (150, 60) in the image.
    const qreal scale = window.devicePixelRatio();
    constexpr int spare = 100;
    // A text aligned at the bottom moves down by 100 when the label grows by 100, so the corner is
    // moved up by as much. At a ratio of 1, row 100 of the label's image is then compared with the
    // first row of the label in the window.
    const QPoint spareAbove(0, label.alignment() & Qt::AlignBottom ? spare : 0);
    const QPoint corner =
        label.mapTo(label.window(), label.contentsRect().topLeft() - spareAbove) * scale;

    const QSize size = label.size();
    label.resize(size + QSize(0, spare));
    const QImage alone = label.grab(label.contentsRect()).toImage();
    // The label gets its real size back before its width is judged and before the window is
    // grabbed for the next label.
    label.resize(size);

    // Pixels of the ground are skipped, because the spare room may lie over other controls. A text
    // pixel that differs in the window has been cut off or covered.
    const QRgb ground = label.palette().window().color().rgb();
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (alone.pixel(x, y) != ground &&
                alone.pixel(x, y) != window.pixel(corner + QPoint(x, y)))
                return false;
    return label.minimumSizeHint().width() <= label.width(); // no word is too wide
}

// Labels that wrap are compared pixel by pixel; for the others it is enough that the width they
// ask for is there. Hidden labels are passed over, so the caller has to bring them into view
// first.
void checkLabelsInSight(const Window& window) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible())
            QVERIFY2(label->wordWrap() ? isWhollyInSight(*label)
                                       : label->sizeHint().width() <= label->width(),
                     qPrintable(label->objectName()));
}

} // namespace

class AllWindowsTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void noTextIsCutOffOrCovered_data() {
        QTest::addColumn<WindowId>("id");
        // newRow() takes a C string, so a window's name has to be null-terminated, as a string
        // literal is.
        for (const auto& [id, maker] : windowMakers())
            QTest::newRow(id.name.data()) << id;
    }
    void noTextIsCutOffOrCovered() {
        QFETCH(WindowId, id);
        const Window& window = open(id);
        checkLabelsInSight(window);
        if (auto* tabs = window.findChild<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page) {
                // Only the current page has visible labels, so each page is brought to the front
                // and the window checked again.
                tabs->setCurrentIndex(page);
                checkLabelsInSight(window);
            }
    }

    void barCaptionsLeaveRoomForTheirPictures() {
        for (const WindowId id : {windows::automatic, windows::creative})
            for (QPushButton* control : Instance(id).findChildren<QPushButton*>()) {
                // A tooltip is what tells the buttons of the bar from the window's other buttons.
                if (control->toolTip().isEmpty())
                    continue;
                const int pictureHeight = control->text() == "Aide" ? 48 : 32;
                // The caption has to fit below the picture and within the edges. In a button of 60
                // by 70 with a picture of 32, the room starts at (2, 33) and measures 56 by 35.
                const QRect room = control->rect().adjusted(2, 1 + pictureHeight, -2, -2);
                // The cast to a reference throws if a button is of another class, so none goes
                // unchecked.
                QVERIFY2(room.contains(dynamic_cast<Button&>(*control).captionArea()),
                         qPrintable(control->text()));
            }
    }

    void eachSegmentOfTheUsageStartsALine() {
        const auto& usage = find<Label>(Instance(windows::help), "Label8");
        // QLabel does not tell where its lines break, so the text is laid out again with the
        // label's own font and width.
        QTextLayout layout(usage.text(), usage.font());
        QList<int> lineStarts;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(usage.width());
            lineStarts << line.textStart();
        }
        layout.endLayout();
        // A segment that is missing from the text fails too: indexOf() then gives -1, where no
        // line starts.
        for (const char* segment : {"-Faire", "**FONCTION \"AUTO", "-Générer", "Ensuite"})
            QVERIFY2(lineStarts.contains(usage.text().indexOf(segment)), segment);
    }

    void tabOrder_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("order");
        // This run ends with a space and the next one does not, because split() would turn a space
        // too many into an empty name.
        const QString slots2To8 = "Combo2 Combo3 Combo4 Combo5 Combo6 Combo7 Combo8 ";
        const QString bar = "Command2 Command4 Command3 Command5 Command6 Command7 Command8";
        QTest::newRow("home visits the options that are not selected")
            << windows::home << "Option1 Option2 Command1 Picture3 Picture4 Option3";
        QTest::newRow("automatic") << windows::automatic
                                   << "Combo1 Command1 " + slots2To8 +
                                          "Combo9 Combo10 Combo11 Combo12 Text1 Picture1 " + bar;
        QTest::newRow("jargon") << windows::jargon
                                << "Combo1 Command1 " + slots2To8 + "Text1 Picture1 " + bar;
        QTest::newRow("creative")
            << windows::creative
            << "Combo1 " + slots2To8 +
                   "Combo9 Command1 Text1 Command2 Command3 Command4 Command5 " +
                   "Picture1 Combo10 Combo11 Combo12 Command6 Command7 Command8 Command9";
        QTest::newRow("help") << windows::help << "Onglets bt_ok bt_crédits";
        QTest::newRow("contact") << windows::contact << "Text1";
    }
    void tabOrder() {
        QFETCH(WindowId, id);
        QFETCH(QString, order);
        const Window& window = open(id);
        const QStringList names = order.split(u' ');
        // The focus is checked before each Tab, so the first control must already have it when the
        // window opens.
        for (const QString& name : names) {
            QVERIFY2(find(window, name).hasFocus(), qPrintable(name));
            press(window, Qt::Key_Tab);
        }
        // The last Tab has to wrap round to the first control, and Shift+Tab from there to the
        // last. With the six stops of the home window, that is (0 + 6 - 1) % 6 = 5.
        QVERIFY(find(window, names.front()).hasFocus());
        press(window, Qt::SHIFT | Qt::Key_Backtab);
        QVERIFY(find(window, names.back()).hasFocus());
    }

    // A file that cannot be loaded gives a null pixmap of 0 by 0, so a missing picture fails here
    // as well as one of the wrong size.
    void everyPictureLoadsAtItsSize() {
        for (const Picture& icon :
             {ArrowIcon, BackArrowIcon, BananaIcon, CameraIcon, ContactIcon, DoorIcon, FolderIcon,
              GreenQuestionMarkIcon, PageIcon, PencilIcon, PrinterIcon, QuestionMarkIcon})
            QVERIFY2(icon.pixmap().size() == QSize(32, 32), icon.file);
        QCOMPARE(HelpPicture.pixmap().size(), QSize(48, 48));
        QCOMPARE(BannerPicture.pixmap().size(), QSize(512, 73));
        QCOMPARE(BananaPicture.pixmap().size(), QSize(167, 200));
    }
};

WINDOW_TEST_MAIN(AllWindowsTest)
#include "AllWindowsTest.moc"
