#pragma once

#include <QtGlobal>

#include <vector>

// A table of positions in the inputs (where a line starts), found by a 64-bit hash of what the
// line holds, eight bytes an entry: 24 bits of the hash and the position. It holds no key: on a
// match of the hash's bits the caller reads the line again to decide whether it is the one
// looked for. The table is cut by the hash's top bits into shards that grow one at a time, and
// an entry's slot in its shard comes from its stored bits alone, so that a shard grows (and
// an entry is taken out) without the keys. Memory: about twelve bytes per entry.
class PositionTable {
public:
    // Positions from 0 up to kMaxPosition (1 TiB of inputs).
    static constexpr int kPositionBits = 40;
    static constexpr qint64 kMaxPosition = (qint64(1) << kPositionBits) - 2;

    struct Slot {
        quint32 shard = 0;
        quint32 index = 0;
        bool found = false;
        qint64 position = -1;
    };

    // The first entry of this hash for which same(position) is true, or a Slot not found.
    template <typename Same>
    Slot find(quint64 hash, Same same) const
    {
        const quint32 shard = shardOf(hash);
        const std::vector<quint64>& entries = m_shards[shard].entries;
        if (entries.empty()) {
            return {};
        }
        const quint64 tag = tagOf(hash);
        for (std::size_t i = home(tag, entries.size()); entries[i] != 0;
             i = i + 1 == entries.size() ? 0 : i + 1) {
            if ((entries[i] >> kPositionBits) == tag) {
                const qint64 position = positionOf(entries[i]);
                if (same(position)) {
                    return {shard, static_cast<quint32>(i), true, position};
                }
            }
        }
        return {};
    }
    void insert(quint64 hash, qint64 position);
    // The entry found now holds this position.
    void replace(const Slot& slot, qint64 position);
    void erase(const Slot& slot);
    qint64 size() const;

private:
    static constexpr int kShardBits = 12;
    static constexpr int kTagBits = 64 - kPositionBits;
    static constexpr quint64 kPositionMask = (quint64(1) << kPositionBits) - 1;

    struct Shard {
        std::vector<quint64> entries; // 0: empty; else tag << kPositionBits | position + 1
        std::size_t used = 0;
    };

    static quint32 shardOf(quint64 hash) { return static_cast<quint32>(hash >> (64 - kShardBits)); }
    // Bits of the hash other than the shard's.
    static quint64 tagOf(quint64 hash)
    {
        return (hash >> (64 - kShardBits - kTagBits)) & ((quint64(1) << kTagBits) - 1);
    }
    static qint64 positionOf(quint64 entry)
    {
        return static_cast<qint64>(entry & kPositionMask) - 1;
    }
    // The slot an entry of this tag is looked for first: the tags in order over the slots.
    static std::size_t home(quint64 tag, std::size_t slots)
    {
        return static_cast<std::size_t>((tag * slots) >> kTagBits);
    }
    static void place(std::vector<quint64>& entries, quint64 entry);
    void grow(Shard& shard);

    std::vector<Shard> m_shards = std::vector<Shard>(std::size_t(1) << kShardBits);
};
