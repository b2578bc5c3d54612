// A long walk of clicks, edits and closes over all the windows, the same at every run.
#include "Harness.h"
#include "Wiring.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QComboBox>

#include <random>

using namespace outragix;

namespace {

using GeneratorTexts = std::map<const QWidget*, QStringList>;

// Takes a snapshot of the letter and the slots of each generator, keyed by window, so that two
// snapshots can be compared as a whole or with one window left out.
GeneratorTexts generatorTexts() {
    GeneratorTexts texts;
    for (const WindowId id : {windows::automatic, windows::creative, windows::jargon}) {
        const Window& window = Instance(id);
        texts[&window] << find<TextBox>(window, "Text1").text();
        for (const QComboBox* combo : window.findChildren<QComboBox*>())
            texts[&window] << combo->currentText();
    }
    return texts;
}

bool takesTyping(const QWidget* control) {
    return qobject_cast<const QComboBox*>(control) || dynamic_cast<const TextBox*>(control);
}

QString captionOf(const QWidget* control) {
    return control->property("text").toString();
}

// Keeps the visible controls that react to typing or clicking. Captions starting with Quitte are
// left out because that button ends the program's event loop, not just a window.
QList<QWidget*> targetsIn(const Window& window) {
    QList<QWidget*> targets = window.findChildren<QWidget*>();
    targets.removeIf([](const QWidget* control) {
        const bool answers = takesTyping(control) || control->inherits("QAbstractButton") ||
                             control->inherits("QLabel") || control->inherits("QTabBar");
        return !answers || !control->isVisible() || captionOf(control).startsWith("Quitte");
    });
    return targets;
}

} // namespace

class RandomWalkTest : public WindowTest {
    Q_OBJECT

    std::mt19937 chance_{2002};

    // The list must not be empty, since its size is the divisor. The fixed seed makes the choices
    // repeat from run to run.
    template <class List>
    auto oneOf(const List& list) {
        return list[static_cast<int>(chance_() % list.size())];
    }

    // Gives whether the step was one that may change the texts of its window.
    bool takeStep(Window& window) {
        if (chance_() % 8 == 0) {
            // One step in eight closes the window and still gives false, so closing a generator
            // must leave its texts as they were.
            window.close();
            return false;
        }
        QWidget* target = oneOf(targetsIn(window));
        if (takesTyping(target)) {
            pasteInto(*target, oneOf(QStringList{"", "go", "<b>&é</b>", "🍌\r\n\u00A0", "שלום"}));
            type(window, "a");
            return true;
        }
        // The caption is read before the click, which may take the target's window away.
        const bool writes = captionOf(target) == "Générez" || captionOf(target) == "Reset";
        click(*target);
        // A message box left open would keep the input of the following steps from the other
        // windows.
        if (QWidget* message = QApplication::activeModalWidget())
            message->close();
        return writes;
    }

private Q_SLOTS:
    // Each step picks a visible window at random and compares snapshots taken before and after. A
    // text that changes in a generator other than the one worked on fails at once, with the step
    // and the window named.
    void nothingIsLostOrDoubled() {
        click(open(windows::home), "Command1");
        QSet<QString> visited;

        for (int step = 0; step < 4000; ++step) {
            const QString name = oneOf(visibleWindows().split(u' '));
            visited << name;
            Window& window = open({name.toStdString()});
            GeneratorTexts before = generatorTexts();

            const bool mayHaveWritten = takeStep(window);

            GeneratorTexts after = generatorTexts();
            if (mayHaveWritten) {
                // Only the window worked on is excused: after a step that writes in the creative
                // window, the automatic and jargon texts must still match. For a window that is no
                // generator, erase finds no key and all three are compared.
                before.erase(&window);
                after.erase(&window);
            }
            const QByteArray where = "step " + QByteArray::number(step) + " in " + name.toUtf8();
            QVERIFY2(before == after, where);
            QVERIFY2(!visibleWindows().isEmpty(), where);
            // removeDuplicates gives the number of names it took out, so zero means that no window
            // exists twice.
            QVERIFY2(existingWindows().split(u' ').removeDuplicates() == 0, where);
        }
        // Proves that the walk was long enough to work in each window that the program can make.
        QCOMPARE(visited.size(), std::ssize(windowMakers()));
    }
};

WINDOW_TEST_MAIN(RandomWalkTest)
#include "RandomWalkTest.moc"
