/* Plays a player's input into the game's window through the X server's test extension (loaded at
 * run time, so that no development package is needed), and takes screenshots:
 *   x_drive click TITLE X Y      (a left click at window pixel X, Y)
 *   x_drive move TITLE X Y       (the pointer to window pixel X, Y, no button)
 *   x_drive drag TITLE X Y X2 Y2 (pressed at X, Y, carried in 20 steps to X2, Y2, released there)
 *   x_drive down TITLE / up TITLE (the left button alone, where the pointer is: a held press)
 *   x_drive type TITLE TEXT      (each character as a key press and release)
 *   x_drive key TITLE KEYSYM     (one key by its X name, e.g. Escape)
 *   x_drive shot FILE.ppm        (the whole screen)
 *   x_drive gone TITLE FRAMES STEP...
 *                                (the steps in turn, then the window destroyed from outside as
 *                                `xdotool windowclose` does, FRAMES frames of the game (with
 *                                $QUENLITH_FRAME_FILE) after the frame that read the last step's
 *                                input (two past its sending): 0 at once then, -1 never (the
 *                                steps alone). Steps: click X Y | drag X Y X2 Y2 | hold X Y X2 Y2 (a drag
 *                                not let go until the window has gone) | key KEYSYM | hide | show,
 *                                hide and show unmapping and mapping the window, each awaiting
 *                                a few frames or a moment)
 *   x_drive play TITLE ROUTE PACE PID LOG [SHOTS]
 *                                (a route a headless run wrote, tests/support/RouteRecorder.h, its
 *                                frames of 0.05 s each PACE times as long, each screen it names
 *                                awaited in the game's LOG (its standard error with
 *                                QUENLITH_MEMORY_REPORT); at each mark the game's (PID's) resident
 *                                size and peak, and a screenshot into SHOTS if given. With
 *                                $QUENLITH_FRAME_FILE set for both, the game's frame count: each
 *                                step's input is read in a frame of its own before the next is
 *                                sent, and each wait lasts at least a few frames as well as its time)
 * Used by tools/measure/memory-walk.sh, campaign-memory.sh and idle-cpu.sh; not part of the game. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

typedef int (*FakeMotion)(Display*, int, int, int, unsigned long);
typedef int (*FakeButton)(Display*, unsigned, Bool, unsigned long);
typedef int (*FakeKey)(Display*, unsigned, Bool, unsigned long);

static FakeMotion g_motion;
static FakeButton g_button;
static FakeKey g_key;

static int LoadTest(void)
{
    void* lib = dlopen("libXtst.so.6", RTLD_NOW);
    if (!lib) return 0;
    g_motion = (FakeMotion)dlsym(lib, "XTestFakeMotionEvent");
    g_button = (FakeButton)dlsym(lib, "XTestFakeButtonEvent");
    g_key = (FakeKey)dlsym(lib, "XTestFakeKeyEvent");
    return g_motion && g_button && g_key;
}

#include "x_window.h"

/* The game's count of frames run ($QUENLITH_FRAME_FILE, which the game keeps while
 * QUENLITH_MEMORY_REPORT is set); null without one: then the play goes by the clock alone. */
static volatile const uint64_t* g_frames;

static void OpenFrameCount(void)
{
    const char* path = getenv("QUENLITH_FRAME_FILE");
    if (!path || !*path) return;
    for (int tries = 0; tries < 600 && !g_frames; ++tries) {
        int fd = open(path, O_RDONLY);
        if (fd >= 0 && lseek(fd, 0, SEEK_END) >= (off_t)sizeof(uint64_t)) {
            void* map = mmap(NULL, sizeof(uint64_t), PROT_READ, MAP_SHARED, fd, 0);
            if (map != MAP_FAILED) g_frames = (volatile const uint64_t*)map;
        }
        if (fd >= 0) close(fd);
        if (!g_frames) usleep(100000);
    }
}

static uint64_t Frames(void) { return g_frames ? *g_frames : 0; }

