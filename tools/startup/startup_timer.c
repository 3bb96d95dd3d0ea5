/* paigow_startup_timer RUNS PROGRAM [ARGUMENT...]: how long a program takes
 * from being spawned until the X server maps its first window, measured
 * RUNS times; prints each run and the median, in milliseconds. Every window
 * a client maps on a display without a window manager is a child of the root
 * window, so the timer listens for MapNotify there (SubstructureNotify)
 * before it spawns the program, and stops the program once it has seen one.
 */
#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

extern char **environ;

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int by_value(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

/* One run: milliseconds to the first MapNotify, or a negative number when
 * the program ended (or the connection broke) before mapping anything. */
static double time_one_run(xcb_connection_t *connection, char **program)
{
    const double start = now_ms();
    pid_t pid;
    if (posix_spawnp(&pid, program[0], NULL, NULL, program, environ) != 0) {
        perror(program[0]);
        return -1;
    }
    double elapsed = -1;
    xcb_generic_event_t *event;
    while ((event = xcb_wait_for_event(connection)) != NULL) {
        const int type = event->response_type & 0x7f;
        free(event);
        if (type == XCB_MAP_NOTIFY) {
            elapsed = now_ms() - start;
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return elapsed;
}

int main(int argc, char **argv)
{
    if (argc < 3 || atoi(argv[1]) < 1) {
        fprintf(stderr, "usage: %s RUNS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int runs = atoi(argv[1]);
    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "%s: no X display (run it under xvfb-run -a)\n", argv[0]);
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    double *times = calloc((size_t)runs, sizeof *times);
    if (!times)
        return 1;
    for (int i = 0; i < runs; ++i) {
        times[i] = time_one_run(connection, argv + 2);
        if (times[i] < 0) {
            fprintf(stderr, "%s: %s mapped no window\n", argv[0], argv[2]);
            return 1;
        }
        printf("run %d: %.1f ms\n", i + 1, times[i]);
        /* Events of the stopped program's windows going away. */
        xcb_generic_event_t *late;
        struct timespec pause = {0, 50 * 1000 * 1000};
        nanosleep(&pause, NULL);
        while ((late = xcb_poll_for_event(connection)) != NULL)
            free(late);
    }
    qsort(times, (size_t)runs, sizeof *times, by_value);
    const double median = runs % 2 ? times[runs / 2] : (times[runs / 2 - 1] + times[runs / 2]) / 2;
    printf("%s: median %.1f ms over %d runs (fastest %.1f, slowest %.1f)\n", argv[2], median, runs, times[0],
           times[runs - 1]);
    free(times);
    xcb_disconnect(connection);
    return 0;
}
