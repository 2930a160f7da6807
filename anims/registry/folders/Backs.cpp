#include "anims/registry/Folders.h"

#include "anims/ambience/Dog.h"
#include "anims/ambience/Lights.h"
#include "anims/ambience/ParticleHolders.h"

namespace Anims {

// One line per class of this folder, in registration order: AddClass<CClassName>();
void Backs::Register()
{
    AddClass<CTR_Steam>();
    AddClass<CSB_Steam>();
    AddClass<CCR_Steam>();
    AddClass<CWR_Spark>();
    AddClass<CFCG_Fire1>();
    AddClass<CFCG_Fire2>();
    AddClass<CFCG_Fire3>();
    AddClass<CFCG_Fire4>();
    AddClass<CFCB_par>();
    AddClass<CVerandah_light_2>();
    AddClass<CTCGR_Dog>();
    AddClass<CWirelessRoom_light>();
    AddClass<CWHB_Back>();
    AddClass<CVerandah_light_1>();
    AddClass<CTR_yellow>();
    AddClass<CTR_Dust>();
    AddClass<CTR_blue>();
    AddClass<CTCGR_Light_1>();
    AddClass<CTCGR_Light_2>();
    AddClass<CTCGR_Light_3>();
    AddClass<CTCGR_Light_4>();
}

} // namespace Anims
