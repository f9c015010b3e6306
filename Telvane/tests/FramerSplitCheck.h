/*
 * A test hands over a parse function, a stream and its frames, and the stream is replayed through
 * that function once for each way of cutting it. Each replay starts with an empty buffer that is
 * passed to every call, so unfinished bytes have to wait there and not in state of the framer's
 * own. The frames of all calls are appended in order and compared as one list.
 */
#pragma once

// Split invariance of a receive framer: a stream fed whole, byte by byte, cut
// in two at every position and cut at random into reads of 1 to 64 bytes
// gives the same frames, and those are the expected ones.

#include "ReceiveFraming.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

using ParseFn = std::function<FrameList(FrameBytes &buffer, const FrameBytes &chunk)>;

inline FrameBytes joined(const std::vector<FrameBytes> &parts)
{
    FrameBytes out;
    for (const FrameBytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline FrameBytes joined(std::initializer_list<FrameBytes> parts)
{
    return joined(std::vector<FrameBytes>(parts));
}

// The cuts are ascending offsets no greater than the stream's size, which is added as the last
// end: {2} on 5 bytes gives the chunks [0, 2) and [2, 5), and no cuts give a single chunk.
inline FrameList feedInPieces(const ParseFn &parse, const FrameBytes &stream, const std::vector<size_t> &cuts)
{
    FrameBytes buffer;
    FrameList frames;
    size_t from = 0;
    std::vector<size_t> ends = cuts;
    ends.push_back(stream.size());
    for (size_t to : ends) {
        const FrameList got = parse(buffer, FrameBytes(stream.begin() + static_cast<std::ptrdiff_t>(from),
                                                       stream.begin() + static_cast<std::ptrdiff_t>(to)));
        frames.insert(frames.end(), got.begin(), got.end());
        from = to;
    }
    return frames;
}

inline void expectSplitInvariant(const ParseFn &parse, const FrameBytes &stream, const FrameList &expected)
{
    EXPECT_EQ(feedInPieces(parse, stream, {}), expected) << "fed whole";
    std::vector<size_t> everyByte;
    for (size_t i = 1; i < stream.size(); ++i)
        everyByte.push_back(i);
    EXPECT_EQ(feedInPieces(parse, stream, everyByte), expected) << "fed byte by byte";
    // Cutting at 0 or at size() adds an empty chunk before or after the whole stream, so a read of
    // no bytes must change nothing.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        const FrameList frames = feedInPieces(parse, stream, {cut});
        EXPECT_EQ(frames.size(), expected.size()) << "cut at " << cut;
        if (frames != expected) {
            ADD_FAILURE() << "other frames when cut at " << cut;
            break;
        }
    }
    // Seeded by the stream's length, so a failing cutting number comes up again on the next run.
    std::mt19937 random(static_cast<std::mt19937::result_type>(stream.size()));
    std::uniform_int_distribution<size_t> read(1, 64);
    for (int cutting = 0; cutting < 16; ++cutting) {
        std::vector<size_t> cuts;
        for (size_t at = read(random); at < stream.size(); at += read(random))
            cuts.push_back(at);
        if (feedInPieces(parse, stream, cuts) != expected) {
            ADD_FAILURE() << "other frames in random cutting " << cutting;
            break;
        }
    }
}
