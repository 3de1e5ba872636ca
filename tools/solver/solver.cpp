/*
 * Breadth-first search over standing positions, where one swipe is one level of depth, so the
 * first finish met is a shortest one. Codec packs a position into bytes; the frontier carries
 * those bytes, visited holds only their Key, and nodes keeps parent links from which pathTo
 * rebuilds the swipes. At each depth, workers expand slices of the frontier into Child slots, then
 * a single thread merges them in frontier order. All changes to visited, nodes and the result's
 * findings happen in that merge, so it needs no locks and the thread count does not affect which
 * sequence is reported.
 */
#include "tools/solver/solver.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/board_frame.h"

namespace solver {

using board::Board;

namespace {

// Stands for a position in the visited set. Equality of the two 64-bit halves is what makes two
// positions the same; the bytes are not compared.
struct Key {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.a ^ (k.b * 0x9e3779b97f4a7c15ull)); }
};

// The halves come from unrelated functions, std::hash and 64-bit FNV-1a, so a clash in one does
// not imply a clash in the other.
Key keyOf(std::string_view bytes) {
    std::uint64_t fnv = 0xcbf29ce484222325ull;
    for (unsigned char ch : bytes) {
        fnv ^= ch;
        fnv *= 0x100000001b3ull;
    }
    return {std::hash<std::string_view>{}(bytes), fnv};
}

// Keeps the low byte only, so a value read back with u8() must lie in 0..255.
void put8(std::string& out, int v) { out.push_back(static_cast<char>(static_cast<std::uint8_t>(v))); }
void put16(std::string& out, int v) {
    const auto u = static_cast<std::uint16_t>(v);
    out.push_back(static_cast<char>(u & 0xff));
    out.push_back(static_cast<char>(u >> 8));
}

// Reads without bounds checks or field tags: calls must follow the order and widths that
// Codec::encode wrote.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}
    int u8() { return static_cast<std::uint8_t>(s_[pos_++]); }
    int s8() { return static_cast<std::int8_t>(s_[pos_++]); }
    int s16() {
        const auto lo = static_cast<std::uint8_t>(s_[pos_]), hi = static_cast<std::uint8_t>(s_[pos_ + 1]);
        pos_ += 2;
        // Joined as unsigned first, then reinterpreted: bytes ff ff give -1 here and 65535 through
        // u16().
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
    int u16() { return static_cast<std::uint16_t>(s16()); }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// Everything about a position that the rules can change, as bytes: the snake, owed growth,
// the heading, the cells that differ from the start, and every device state. Looks, frames
// and statistics are left out; a position in mid-slide also carries the slide's fields.
class Codec {
public:
    explicit Codec(const Board& start) : start_(start) {}

    // Field order and widths are a contract with decode(); change both together. out is cleared
    // first, so callers can reuse one buffer.
    void encode(const Board& b, std::string& out, bool inMotion) const {
        out.clear();
        put16(out, b.length);
        put8(out, b.myDirection);
        put16(out, b.lengthChange);
        put16(out, b.collectiblesGot);
        for (int k = 0; k < b.length; ++k) {
            put8(out, b.myY[static_cast<std::size_t>(k)]);
            put8(out, b.myX[static_cast<std::size_t>(k)]);
        }
        const auto& now = b.gameGrid.cells();
        const auto& was = start_.gameGrid.cells();
        const std::size_t countAt = out.size();
        // Holds the place of the difference count, which is known only after the scan and is
        // patched in below.
        put16(out, 0);
        int diffs = 0;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] == was[i]) continue;
            put16(out, static_cast<int>(i));
            put16(out, now[i]);
            ++diffs;
        }
        out[countAt] = static_cast<char>(diffs & 0xff);
        out[countAt + 1] = static_cast<char>((diffs >> 8) & 0xff);
        for (const auto& s : b.switches) put8(out, s.state);
        // Bit 0 is the state and the rest the switch: state 1 with switch 3 gives 7, which decode
        // splits into 7 & 1 = 1 and 7 >> 1 = 3. The state must be 0 or 1.
        for (const auto& d : b.regularDoors) put8(out, d.state | (d.doorSwitch << 1));
        for (const auto& h : b.laserHeads) put8(out, h.state);
        for (const auto& d : b.doorMoves) put8(out, d.state | (d.doorSwitch << 1));
        // Extra fields for telling apart positions within a slide. decode() does not read them, so
        // bytes made this way serve only as hash input.
        if (inMotion) {
            put8(out, b.oldDirection);
            put8(out, b.mySpeed);
            put8(out, b.Exit);
            put8(out, b.dead);
            put16(out, b.deadCount);
            put8(out, b.tailFix);
            put8(out, b.finished);
            put8(out, b.gameOver);
        }
    }

    // Only positions where the snake stands.
    void decode(std::string_view bytes, Board& b) const {
        // Starting from the full start board restores whatever is not encoded, and leaves only the
        // differing cells to set.
        b = start_;
        Reader in(bytes);
        b.length = in.s16();
        b.myDirection = in.u8();
        b.lengthChange = in.s16();
        b.collectiblesGot = in.s16();
        b.myX.resize(static_cast<std::size_t>(b.length));
        b.myY.resize(static_cast<std::size_t>(b.length));
        for (int k = 0; k < b.length; ++k) {
            b.myY[static_cast<std::size_t>(k)] = in.u8();
            b.myX[static_cast<std::size_t>(k)] = in.u8();
        }
        const int diffs = in.u16();
        const int cols = b.gameSizeX;
        for (int i = 0; i < diffs; ++i) {
            const int index = in.u16();
            const int code = in.s16();
            // Cell indices are row-major: with 34 columns, index 70 is row 2, column 2.
            b.gameGrid.set(index / cols, index % cols, code);
        }
        for (auto& s : b.switches) s.state = in.u8();
        for (auto& d : b.regularDoors) {
            const int v = in.u8();
            d.state = v & 1;
            d.doorSwitch = v >> 1;
        }
        for (auto& h : b.laserHeads) h.state = in.u8();
        for (auto& d : b.doorMoves) {
            const int v = in.u8();
            d.state = v & 1;
            d.doorSwitch = v >> 1;
        }
    }

