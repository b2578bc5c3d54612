/*
 * Checks how RandomFill turns random draws into phrases, first with scripted draws and then with
 * its default source. The scripted tests pin down the order of the calls and both ends of the
 * range of draws. The last test is statistical and looks at many fills made one right after
 * another.
 */
#include "common/RandomFill.h"

#include <QTest>

#include <set>

using namespace outragix;

namespace {

// Hands out the given values in order and logs each call by name. One draw more than scripted
// makes at() throw, so too many draws cannot pass unnoticed.
struct ScriptedSource : RandomSource {
    explicit ScriptedSource(std::vector<float> values) : draws(std::move(values)) {}

    void reseed() override { calls += "reseed "; }
    float draw() override {
        calls += "draw ";
        return draws.at(next++);
    }

    std::vector<float> draws;
    std::size_t next = 0;
    QString calls;
};

PhraseCatalogue catalogueOf(std::size_t slotCount, const std::vector<Phrase>& phrases) {
    return {std::vector(slotCount, SlotDefinition{u"Combo", u"Rôle", phrases}),
            std::vector<Phrase>(slotCount, u"?")};
}

} // namespace

class RandomFillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reseedsOnceThenDrawsForEachSlotInOrder() {
        auto catalogue = catalogueOf(4, {u"a", u"b ", u"c", u"d"});
        catalogue.slot(2).setEditText(u"typed");
        // A draw times the four phrases, rounded down, gives the index: 0.99 gives 3.96 and so
        // "d", 0.25 gives exactly 1 and so "b ", 0.2499 gives 0.9996 and so "a".
        ScriptedSource source({0.99F, 0.25F, 0.2499F, 0});

        RandomFill(catalogue, source);

        QCOMPARE(source.calls, "reseed draw draw draw draw ");
        QCOMPARE(catalogue.editTexts(), (std::vector<Text>{u"d", u"b ", u"a", u"a"}));
    }

    void largestDrawPicksTheLastPhrase() {
        for (const std::size_t count : {1, 5, 35, 32767}) {
            std::vector<Phrase> phrases(count, u"other");
            phrases.back() = u"last";
            auto catalogue = catalogueOf(1, phrases);
            // The largest 32-bit value has to stay below 1 as a float; at 1 the index would equal
            // the count, one past the last phrase.
            ScriptedSource source({toUnitInterval(0xFFFFFFFF)});
            RandomFill(catalogue, source);
            QVERIFY(catalogue.slot(1).editText() == u"last");
        }
    }

    void fillsInQuickSuccessionAreIndependent() {
        auto catalogue = catalogueOf(40, {u"a", u"b", u"c", u"d"});
        std::set<std::vector<Text>> results;
        std::map<Text, int> firstDraws;
        for (int fill = 0; fill < 1000; ++fill) {
            RandomFill(catalogue);
            results.insert(catalogue.editTexts());
            ++firstDraws[catalogue.slot(1).editText()];
        }
        // Forty slots of four phrases allow 4 to the power of 40 fills, so even one repeat among a
        // thousand would point to draws that are not independent.
        QCOMPARE(results.size(), 1000U);
        for (const Text phrase : {u"a", u"b", u"c", u"d"})
            QVERIFY(firstDraws[phrase] > 150); // seven standard deviations below 250
    }
};

QTEST_APPLESS_MAIN(RandomFillTest)
#include "RandomFillTest.moc"
