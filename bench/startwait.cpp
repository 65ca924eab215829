// tidewell_startwait: starts a program and tells how long it took until
// its first top-level window was mapped on the X server.
//
//   tidewell_startwait PROGRAM [ARGUMENTS...]
//
// Prints "<milliseconds> <pid>" on standard output once the window is
// mapped and leaves the program running, its output going to /dev/null (the caller measures its memory and
// ends it). The wait listens for the X server's MapNotify events on the root
// window instead of polling, so it takes no processor time from the program
// it measures. Exits 1 when the program ends or 20 seconds pass first.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    // Top-level windows are the root's children: their mapping is reported
    // to whoever selects SubstructureNotify on the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        close(ConnectionNumber(display));
        // The program's own output would keep the caller's pipe open.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    pollfd x{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() - start < std::chrono::seconds(20)) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;  // menus and tool tips are no main window
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            std::printf("%lld %d\n", static_cast<long long>(ms.count()), int(pid));
            std::fflush(stdout);
            return 0;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended before showing a window\n");
            return 1;
        }
        poll(&x, 1, 100);
    }
    std::fprintf(stderr, "no window within 20 seconds\n");
    return 1;
}
