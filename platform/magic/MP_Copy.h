#pragma once
// A saved copy of an emitter with a warm-up interval: a library emitter held at the start of
// its visible part, so that restarting an emitter of the same definition is a copy instead of a
// new warm-up. Shared by the emitters that use it; the particle manager owns it.
#include "platform/magic/Magic.h"

class MP_KitManager;

class MP_Copy {
public:
    // Saves the state of a new duplicate of the emitter, restarted.
    explicit MP_Copy(MagicEmitter emitter);
    virtual ~MP_Copy();
    MP_Copy(const MP_Copy&) = delete;
    MP_Copy& operator=(const MP_Copy&) = delete;

    // The definition id of the emitters it serves (Magic_GetEmitterID).
    int GetEmitterID() const { return m_definition; }
    // Brings the emitter to the start of its visible part.
    void Reset(MagicEmitter emitter) const;

    void AddUser() { ++m_users; }
    // Returns the users left.
    int RemoveUser() { return m_users > 0 ? --m_users : 0; }
    int GetUsers() const { return m_users; }

    static MP_KitManager* manager;

private:
    MagicEmitter m_saved;
    int m_definition;
    int m_users = 0;
};
