/*
 * Pins the size of the eight jargon slots and the exact paragraph laid out from their first
 * phrases, so a lost phrase or a changed line break shows at once.
 */
#include "../Catalogues.h"
#include "jargon/JargonCatalogue.h"
#include "jargon/JargonLayout.h"

#include <QTest>

using namespace outragix;

class JargonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void repeatedPhrasesAllCount() {
        QCOMPARE(itemCounts(jargonCatalogue()), (QList{9, 10, 10, 10, 9, 10, 7, 5}));
    }

    void paragraphIsTwoLinesAndAFullStop() {
        QCOMPARE(QString::fromStdU16String(JargonLayout(firstPhrases(jargonCatalogue()))),
                 "Avec la situation précédente il convient de\r\n"
                 "étudier toutes les solutions envisageables.");
    }
};

QTEST_APPLESS_MAIN(JargonTest)
#include "JargonTest.moc"
