// The controls that take typing neither lose nor alter it.
#include "Harness.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>

using namespace outragix;

class ControlsTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void comboNeitherCompletesNorLearnsNorCuts() {
        auto& combo = find<ComboBox>(open(windows::creative), "Combo11");
        for (const char* typed : {"go", "gorille"}) {
            pasteInto(combo, "");
            type(combo, typed);
            press(combo, Qt::Key_Return);
            press(combo, Qt::Key_Tab);
            QCOMPARE(combo.currentText(), typed);
        }
        // A stock editable QComboBox adds typed text to its list on Return, so an unchanged count
        // shows that neither word was added.
        QCOMPARE(combo.count(), 15);

        // A QLineEdit stops at 32,767 characters by default, so 40,000 get through only if that
        // limit is raised.
        pasteInto(combo, QString(40'000, u'x'));
        QCOMPARE(combo.currentText().size(), 40'000);
    }

    void pickingTheSameEntryAgainRestoresIt() {
        auto& combo = find<ComboBox>(open(windows::creative), "Combo11");
        // In the second round the entry is already the current one, so picking it changes no
        // index, yet it must still replace the typed text.
        for (int round = 0; round < 2; ++round) {
            pasteInto(combo, "typed over");
            press(combo, Qt::Key_F4);
            QTest::keyClick(combo.view(), Qt::Key_Home);
            QTest::keyClick(combo.view(), Qt::Key_Return);
            QCOMPARE(combo.currentText(), "Dévoué");
        }
    }

    void openingTheListAndPressingEnterKeepsTheText() {
        auto& combo = find<ComboBox>(open(windows::creative), "Combo11");
        for (const char* text : {"in no list", "Voisin", "typed over a pick"}) {
            pasteInto(combo, text);
            // Return follows with no move in the list, so nothing was picked and the edited text
            // has to outlast the popup.
            press(combo, Qt::Key_F4);
            QTest::keyClick(combo.view(), Qt::Key_Return);
            QTest::keyClick(combo.view(), Qt::Key_Escape);
            QCOMPARE(combo.currentText(), text);
        }
    }

    void wheelSparesAComboThatIsNotFocused() {
        auto& combo = find<ComboBox>(open(windows::creative), "Combo11");
        // One notch down, sent straight to a combo that this test never focuses, so the starting
        // text must stay.
        QWheelEvent turn({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&combo, &turn);
        QCOMPARE(combo.currentText(), "Signé :");
    }

    void textBoxCopiesPlainTextWithCrLf() {
        auto& box = find<TextBox>(open(windows::creative), "Text1");
        // CRLF, a lone LF and a lone CR must each end up as one CRLF, and Return and Shift+Return
        // add one more each, which gives the two at the end. The no-break space is there because
        // QTextEdit's own plain text turns it into an ordinary space.
        pasteInto(box, "a\u00A0!\r\nb\nc\rd");
        press(box, Qt::Key_Return);
        press(box, Qt::SHIFT | Qt::Key_Return);
        press(box, Qt::CTRL | Qt::Key_A);
        press(box, Qt::CTRL | Qt::Key_C);

        QCOMPARE(box.text(), "a\u00A0!\r\nb\r\nc\r\nd\r\n\r\n");
        QCOMPARE(clipboard(), box.text());
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    }

    void pastingAnEmptyClipboardChangesNothing() {
        auto& box = find<TextBox>(open(windows::creative), "Text1");
        pasteInto(box, "kept");
        QApplication::clipboard()->setMimeData(new QMimeData);
        // Selecting everything first matters: a paste that replaced the selection with nothing
        // would empty the box.
        press(box, Qt::CTRL | Qt::Key_A);
        press(box, Qt::CTRL | Qt::Key_V);
        QCOMPARE(box.text(), "kept");
    }

    void pastedMarkdownIsNotInterpreted() {
        auto& box = find<TextBox>(open(windows::creative), "Text1");
        // The clipboard takes ownership of this object, so the test must not delete it. It offers
        // the same text in two formats, and the asterisks survive only if the Markdown one is not
        // rendered.
        auto* copied = new QMimeData;
        copied->setData("text/markdown", "**x**");
        copied->setText("**x**");
        QApplication::clipboard()->setMimeData(copied);
        box.paste();
        QCOMPARE(box.text(), "**x**");
    }

    void endlessWordDoesNotFreezeTheTextBox() {
        auto& box = find<TextBox>(open(windows::creative), "Text1");
        QElapsedTimer clock;
        clock.start();
        pasteInto(box, QString(2'000'000, u'W'));
        // Painting at once puts the cost of laying out and drawing the single unbroken word inside
        // the measured time.
        box.repaint();
        QCOMPARE(box.text().size(), 2'000'000);
        QVERIFY(clock.elapsed() < 20'000); // a few seconds, or else more than a minute
    }

    void contextMenuIsInFrench() {
        auto& box = find<TextBox>(open(windows::creative), "Text1");
        // The first entry is Undo; its text can also carry a mnemonic mark and a shortcut, hence
        // contains rather than equality.
        QVERIFY(box.createStandardContextMenu()->actions().front()->text().contains("Annuler"));
    }
};

WINDOW_TEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
