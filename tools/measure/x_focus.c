/* Moves the X keyboard focus for a measurement: "away" gives it to a small window of this tool
 * (the game sees its window lose focus), "to TITLE" gives it to the top-level window of that title;
 * "close TITLE" asks that window to close, as its close button does (the game asks to confirm).
 * Built and used by tools/measure/idle-cpu.sh; not part of the game. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "x_window.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: x_focus away SECONDS | x_focus to TITLE | x_focus close TITLE\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    Window root = DefaultRootWindow(display);
    if (strcmp(argv[1], "close") == 0 && argc > 2) {
        Window target = FindTitled(display, root, argv[2]);
        if (!target) {
            fprintf(stderr, "no window titled %s\n", argv[2]);
            return 1;
        }
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, target, False, NoEventMask, &event);
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
    if (strcmp(argv[1], "to") == 0 && argc > 2) {
        Window target = FindTitled(display, root, argv[2]);
        if (!target) {
            fprintf(stderr, "no window titled %s\n", argv[2]);
            return 1;
        }
        XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
    int seconds = argc > 2 ? atoi(argv[2]) : 10;
    Window own = XCreateSimpleWindow(display, root, 0, 0, 8, 8, 0, 0, 0);
    XMapWindow(display, own);
    XSync(display, False);
    usleep(100000);
    XSetInputFocus(display, own, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    sleep(seconds > 0 ? seconds : 1);
    XCloseDisplay(display);
    return 0;
}
