// Asks a window whether its program answers, as a window manager does: a
// _NET_WM_PING client message every interval (20 ms by default), which the
// program sends back to the root window from its event loop. Run beside the
// program, from outside it, for the given seconds; then prints one line:
//
//   pings=1500 answered=1500 ping_ms_p50=0.4 ping_ms_p99=12.1 ping_ms_max=31.7
//
// where a ping's time is from its sending to its answer (a ping still
// unanswered at the end counts with its age then): the longest is the
// longest the window went without answering, to within the interval.
//
//   wm_ping <window id> <seconds> [interval ms]
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(size_t(p * double(values.size() - 1)));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window id> <seconds> [interval ms]\n", argv[0]);
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const double seconds = std::atof(argv[2]);
    const int intervalMs = argc > 3 ? std::atoi(argv[3]) : 20;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "wm_ping: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(connection, "_NET_WM_PING");
    // The answers go to the root window, for the window manager and for the
    // clients that watch the root window itself or its children (programs
    // answer with either mask).
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);

    std::map<uint32_t, Clock::time_point> pending; // by the serial each ping carries
    std::vector<double> times;
    uint32_t serial = 0;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Clock::time_point nextPing = start;
    while (Clock::now() < end) {
        const Clock::time_point now = Clock::now();
        if (now >= nextPing) {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = protocols;
            message.data.data32[0] = ping;
            message.data.data32[1] = XCB_CURRENT_TIME;
            message.data.data32[2] = window;
            message.data.data32[3] = ++serial; // sent back as it came
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
            xcb_flush(connection);
            pending[serial] = now;
            nextPing += std::chrono::milliseconds(intervalMs);
        }
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        const int waitMs = int(std::max(0.0, msBetween(Clock::now(), std::min(nextPing, end)))) + 1;
        poll(&descriptor, 1, waitMs);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *answer = reinterpret_cast<const xcb_client_message_event_t *>(event);
                if (answer->type == protocols && answer->data.data32[0] == ping
                    && answer->data.data32[2] == window) {
                    const auto sent = pending.find(answer->data.data32[3]);
                    if (sent != pending.end()) {
                        times.push_back(msBetween(sent->second, Clock::now()));
                        pending.erase(sent);
                    }
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "wm_ping: the X connection broke\n");
            return 1;
        }
    }
    const size_t answered = times.size();
    const Clock::time_point stopped = Clock::now();
    for (const auto &[unused, sent] : pending)
        times.push_back(msBetween(sent, stopped));
    std::printf("pings=%u answered=%zu ping_ms_p50=%.1f ping_ms_p99=%.1f ping_ms_max=%.1f\n", serial, answered,
                percentile(times, 0.5), percentile(times, 0.99), percentile(times, 1.0));
    xcb_disconnect(connection);
    return answered > 0 ? 0 : 1;
}
