#pragma once
// What an emitter asks of the manager that keeps it: leaving its table, the shared copies of its
// definition, and the atlases its particles are drawn from.
#include "platform/magic/MP_Atlas.h"
#include "platform/magic/MP_Copy.h"

class MP_Emitter;

class MP_EmitterHost {
public:
    virtual ~MP_EmitterHost() = default;

    virtual void RemoveEmitter(int id) = 0;
    virtual MP_Copy* FindCopy(int emitterId) = 0;
    virtual MP_Copy* AddCopy(MP_Emitter* emitter) = 0;
    virtual void RemoveCopy(MP_Copy* copy) = 0;
    virtual MP_Atlas* GetAtlas(int index) const = 0;
};