private:
    // A reference, so the start board must outlive the codec and stay unchanged while positions
    // are encoded or decoded against it.
    const Board& start_;
};

int eggCells(const Board& b) { return b.gameGrid.count(board::cellEgg); }

// How a position was first reached: the index of the position before it and the direction swiped.
// Node 0 is the start, and its own fields are unused.
struct Node {
    std::uint32_t parent;
    std::uint8_t move;
};

// Collects letters from the end back to node 0, then reverses them: last move L after nodes R and
// U builds "LRU" and returns "URL". lastMove is passed separately because a finishing move gets no
// node.
std::string pathTo(const std::vector<Node>& nodes, std::uint32_t node, int lastMove) {
    std::string s(1, directionLetter(lastMove));
    for (std::uint32_t n = node; n != 0; n = nodes[n].parent) s.push_back(directionLetter(nodes[n].move));
    std::reverse(s.begin(), s.end());
    return s;
}

// What one expansion produced.
struct Child {
    MoveOutcome outcome = MoveOutcome::Refused;
    bool allEggs = false;
    std::string bytes;
    Key key;
};

// Plays one swipe on b to its end. A null codec turns the repeat check off and leaves maxFrames as
// the only bound on a slide.
MoveOutcome playWithLoopCheck(Board& b, int d, int maxFrames, const Codec* codec) {
    const int before = b.moves;
    board::stepFrame(b, d);
    if (b.moves == before) return MoveOutcome::Refused;
    // A straight slide, a drain or a death is over within this many frames; only a loop
    // through a hole pair runs longer, so positions are remembered from here on.
    const int watchFrom = 2 * (b.gameSizeX + b.gameSizeY) + 2 * b.length + 8;
    // On a 34 x 18 board with a snake of length 3, watching starts at frame 2 * 52 + 6 + 8 = 118,
    // so ordinary slides pay nothing for hashing.
    std::unordered_set<Key, KeyHash> seen;
    std::string bytes;
    for (int frame = 1;; ++frame) {
        if (b.finished) return MoveOutcome::Finished;
        if (b.length <= 0) return MoveOutcome::Died;
        if (b.mySpeed == 0) {
            // The idle frame runs before the position is reported as standing, so its effects are
            // part of what gets encoded.
            board::stepFrame(b);
            return MoveOutcome::Standing;
        }
        if (frame >= maxFrames) return MoveOutcome::Endless;
        if (codec && frame >= watchFrom) {
            codec->encode(b, bytes, true);
            // A state met twice in one slide means the slide is going round, so it is given up
            // long before maxFrames.
            if (!seen.insert(keyOf(bytes)).second) return MoveOutcome::Endless;
        }
        board::stepFrame(b);
    }
}

}  // namespace

// Directions 0 to 3 index the letters in this order; the mask keeps any other value inside the
// string.
char directionLetter(int d) { return "URDL"[d & 3]; }

int letterDirection(char c) {
    switch (c) {
    case 'U': case 'u': return board::dirUp;
    case 'R': case 'r': return board::dirRight;
    case 'D': case 'd': return board::dirDown;
    case 'L': case 'l': return board::dirLeft;
    default: return -1;
    }
}

MoveOutcome playMove(Board& b, int direction, int maxSlideFrames) {
    // The codec compares cells with a fixed board, and b itself changes during the move, hence the
    // copy.
    const Board start = b;
    Codec codec(start);
    return playWithLoopCheck(b, direction, maxSlideFrames, &codec);
}

