// The data kit's compressors. Their output is checked against the game's own
// decoders by the tests; the two must stay exact inverses.
#include "datakit/codec.h"

#include <queue>
#include <stdexcept>
#include <unordered_map>

namespace datakit
{

namespace
{

constexpr uint8_t kNearTag = 0xA7;
constexpr uint8_t kFarTag = 0xA8;
constexpr size_t kMaxCount = 255;  // a reference's count is one byte
constexpr size_t kMaxNear = 255;   // a near reference's distance is one byte
constexpr size_t kMaxChain = 1024; // candidates looked at per position

void PutWord(Bytes& out, uint16_t w)
{
    out.push_back(static_cast<uint8_t>(w));
    out.push_back(static_cast<uint8_t>(w >> 8));
}

} // namespace

std::vector<uint16_t> RLEWCompress(const uint16_t* words, size_t count, uint16_t tag)
{
    std::vector<uint16_t> out;
    size_t i = 0;
    while (i < count)
    {
        uint16_t v = words[i];
        size_t run = 1;
        while (i + run < count && words[i + run] == v && run < 0xFFFF)
            run++;
        if (run > 3 || v == tag)
        {
            out.push_back(tag);
            out.push_back(static_cast<uint16_t>(run));
            out.push_back(v);
        }
        else
        {
            for (size_t k = 0; k < run; k++)
                out.push_back(v);
        }
        i += run;
    }
    return out;
}

Bytes DorrickCompress(const std::vector<uint16_t>& words)
{
    const size_t n = words.size();
    if (n > 0x10000)
        throw std::invalid_argument("a map plane's coding is too long for far references");
    Bytes out;
    // Positions seen so far, by the pair of words starting there.
    std::unordered_map<uint32_t, std::vector<uint32_t>> seen;
    auto key = [&](size_t p) { return (static_cast<uint32_t>(words[p]) << 16) | words[p + 1]; };
    auto remember = [&](size_t p)
    {
        if (p + 1 < n)
            seen[key(p)].push_back(static_cast<uint32_t>(p));
    };

    size_t p = 0;
    while (p < n)
    {
        size_t bestlen = 0, bestfrom = 0;
        size_t limit = std::min(kMaxCount, n - p);
        if (limit >= 2)
        {
            auto it = seen.find(key(p));
            if (it != seen.end())
            {
                const auto& list = it->second;
                size_t looked = 0;
                for (auto c = list.rbegin(); c != list.rend() && looked < kMaxChain; ++c, ++looked)
                {
                    size_t from = *c;
                    size_t len = 0;
                    // Word by word, as the game copies: a match may run into
                    // the words it is producing.
                    while (len < limit && words[from + len] == words[p + len])
                        len++;
                    bool near = p - from <= kMaxNear;
                    size_t worth = near ? 2 : 3;
                    if (len < worth)
                        continue;
                    bool bestnear = bestlen && p - bestfrom <= kMaxNear;
                    if (len > bestlen || (len == bestlen && near && !bestnear))
                    {
                        bestlen = len;
                        bestfrom = from;
                    }
                    // Candidates come nearest first, so none after this
                    // one can be longer or nearer.
                    if (bestlen == limit)
                        break;
                }
            }
        }

        if (bestlen)
        {
            if (p - bestfrom <= kMaxNear)
            {
                out.push_back(static_cast<uint8_t>(bestlen));
                out.push_back(kNearTag);
                out.push_back(static_cast<uint8_t>(p - bestfrom));
            }
            else
            {
                out.push_back(static_cast<uint8_t>(bestlen));
                out.push_back(kFarTag);
                PutWord(out, static_cast<uint16_t>(bestfrom));
            }
            for (size_t k = 0; k < bestlen; k++)
                remember(p + k);
            p += bestlen;
            continue;
        }

        uint16_t w = words[p];
        uint8_t high = static_cast<uint8_t>(w >> 8);
        if (high == kNearTag || high == kFarTag)
        {
            out.push_back(0);
            out.push_back(high);
            out.push_back(static_cast<uint8_t>(w));
        }
        else
            PutWord(out, w);
        remember(p);
        p++;
    }
    return out;
}

Bytes EncodeMapPlane(const std::vector<uint16_t>& plane, uint16_t tag)
{
    if (plane.size() != static_cast<size_t>(kPlaneWords))
        throw std::invalid_argument("a map plane must hold 4096 codes");
    std::vector<uint16_t> stream;
    stream.push_back(static_cast<uint16_t>(kPlaneWords * 2)); // the expanded plane's bytes
    auto rlew = RLEWCompress(plane.data(), plane.size(), tag);
    stream.insert(stream.end(), rlew.begin(), rlew.end());
    if (stream.size() * 2 > 0xFFFF)
        throw std::invalid_argument("a map plane's run-length coding is too long");

    Bytes out;
    PutWord(out, static_cast<uint16_t>(stream.size() * 2));
    Bytes coded = DorrickCompress(stream);
    out.insert(out.end(), coded.begin(), coded.end());
    if (out.size() > 0xFFFF)
        throw std::invalid_argument("a map plane's coding is too long");
    return out;
}

Huffman BuildHuffman(const std::array<uint64_t, 256>& counts)
{
    Huffman h;
    // Nodes of the tree under construction: values below 256 are bytes,
    // 256 + k is the k-th node made. Ties are broken by value so the same
    // data always gives the same dictionary.
    struct Item
    {
        uint64_t weight;
        uint32_t value;
        bool operator>(const Item& o) const
        {
            return weight != o.weight ? weight > o.weight : value > o.value;
        }
    };
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    int used = 0;
    for (uint32_t b = 0; b < 256; b++)
    {
        if (counts[b])
        {
            queue.push({counts[b], b});
            used++;
        }
    }
    if (used == 0)
        return h;
    if (used == 1)
    {
        uint16_t only = static_cast<uint16_t>(queue.top().value);
        h.bit0[254] = h.bit1[254] = only;
        h.codes[only] = {0};
        return h;
    }

    // The k-th merge makes node (255 - (used - 1)) + k, so the last, the
    // root, is node 254.
    const uint32_t firstnode = static_cast<uint32_t>(255 - (used - 1));
    uint32_t made = 0;
    auto asValue = [&](uint32_t v) { return v < 256 ? v : 256 + firstnode + (v - 256); };
    while (queue.size() > 1)
    {
        Item a = queue.top();
        queue.pop();
        Item b = queue.top();
        queue.pop();
        uint32_t node = firstnode + made;
        h.bit0[node] = static_cast<uint16_t>(asValue(a.value));
        h.bit1[node] = static_cast<uint16_t>(asValue(b.value));
        queue.push({a.weight + b.weight, 256 + made});
        made++;
    }

    // Walk from the root to give every byte its path.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> stack{{256 + 254, {}}};
    while (!stack.empty())
    {
        auto [value, path] = stack.back();
        stack.pop_back();
        if (value < 256)
        {
            h.codes[value] = path;
            continue;
        }
        int node = value - 256;
        auto zero = path, one = path;
        zero.push_back(0);
        one.push_back(1);
        stack.push_back({h.bit0[node], zero});
        stack.push_back({h.bit1[node], one});
    }
    return h;
}

Bytes HuffmanDictionaryBytes(const Huffman& h)
{
    Bytes out;
    for (int i = 0; i < 255; i++)
    {
        PutWord(out, h.bit0[i]);
        PutWord(out, h.bit1[i]);
    }
    return out;
}

Bytes HuffmanEncode(const Huffman& h, const uint8_t* data, size_t size)
{
    Bytes out;
    uint8_t cur = 0, mask = 1;
    for (size_t i = 0; i < size; i++)
    {
        const auto& code = h.codes[data[i]];
        if (code.empty())
            throw std::invalid_argument("a byte has no Huffman code");
        for (uint8_t bit : code)
        {
            if (bit)
                cur |= mask;
            if (mask == 0x80)
            {
                out.push_back(cur);
                cur = 0;
                mask = 1;
            }
            else
                mask = static_cast<uint8_t>(mask << 1);
        }
    }
    if (mask != 1)
        out.push_back(cur);
    return out;
}

} // namespace datakit
