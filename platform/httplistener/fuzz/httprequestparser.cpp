// Feeds arbitrary bytes to the request parser in pieces, as a connection
// would, including the requests that follow one another on one connection;
// bodies of an even length are kept, the others dropped.
#include "HttpRequestParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    HttpRequestParser parser(4096);
    QByteArray buffer;
    size_t offset = 0;
    while (offset < size) {
        const size_t piece = 1 + (data[offset] % 64);
        buffer.append(reinterpret_cast<const char *>(data) + offset, qsizetype(qMin(piece, size - offset)));
        offset += piece;
        for (;;) {
            const HttpRequestParser::State state = parser.feed(buffer);
            if (state == HttpRequestParser::State::Failed)
                return 0;
            if (state == HttpRequestParser::State::BodyAhead) {
                // Kept or dropped, as the connection's handler decides.
                if (parser.contentLength() % 2 == 0)
                    parser.readBody();
                else
                    parser.skipBody();
                continue;
            }
            if (state != HttpRequestParser::State::Complete)
                break;
            (void)parser.takeBody();
            parser.reset();
        }
    }
    return 0;
}