SolveResult solve(const Board& startIn, const SolveOptions& options) {
    Board start = startIn;
    // Every decoded board is a copy of start, so turning events off here covers the whole search.
    start.keepEvents = false;
    start.events.clear();
    const Codec codec(start);
    SolveResult result;
    result.eggs = eggCells(start);

    std::unordered_map<Key, std::uint32_t, KeyHash> visited;
    std::vector<Node> nodes;
    std::vector<std::pair<std::uint32_t, std::string>> frontier, next;

    std::string bytes;
    codec.encode(start, bytes, false);
    visited.emplace(keyOf(bytes), 0);
    nodes.push_back({0, 0});
    frontier.emplace_back(0, bytes);

    // hardware_concurrency() may return 0 when the count is unknown; max keeps at least one
    // worker.
    unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    bool foundAny = false, foundAll = false;

    // Runs on several threads at once. It only reads the frontier, codec, options and egg count,
    // and writes only to its own boards and to out.
    auto expand = [&](std::size_t from, std::size_t to, std::vector<Child>& out) {
        Board here, child;
        std::string scratch;
        for (std::size_t i = from; i < to; ++i) {
            codec.decode(frontier[i].second, here);
            here.moves = 0;
            for (int d = 0; d < 4; ++d) {
                child = here;
                // Four slots per position, relative to the slice: with from = 64, position 66 and
                // direction 3 use slot 2 * 4 + 3 = 11.
                Child& c = out[(i - from) * 4 + static_cast<std::size_t>(d)];
                c.outcome = playWithLoopCheck(child, d, options.maxSlideFrames, &codec);
                if (c.outcome == MoveOutcome::Finished) {
                    c.allEggs = child.collectiblesGot >= result.eggs;
                } else if (c.outcome == MoveOutcome::Standing) {
                    codec.encode(child, c.bytes, false);
                    c.key = keyOf(c.bytes);
                }
            }
        }
    };

    for (int depth = 0; !frontier.empty(); ++depth) {
        std::vector<Child> children(frontier.size() * 4);
        const std::size_t n = frontier.size();
        // One worker per started batch of 64 positions, up to the thread limit, so small levels
        // run without starting threads: 200 positions and 8 threads give 4 workers with chunks of
        // 50.
        const unsigned workers = static_cast<unsigned>(std::min<std::size_t>(threads, (n + 63) / 64));
        if (workers <= 1) {
            expand(0, n, children);
        } else {
            std::vector<std::vector<Child>> parts(workers);
            std::vector<std::thread> pool;
            const std::size_t chunk = (n + workers - 1) / workers;
            for (unsigned w = 0; w < workers; ++w) {
                // The chunk size is rounded up, so the last slices can be short or empty; min
                // keeps both ends within the frontier.
                const std::size_t from = std::min(n, w * chunk), to = std::min(n, from + chunk);
                parts[w].resize((to - from) * 4);
                pool.emplace_back([&, from, to, w] { expand(from, to, parts[w]); });
            }
            for (auto& t : pool) t.join();
            // Joining the parts in worker order restores frontier order, which the merge relies on
            // when it finds a child at i * 4 + d.
            std::size_t at = 0;
            for (auto& p : parts)
                for (auto& c : p) children[at++] = std::move(c);
        }

        next.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t parent = frontier[i].first;
            for (int d = 0; d < 4; ++d) {
                Child& c = children[i * 4 + static_cast<std::size_t>(d)];
                switch (c.outcome) {
                case MoveOutcome::Finished:
                    // Only the first finish is kept. Depths are merged in increasing order, so
                    // later ones cannot be shorter; ties go to the earlier frontier entry, then
                    // the lower direction.
                    if (!foundAny) {
                        foundAny = true;
                        result.solvable = true;
                        result.moves = depth + 1;
                        result.sequence = pathTo(nodes, parent, d);
                    }
                    if (c.allEggs && !foundAll) {
                        foundAll = true;
                        result.allEggsPossible = true;
                        result.allEggsMoves = depth + 1;
                        result.allEggsSequence = pathTo(nodes, parent, d);
                    }
                    break;
                case MoveOutcome::Endless: ++result.loops; break;
                case MoveOutcome::Standing: {
                    if (visited.size() >= options.maxStates) {
                        result.complete = false;
                        // Leaves only the switch: the rest of this depth is still merged, so a
                        // finish at the same depth is not lost.
                        break;
                    }
                    // The index is nodes.size() before the push below, which keeps visited and
                    // nodes in step with one entry per position. A position already known, from
                    // this depth or an earlier one, is dropped here.
                    const auto [it, fresh] = visited.emplace(c.key, static_cast<std::uint32_t>(nodes.size()));
                    if (!fresh) break;
                    nodes.push_back({parent, static_cast<std::uint8_t>(d)});
                    next.emplace_back(it->second, std::move(c.bytes));
                    break;
                }
                default: break;
                }
            }
        }
        // Tested only after a whole depth is merged. Without exploreAll, the search stops at a
        // finish with every egg, or at any finish when wantAllEggs is off.
        if (!options.exploreAll && (foundAll || (foundAny && !options.wantAllEggs))) break;
        if (!result.complete) break;
        frontier.swap(next);
    }
    // Includes the start position, so it is at least 1.
    result.statesExplored = visited.size();
    return result;
}

}  // namespace solver
