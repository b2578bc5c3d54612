/*
 * Works the automatic, creative and jargon windows as a user would and checks their letters,
 * slots, clipboard, printing and buttons. Most tests run once for each generator, from rows that
 * addGeneratorRows makes out of window ids. Controls are found by object name, buttons by the
 * start of their caption. Each test begins with new windows and an empty clipboard, so none
 * depends on what another left behind.
 */
#include "Harness.h"
#include "jargon/JargonLayout.h"
#include "letters/LetterLayout.h"
#include "platform/Buttons.h"
#include "platform/ComboBox.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

using namespace outragix;

namespace {

void addGeneratorRows(std::initializer_list<WindowId> ids = {windows::automatic, windows::creative,
                                                             windows::jargon}) {
    QTest::addColumn<WindowId>("id");
    for (const WindowId id : ids)
        QTest::newRow(id.name.data()) << id;
}

// Takes the first push button whose caption starts with the given text, whatever its case, and
// stops the program if there is none. A start shared by two buttons would make the choice depend
// on the order of the children.
Button& button(const Window& window, const QString& captionStart) {
    for (auto* candidate : window.findChildren<QPushButton*>())
        if (candidate->text().startsWith(captionStart, Qt::CaseInsensitive))
            return dynamic_cast<Button&>(*candidate);
    qFatal("no such button: %s", qPrintable(captionStart));
}

} // namespace

class GeneratorWindowTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void generatingAtRandomReplacesSlotsAndText_data() {
        addGeneratorRows({windows::automatic, windows::jargon});
    }
    void generatingAtRandomReplacesSlotsAndText() {
        QFETCH(WindowId, id);
        Window& window = open(id);
        auto& letter = find<TextBox>(window, "Text1");
        QCOMPARE(letter.text(), "");
        // Both the slot and the letter are changed by hand first, so that text surviving the click
        // would show up in the checks below.
        pasteInto(find(window, "Combo1"), "typed");
        pasteInto(letter, "edited");

        click(button(window, "Générez"));

        std::vector<Text> shown;
        // The combo boxes are numbered from 1 without gaps, and shown collects them in that order
        // because the layout takes its phrases by position.
        for (int number = 1; number <= window.findChildren<QComboBox*>().size(); ++number) {
            const auto& combo = find<ComboBox>(window, "Combo" + QString::number(number));
            QVERIFY(combo.findText(combo.currentText()) >= 0);
            // The phrase comes from the list, yet no entry is selected: the fill sets the text and
            // not the index.
            QCOMPARE(combo.currentIndex(), -1);
            shown.push_back(combo.currentText().toStdU16String());
        }
        // The expected letter is built by the program's own layout from the phrases on show. This
        // proves that slots and letter agree, not that the layout itself is right.
        const Layout layout = id == windows::jargon ? JargonLayout : LetterLayout;
        QCOMPARE(letter.text(), QString::fromStdU16String(layout(shown)));
    }

    // Checks that the creative letter follows the slots as edited, that generating again gives the
    // same letter, and that Reset clears the letter without touching the slots.
    void creativeLetterIsMadeOfTheUsersSlots() {
        // The slot of the same name in another generator serves as a control: emptying Combo10 in
        // the creative window must not reach it.
        const auto& otherSlot = find<ComboBox>(Instance(windows::automatic), "Combo10");
        Window& window = open(windows::creative);
        auto& letter = find<TextBox>(window, "Text1");
        pasteInto(find(window, "Combo10"), "");
        find(window, "Combo11").setFocus();
        press(window, Qt::Key_Down);
        // The emptied Combo10 stands between "Va " and " ! ", which leaves two blanks in a row in
        // "Va  ! ".
        const QString expected = "Espèce de Intro Intro suite, On en-\r\n"
                                 "chaîne..., Et on s'ex- prime... ! \r\n"
                                 "Va  ! \r\n"
                                 "Signé : Ton Dévoué ???.";

        click(button(window, "Générez"));
        QCOMPARE(letter.text(), expected);
        // A scroll bar whose maximum is 0 has nowhere to go, so the whole letter fits in the box.
        QCOMPARE(letter.verticalScrollBar()->maximum(), 0);
        click(button(window, "Reset"));
        // Reset leaves a single blank, not an empty text.
        QCOMPARE(letter.text(), " ");
        click(button(window, "Générez"));
        QCOMPARE(letter.text(), expected);
        QCOMPARE(otherSlot.currentText(), "Pour finir");
    }

    void hostileTextIsCarriedThrough_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("copied");
        const auto unchanged = [](const char* row, const QString& text) {
            QTest::newRow(row) << text << text;
        };
        unchanged("empty", "");
        unchanged("emoji", "🍌👩‍👩‍👧");
        unchanged("right to left", "\u202Eشكرا שלום\u202C");
        unchanged("markup", "<b>&amp; &x</b><img src=a> %1 %s");
        // The null character is appended separately because a QString made from a char literal
        // ends at the first null.
        unchanged("control characters", QString("\t\x01\x1B[2J\x7F") + QChar(0));
        unchanged("endless word", QString(100'000, u'W'));
        // Here the copy differs from the input: the lone CR and the lone LF each become a CR LF
        // pair.
        QTest::newRow("lone CR and LF end a line") << "a\rb\nc"
                                                   << "a\r\nb\r\nc";
    }
    // Sends the text along two ways, straight into the letter and through a slot into a generated
    // letter, and compares what Copiez puts on the clipboard. The repaints make the window draw
    // the text at once, so that a failure in drawing shows here too.
    void hostileTextIsCarriedThrough() {
        QFETCH(QString, text);
        QFETCH(QString, copied);
        Window& window = open(windows::creative);

        pasteInto(find(window, "Text1"), text);
        window.repaint();
        click(button(window, "Copiez"));
        QCOMPARE(clipboard(), copied);

        pasteInto(find(window, "Combo10"), text);
        click(button(window, "Générez"));
        window.repaint();
        click(button(window, "Copiez"));
        QVERIFY(clipboard().contains("\r\nVa " + copied + " ! \r\n"));
    }

    void copySelectsAllButSparesTheClipboardWhenEmpty_data() { addGeneratorRows(); }
    void copySelectsAllButSparesTheClipboardWhenEmpty() {
        QFETCH(WindowId, id);
        Window& window = open(id);
        auto& letter = find<TextBox>(window, "Text1");
        // The clipboard gets a known text first, because after init an untouched clipboard and one
        // overwritten with nothing would look alike.
        QApplication::clipboard()->setText("kept");
        click(button(window, "Copiez"));
        QCOMPARE(clipboard(), "kept");

        click(button(window, "Générez"));
        click(button(window, "Copiez"));
        QCOMPARE(clipboard(), letter.text());
        // One typed letter replaces everything only if copying left the focus in the text box with
        // the whole text selected.
        type(window, "x");
        QCOMPARE(letter.text(), "x");
    }

    // Copying moves the focus to the text box and selects its text, so a Return key still held
    // down would replace the text with a line end.
    void holdingEnterOnCopyDoesNotTypeOverTheText() {
        Window& window = open(windows::jargon);
        pasteInto(find(window, "Text1"), "kept");
        QApplication::clipboard()->clear();
        button(window, "Copiez").setFocus();

        QTest::keyPress(window.windowHandle(), Qt::Key_Return);
        // Built by hand to carry the auto-repeat flag, and sent to whatever has the focus by now,
        // as the repeats of a real key would be.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, {}, "\r", true);
        QApplication::sendEvent(window.focusWidget(), &repeat);
        QTest::keyRelease(window.windowHandle(), Qt::Key_Return);

        QCOMPARE(find<TextBox>(window, "Text1").text(), "kept");
        QCOMPARE(clipboard(), "kept");
    }

    // Relies on runWindowTest having pointed CUPS at no server. The click returns while the
    // message is still up, so the report must not wait in an event loop of its own.
    void failedPrintIsReportedAndKeepsTheText() {
        Window& window = open(windows::jargon);
        pasteInto(find(window, "Text1"), "kept");
        click(button(window, "Imprimez"));
        QCOMPARE(window.findChildren<QMessageBox*>().size(), 1);
        QVERIFY(window.findChild<QMessageBox*>()->isVisible());
        QCOMPARE(find<TextBox>(window, "Text1").text(), "kept");
    }

    void barOpensEachWindowOnceAndHidesNone_data() { addGeneratorRows(); }
    // Clicks each button twice and compares the full list of visible windows, so both a second
    // copy and a hidden window would show. From the jargon window the list is "Bienvenue
    // Jargonaute" after the first caption and "Bienvenue Jargonaute aide" after the second.
    void barOpensEachWindowOnceAndHidesNone() {
        QFETCH(WindowId, id);
        Window& window = open(id);
        QStringList expected{window.objectName()};
        for (const auto& [caption, name] : {std::pair{"Retourner", "Bienvenue"},
                                            {"Aide", "aide"},
                                            {"@ propos", "Form2"},
                                            {"Contact", "Form3"}}) {
            click(button(window, caption));
            click(button(window, caption));
            expected << name;
            // visibleWindows sorts its names, so the expected ones have to be in the same order.
            expected.sort();
            QCOMPARE(visibleWindows(), expected.join(u' '));
        }
    }

    void helpButtonTurnsGreenWhileHeldDown_data() { addGeneratorRows(); }
    void helpButtonTurnsGreenWhileHeldDown() {
        QFETCH(WindowId, id);
        Button& help = button(open(id), "Aide");
        // Looks for one pixel of opaque green along a row a third of the way down the button's
        // face.
        const auto showsGreen = [&help] {
            const QImage face = help.grab().toImage();
            for (int x = 0; x < face.width(); ++x)
                if (face.pixel(x, face.height() / 3) == 0xFF008000)
                    return true;
            return false;
        };
        QVERIFY(!showsGreen());
        QTest::mousePress(&help, Qt::LeftButton);
        // The creative window is the exception: its help button shows no green while held.
        QCOMPARE(showsGreen(), id != windows::creative);
    }

    void noticeScrollsWhileHidden_data() {
        addGeneratorRows({windows::automatic, windows::jargon});
    }
    void noticeScrollsWhileHidden() {
        QFETCH(WindowId, id);
        Hide(id);
        const auto& notice = find<Label>(Instance(id), "Label8");
        const int start = notice.x();
        // The label moves by timer, so the check is repeated until it has gone more than three
        // pixels to the left or the wait runs out.
        QTRY_VERIFY(notice.x() < start - 3);
    }

    void onlyQuitEndsAGenerator_data() { addGeneratorRows(); }
    // Closing a generator must leave it on show, while Quitte must end the event loop with code 0.
    void onlyQuitEndsAGenerator() {
        QFETCH(WindowId, id);
        Window& window = open(id);
        window.close();
        QCOMPARE(visibleWindows(), window.objectName());

        QTimer::singleShot(0, &window, [&window] { click(button(window, "Quitte")); });
        // If Quitte did nothing, exec would never return; this timer ends it after ten seconds
        // with code 1, which fails the comparison.
        QTimer::singleShot(10'000, &window, [] { QApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

WINDOW_TEST_MAIN(GeneratorWindowTest)
#include "GeneratorWindowTest.moc"
