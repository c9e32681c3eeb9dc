// The table of positions summary finds lines and items by: against a plain multimap of the same
// operations, with hashes chosen so that entries share their first slots, runs wrap round the
// table's end, and entries are taken out of the middle of runs.

#include "PositionTable.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

class TestPositionTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsAMultimap_data();
    void sameAsAMultimap();
};

void TestPositionTable::sameAsAMultimap_data()
{
    QTest::addColumn<int>("hashes");
    QTest::addColumn<int>("operations");
    // Few hashes: long runs of entries of one hash, in one shard.
    QTest::newRow("one hash") << 1 << 400;
    QTest::newRow("five hashes") << 5 << 2000;
    // Many: spread over the shards and over each shard's slots, the table grown many times.
    QTest::newRow("many hashes") << 100000 << 200000;
}

void TestPositionTable::sameAsAMultimap()
{
    QFETCH(int, hashes);
    QFETCH(int, operations);
    QRandomGenerator random(42);
    // A third of the hashes with the highest tag of their shard: they take its last slots, so
    // that their runs wrap round to the first.
    std::vector<quint64> pool;
    for (int i = 0; i < hashes; ++i) {
        const quint64 hash = random.generate64();
        pool.push_back(i % 3 == 0 ? hash | Q_UINT64_C(0x000FFFFFF0000000) : hash);
    }
    PositionTable table;
    std::multimap<quint64, qint64> expected; // hash -> position
    qint64 next = 0;
    for (int op = 0; op < operations; ++op) {
        const quint64 hash = pool[random.bounded(static_cast<quint32>(pool.size()))];
        const auto [first, last] = expected.equal_range(hash);
        const std::size_t among = static_cast<std::size_t>(std::distance(first, last));
        // Look for one position of the hash, at random among those it has, or one it lacks.
        const qint64 wanted =
            among > 0 && random.bounded(4) > 0
                ? std::next(first, random.bounded(static_cast<int>(among)))->second
                : next + 1;
        const PositionTable::Slot slot =
            table.find(hash, [&](qint64 position) { return position == wanted; });
        QCOMPARE(slot.found, wanted < next);
        if (!slot.found) {
            table.insert(hash, next);
            expected.emplace(hash, next++);
            continue;
        }
        QCOMPARE(slot.position, wanted);
        auto it = first;
        while (it->second != wanted) {
            ++it;
        }
        if (random.bounded(2) == 0) {
            table.erase(slot);
            expected.erase(it);
        } else {
            table.replace(slot, next);
            it->second = next++;
        }
        QCOMPARE(table.size(), static_cast<qint64>(expected.size()));
    }
    // Every entry left is found, each once.
    for (const auto& [hash, position] : expected) {
        int seen = 0;
        table.find(hash, [&](qint64 at) {
            seen += at == position ? 1 : 0;
            return false;
        });
        QCOMPARE(seen, 1);
    }
}

QTEST_GUILESS_MAIN(TestPositionTable)
#include "tst_positiontable.moc"