/* Until the game has run COUNT frames past FROM (at most two minutes: a slow load). With the
 * events sent before FROM was read, two frames past it have read them: the one running may have
 * pumped its events before they came. */
static void AwaitFrames(uint64_t from, uint64_t count)
{
    if (!g_frames) {
        usleep((useconds_t)(count * 20000));
        return;
    }
    for (int tries = 0; tries < 24000 && Frames() < from + count; ++tries)
        usleep(5000);
}

static void PressKey(Display* display, KeySym sym)
{
    KeyCode code = XKeysymToKeycode(display, sym);
    if (!code) return;
    int shifted = XkbKeycodeToKeysym(display, code, 0, 0) != sym;
    KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted) g_key(display, shift, True, CurrentTime);
    g_key(display, code, True, CurrentTime);
    XSync(display, False);
    AwaitFrames(Frames(), 2); /* the game sees the key down in a frame of its own */
    g_key(display, code, False, CurrentTime);
    if (shifted) g_key(display, shift, False, CurrentTime);
    XSync(display, False);
    AwaitFrames(Frames(), 2);
}

static int Shot(Display* display, const char* path)
{
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    FILE* out = image ? fopen(path, "wb") : NULL;
    if (!out) return 1;
    fprintf(out, "P6\n%d %d\n255\n", attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
            fwrite(rgb, 1, 3, out);
        }
    fclose(out);
    XDestroyImage(image);
    return 0;
}

