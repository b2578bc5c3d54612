/*
 * Holds the letter catalogues and their layout to exact counts and text, from the stored phrases
 * through firstPhrases to the finished letter. Slots are numbered from 1 to 12.
 */
#include "../Catalogues.h"
#include "letters/LetterCatalogue.h"
#include "letters/LetterLayout.h"

#include <QTest>

using namespace outragix;

class LetterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noPhraseIsLostOrTidied() {
        auto catalogue = automaticLetterCatalogue();
        QCOMPARE(itemCounts(catalogue), (QList{35, 15, 14, 23, 18, 14, 20, 23, 22, 13, 15, 22}));
        const PhraseSlot& opening = catalogue.slot(1);
        // Items 10 and 20 hold the same text, so dropping duplicates would break this and the
        // count of 35.
        QVERIFY(opening.item(10) == opening.item(20));
        for (const std::int16_t index : {22, 24, 28})
            QVERIFY(opening.item(index).ends_with(u' '));
    }

    void placeholdersDifferBetweenTheWindows() {
        auto automatic = automaticLetterCatalogue();
        auto creative = creativeLetterCatalogue();
        QList<int> differing;
        for (int number = 1; number <= 12; ++number)
            if (automatic.slot(number).editText() != creative.slot(number).editText())
                differing << number;
        QCOMPARE(differing, (QList{1, 2, 7, 9, 11}));
    }

    void layoutKeepsEveryBlankAndMark() {
        // The first gap shows two spaces, one from the phrase "1 " and one from the layout, and a
        // phrase reading %1 must come out unreplaced.
        QCOMPARE(QString::fromStdU16String(LetterLayout(
                     {u"1 ", u"", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"%1", u"11", u"12"})),
                 "Espèce de 1  , 3 4\r\n5, 6 7 8 9 ! \r\nVa %1 ! \r\nSigné : Ton 11 12.");
        QCOMPARE(LetterLayout(firstPhrases(automaticLetterCatalogue())).size(), 209U);
    }
};

QTEST_APPLESS_MAIN(LetterTest)
#include "LetterTest.moc"
