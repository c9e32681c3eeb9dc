/*
 * Keeps each shard as an array probed linearly from an entry's home slot, wrapping at the end,
 * with zero for an empty slot; since a search stops at the first empty slot, inserts grow a shard
 * before it is over 80% full and erase moves later entries back instead of leaving a hole.
 */
#include "PositionTable.h"

void PositionTable::place(std::vector<quint64>& entries, quint64 entry)
{
    std::size_t i = home(entry >> kPositionBits, entries.size());
    while (entries[i] != 0) {
        i = i + 1 == entries.size() ? 0 : i + 1;
    }
    entries[i] = entry;
}

void PositionTable::grow(Shard& shard)
{
    // Half as large again, so that the table is between 53% and 80% full.
    std::vector<quint64> larger(std::max<std::size_t>(16, shard.entries.size() * 3 / 2), 0);
    for (quint64 entry : shard.entries) {
        if (entry != 0) {
            place(larger, entry);
        }
    }
    shard.entries.swap(larger);
}

void PositionTable::insert(quint64 hash, qint64 position)
{
    Q_ASSERT(position >= 0 && position <= kMaxPosition);
    Shard& shard = m_shards[shardOf(hash)];
    // At 16 slots the 13th entry grows the shard to 24; an empty shard gets 16 slots at its first
    // insert.
    if ((shard.used + 1) * 5 > shard.entries.size() * 4) {
        grow(shard);
    }
    // Position plus one, so that position 0 never makes the all-zero entry of an empty slot.
    place(shard.entries, tagOf(hash) << kPositionBits | (static_cast<quint64>(position) + 1));
    ++shard.used;
}

void PositionTable::replace(const Slot& slot, qint64 position)
{
    quint64& entry = m_shards[slot.shard].entries[slot.index];
    entry = (entry & ~kPositionMask) | (static_cast<quint64>(position) + 1);
}

void PositionTable::erase(const Slot& slot)
{
    Shard& shard = m_shards[slot.shard];
    std::vector<quint64>& entries = shard.entries;
    const std::size_t n = entries.size();
    // The entries after it that would no longer be found from their first slot move back.
    std::size_t hole = slot.index;
    for (std::size_t j = hole + 1 == n ? 0 : hole + 1; entries[j] != 0;
         j = j + 1 == n ? 0 : j + 1) {
        const std::size_t first = home(entries[j] >> kPositionBits, n);
        // An entry stays when its home lies cyclically after the hole and up to its own slot;
        // otherwise it moves into the hole, where it is still reachable from its home.
        const bool stays = hole <= j ? (hole < first && first <= j) : (hole < first || first <= j);
        if (!stays) {
            entries[hole] = entries[j];
            hole = j;
        }
    }
    entries[hole] = 0;
    --shard.used;
}

qint64 PositionTable::size() const
{
    qint64 n = 0;
    for (const Shard& shard : m_shards) {
        n += static_cast<qint64>(shard.used);
    }
    return n;
}
