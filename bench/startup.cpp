// Measures, from outside, how long programs take from being started until
// their first window is mapped, and how much memory they use at their peak.
// Runs are paired: each round starts every program once, in alternating
// order, so that a slower moment of the machine hits all of them alike.
//
//   capacitores-startup [--runs N] [--settle MS] PROGRAM...
//
// Prints each program's medians, then the first program's paired ratios to
// each other one. Needs an X display (DISPLAY). Each program is closed as its
// window's close box would, and must end with status 0.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double startupMs = 0;
    double peakMiB = 0;
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "capacitores-startup: %s\n", what.c_str());
    std::exit(2);
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply)
        fail(std::string("no atom ") + name);
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
}

bool hasProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    auto cookie = xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    const bool has = reply && reply->type != XCB_NONE;
    std::free(reply);
    return has;
}

// The program's own window: the mapped one, or, under a window manager that
// puts a frame around it, the window inside the frame that speaks WM_PROTOCOLS.
xcb_window_t clientOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t protocols, int depth = 3)
{
    if (hasProperty(c, window, protocols))
        return window;
    if (depth == 0)
        return XCB_NONE;
    auto cookie = xcb_query_tree(c, window);
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, cookie, nullptr);
    xcb_window_t found = XCB_NONE;
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i)
            found = clientOf(c, children[i], protocols, depth - 1);
        std::free(tree);
    }
    return found;
}

double peakMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

Sample measure(const char *program, int settleMs)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        fail("cannot open the X display");
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(c, "WM_DELETE_WINDOW");
    // A round trip: the event mask is in force before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }

    xcb_window_t mapped = XCB_NONE;
    const int fd = xcb_get_file_descriptor(c);
    while (mapped == XCB_NONE) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!map->override_redirect && mapped == XCB_NONE)
                    mapped = map->window;
            }
            std::free(event);
        }
        if (mapped != XCB_NONE)
            break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0) {
            kill(pid, SIGKILL);
            fail(std::string(program) + " mapped no window within 30 s");
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail(std::string(program) + " ended before mapping a window");
    }
    Sample sample;
    sample.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    // Let it draw and settle, then read its high-water mark and close it.
    usleep(useconds_t(settleMs) * 1000);
    sample.peakMiB = peakMiB(pid);
    const xcb_window_t client = clientOf(c, mapped, protocols);
    if (client == XCB_NONE) {
        kill(pid, SIGKILL);
        fail(std::string(program) + " mapped a window that cannot be closed");
    }
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = client;
    close.type = protocols;
    close.data.data32[0] = deleteWindow;
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, client, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&close));
    xcb_flush(c);

    int status = 0;
    rusage usage{};
    for (int waited = 0;; waited += 10) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            break;
        if (waited > 20000) {
            kill(pid, SIGKILL);
            fail(std::string(program) + " did not end when its window was closed");
        }
        usleep(10000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string(program) + " did not end with status 0");
    sample.peakMiB = std::max(sample.peakMiB, double(usage.ru_maxrss) / 1024.0);
    xcb_disconnect(c);
    return sample;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 11;
    int settleMs = 500;
    std::vector<const char *> programs;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--settle") && i + 1 < argc)
            settleMs = std::atoi(argv[++i]);
        else
            programs.push_back(argv[i]);
    }
    if (programs.empty() || runs < 1) {
        std::fprintf(stderr, "usage: capacitores-startup [--runs N] [--settle MS] PROGRAM...\n");
        return 2;
    }

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int r = 0; r < runs; ++r) {
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t p = r % 2 ? programs.size() - 1 - k : k;
            samples[p].push_back(measure(programs[p], settleMs));
        }
    }
    // One line per program: median and best start-up, median peak memory.
    for (size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> ms, mib;
        for (const Sample &s : samples[p]) {
            ms.push_back(s.startupMs);
            mib.push_back(s.peakMiB);
        }
        std::printf("%s startup_ms_median %.1f startup_ms_min %.1f peak_mib_median %.1f runs %d\n",
                    programs[p], median(ms), *std::min_element(ms.begin(), ms.end()), median(mib),
                    runs);
    }
    // The first program against each other one, round by round: the median
    // of the paired ratios of start-up, and of the paired differences of
    // peak memory. A slow moment of the machine cancels out within a round.
    for (size_t p = 1; p < programs.size(); ++p) {
        std::vector<double> ratio, extra;
        for (int r = 0; r < runs; ++r) {
            ratio.push_back(samples[0][size_t(r)].startupMs / samples[p][size_t(r)].startupMs);
            extra.push_back(samples[0][size_t(r)].peakMiB - samples[p][size_t(r)].peakMiB);
        }
        std::printf("%s startup_ratio_median %.3f peak_extra_mib_median %.1f against %s\n",
                    programs[0], median(ratio), median(extra), programs[p]);
    }
    return 0;
}