/* The pointer to a pixel of the target window. */
static void MoveTo(Display* display, Window target, int x, int y)
{
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(display, target, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    g_motion(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
}

/* The left button pressed or released, then held that way for a while. */
static void Button(Display* display, Bool down, useconds_t hold)
{
    g_button(display, 1, down, CurrentTime);
    XSync(display, False);
    usleep(hold);
}

/* The mark's line: the resident size and the peak so far of the process, in MB. */
static void Mark(const char* text, const char* pid, const char* shots, int count, Display* display, double seconds)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%s/status", pid);
    FILE* status = fopen(path, "r");
    if (!status) {
        printf("%-28s the game has stopped\n", text);
        fflush(stdout);
        exit(1);
    }
    char line[256];
    long rss = 0, hwm = 0;
    while (fgets(line, sizeof line, status)) {
        sscanf(line, "VmRSS: %ld", &rss);
        sscanf(line, "VmHWM: %ld", &hwm);
    }
    fclose(status);
    printf("%-28s rss %6.1f MB  peak %6.1f MB  (%4.0f s)\n", text, rss / 1024.0, hwm / 1024.0, seconds);
    fflush(stdout);
    if (shots) {
        char shot[4096];
        snprintf(shot, sizeof shot, "%s/%03d.ppm", shots, count);
        Shot(display, shot);
    }
}

/* Waits until the game's log names that screen after the offset (moved past it), at most a
 * minute; 0 when it never did. */
static int AwaitScreen(const char* log, long* offset, const char* name)
{
    for (int tries = 0; tries < 1200; ++tries) {
        FILE* in = fopen(log, "r");
        if (in && fseek(in, *offset, SEEK_SET) == 0) {
            char line[512];
            long at = *offset;
            while (fgets(line, sizeof line, in)) {
                at += (long)strlen(line);
                line[strcspn(line, "\n")] = 0;
                if (strncmp(line, "screen ", 7) == 0 && strcmp(line + 7, name) == 0) {
                    *offset = at;
                    fclose(in);
                    return 1;
                }
            }
        }
        if (in) fclose(in);
        usleep(50000);
    }
    return 0;
}

/* Plays the route's lines; 0 when it ran to its end. */
static int Play(Display* display, Window target, char** argv, int argc)
{
    FILE* route = fopen(argv[3], "r");
    const double pace = atof(argv[4]);
    const char* pid = argv[5];
    const char* log = argv[6];
    const char* shots = argc > 7 ? argv[7] : NULL;
    long logOffset = 0;
    int missed = 0;
    if (!route || pace <= 0) return 2;
    char line[512];
    int marks = 0;
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    OpenFrameCount();
    /* The headless run gave each step's input a frame of its own: the moves, button and keys
     * sent since the last wait are read in a frame before anything after them is sent. */
    int sent = 0;
    uint64_t sentAt = 0;
    while (fgets(line, sizeof line, route)) {
        line[strcspn(line, "\n")] = 0;
        int a = 0, b = 0;
        char name[64];
        const int input = strncmp(line, "move ", 5) == 0 || strcmp(line, "down") == 0 || strcmp(line, "up") == 0 ||
                          strncmp(line, "key ", 4) == 0 || strncmp(line, "type ", 5) == 0;
        if (input && !sent) sentAt = Frames();
        if (!input && sent) {
            AwaitFrames(sentAt, 2);
            sent = 0;
        }
        sent |= input;
        if (sscanf(line, "wait %d", &a) == 1) {
            /* As long as the headless run's frames at the pace, and as many frames (a few at most):
             * the game's clock is the wall's, but a frame slower than the headless one must not
             * swallow two steps. */
            const uint64_t from = Frames();
            usleep((useconds_t)(a * 50000.0 * pace));
            AwaitFrames(from, a < 3 ? (uint64_t)a : 3);
        } else if (sscanf(line, "move %d %d", &a, &b) == 2) {
            MoveTo(display, target, a, b);
        } else if (strcmp(line, "down") == 0 || strcmp(line, "up") == 0) {
            g_button(display, 1, line[0] == 'd', CurrentTime);
            XSync(display, False);
        } else if (sscanf(line, "key %63s", name) == 1) {
            PressKey(display, XStringToKeysym(name));
        } else if (sscanf(line, "type %d", &a) == 1) {
            PressKey(display, (KeySym)a);
        } else if (strncmp(line, "screen ", 7) == 0) {
            if (!AwaitScreen(log, &logOffset, line + 7)) {
                printf("the game did not come to %s\n", line + 7);
                fflush(stdout);
                ++missed;
            }
            /* A screen that has just come up fades in and may still load what it draws: a few
             * frames and a moment more before its first move. */
            const uint64_t from = Frames();
            usleep((useconds_t)(400000.0 * pace));
            AwaitFrames(from, 4);
        } else if (strncmp(line, "mark ", 5) == 0) {
            struct timespec now;
            clock_gettime(CLOCK_MONOTONIC, &now);
            Mark(line + 5, pid, shots, ++marks, display,
                 (double)(now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9);
        }
    }
    fclose(route);
    return missed ? 3 : 0;
}

/* A moment, and until the game has read what was sent: however slow its frames, each press, each
 * step of a drag and each release comes in a frame of its own (the last release's frames are
 * counted by the destroy's wait), so that no two are read as one. */
static void Read(useconds_t moment)
{
    usleep(moment);
    AwaitFrames(Frames(), 2);
}

/* The steps of `gone`, then the window destroyed; 0 when every step was understood. */
static int Gone(Display* display, Window target, int frames, char** steps, int count)
{
    OpenFrameCount();
    int held = 0;
    for (int i = 0; i < count; ++i) {
        const char* step = steps[i];
        if (strcmp(step, "click") == 0 && i + 2 < count) {
            MoveTo(display, target, atoi(steps[i + 1]), atoi(steps[i + 2]));
            Read(100000);
            Button(display, True, 80000);
            Read(0);
            Button(display, False, 0);
            i += 2;
        } else if ((strcmp(step, "drag") == 0 || strcmp(step, "hold") == 0) && i + 4 < count) {
            const int x0 = atoi(steps[i + 1]), y0 = atoi(steps[i + 2]), x1 = atoi(steps[i + 3]),
                      y1 = atoi(steps[i + 4]);
            MoveTo(display, target, x0, y0);
            Read(100000);
            Button(display, True, 100000);
            Read(0);
            for (int step = 1; step <= 20; ++step) {
                MoveTo(display, target, x0 + (x1 - x0) * step / 20, y0 + (y1 - y0) * step / 20);
                Read(30000);
            }
            Read(100000);
            if (step[0] == 'd')
                Button(display, False, 0);
            else
                held = 1;
            i += 4;
        } else if (strcmp(step, "key") == 0 && i + 1 < count) {
            PressKey(display, XStringToKeysym(steps[i + 1]));
            i += 1;
        } else if (strcmp(step, "hide") == 0 || strcmp(step, "show") == 0) {
            /* A hide follows a move the game has read (a few frames), as a player's would. */
            if (step[0] == 'h') AwaitFrames(Frames(), 6);
            const uint64_t from = Frames();
            if (step[0] == 'h')
                XUnmapWindow(display, target);
            else
                XMapWindow(display, target);
            XSync(display, False);
            usleep(300000);
            if (step[0] == 's') AwaitFrames(from, 3);
        } else {
            return 2;
        }
    }
    if (frames < 0) { /* the steps alone */
        if (held) Button(display, False, 0);
        return 0;
    }
    /* Counted from the frame that has read the last input: a move the game never saw is none. */
    AwaitFrames(Frames(), 2 + (uint64_t)frames);
    XDestroyWindow(display, target);
    XSync(display, False);
    /* The hand lets go of the button only once the window has gone. */
    if (held) Button(display, False, 0);
    return 0;
}

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(NULL);
    if (argc < 3 || !display) {
        fprintf(stderr, "usage: x_drive click TITLE X Y | move TITLE X Y | drag TITLE X Y X2 Y2 | down TITLE | up TITLE"
                        " | type TITLE TEXT | key TITLE KEYSYM | shot FILE.ppm | play TITLE ROUTE PACE PID LOG [SHOTS]"
                        " | gone TITLE FRAMES STEP...\n");
        return 2;
    }
    if (strcmp(argv[1], "shot") == 0) return Shot(display, argv[2]);
    if (!LoadTest()) {
        fprintf(stderr, "no X test extension library\n");
        return 1;
    }
    Window target = FindTitled(display, DefaultRootWindow(display), argv[2]);
    if (!target) {
        fprintf(stderr, "no window titled %s\n", argv[2]);
        return 1;
    }
    XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
    if (strcmp(argv[1], "click") == 0 && argc > 4) {
        MoveTo(display, target, atoi(argv[3]), atoi(argv[4]));
        usleep(100000);
        Button(display, True, 80000);
        g_button(display, 1, False, CurrentTime);
    } else if (strcmp(argv[1], "move") == 0 && argc > 4) {
        MoveTo(display, target, atoi(argv[3]), atoi(argv[4]));
    } else if (strcmp(argv[1], "drag") == 0 && argc > 6) {
        const int x0 = atoi(argv[3]), y0 = atoi(argv[4]), x1 = atoi(argv[5]), y1 = atoi(argv[6]);
        MoveTo(display, target, x0, y0);
        usleep(100000);
        Button(display, True, 100000);
        for (int step = 1; step <= 20; ++step) {
            MoveTo(display, target, x0 + (x1 - x0) * step / 20, y0 + (y1 - y0) * step / 20);
            usleep(30000);
        }
        usleep(100000);
        g_button(display, 1, False, CurrentTime);
    } else if (strcmp(argv[1], "down") == 0 || strcmp(argv[1], "up") == 0) {
        g_button(display, 1, strcmp(argv[1], "down") == 0, CurrentTime);
    } else if (strcmp(argv[1], "type") == 0) {
        for (const char* c = argv[3]; *c; ++c)
            PressKey(display, (KeySym)(unsigned char)*c);
    } else if (strcmp(argv[1], "key") == 0) {
        PressKey(display, XStringToKeysym(argv[3]));
    } else if (strcmp(argv[1], "gone") == 0 && argc > 3) {
        const int result = Gone(display, target, atoi(argv[3]), argv + 4, argc - 4);
        XCloseDisplay(display);
        return result;
    } else if (strcmp(argv[1], "play") == 0 && argc > 6) {
        return Play(display, target, argv, argc);
    } else {
        return 2;
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
