/* The top-level window of a title, for the X tools that measure the game (x_focus.c, x_drive.c). */
#pragma once
#include <X11/Xlib.h>
#include <string.h>

static Window FindTitled(Display* display, Window window, const char* title)
{
    char* name = NULL;
    if (XFetchName(display, window, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        if (same) return window;
    }
    Window root, parent, *children = NULL;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindTitled(display, children[i], title);
        if (children) XFree(children);
    }
    return found;
}
