#pragma once
// The desktop platform of the particle kit (the name the program's start-up knows it by): the
// system's tick clock, effect files found under the content root, the system's temporary folder.
#include "platform/magic/MP_Platform.h"

class MP_Platform_WINDOWS : public MP_Platform {
public:
    MP_Platform_WINDOWS();

    unsigned long TickCount() override;
    std::vector<MP_String> FindFiles(const MP_String& pattern) override;
    MP_String TempFolder() override;
};
