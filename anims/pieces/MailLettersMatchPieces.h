/*
 * Declares one generated class per row of a single list: the macro holds the rows, and its use
 * below turns each into a class derived from TGenerated over the row's base and look. A class
 * declared this way is built by the factory route, at once through Create or step by step through
 * CreateChild. The same list can also yield catalogue entries, so a row added here serves both
 * uses.
 */
#pragma once
// The mail-sorting items (reached by name through Anims::MailSorting) and board, the letter cards
// (through Anims::FlashCards) and backgrounds, and the matchstick, its shadow and slot mark.
#include "anims/looks/MailLettersMatchLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"

namespace Anims {

// The class name is also the lookup key: AssetNameOf drops one leading C and keeps the case, so
// CMSItem0_0 is found as "MSItem0_0" and Cmatchstick0 as "matchstick0". A look with tracks or a
// timeline needs Core::CAnimation as its base, or the static_assert in TGenerated stops the build.
#define QUENLITH_MAIL_LETTERS_MATCH_PIECES(X) \
    X(CMSItem0_0, Core::CContainer, kMSItem0_0Look) \
    X(CMSItem0_1, Core::CContainer, kMSItem0_1Look) \
    X(CMSItem0_2, Core::CContainer, kMSItem0_2Look) \
    X(CMSItem0_3, Core::CContainer, kMSItem0_3Look) \
    X(CMSItem0_4, Core::CContainer, kMSItem0_4Look) \
    X(CMSItem1_0, Core::CContainer, kMSItem1_0Look) \
    X(CMSItem1_1, Core::CContainer, kMSItem1_1Look) \
    X(CMSItem1_2, Core::CContainer, kMSItem1_2Look) \
    X(CMSItem1_3, Core::CContainer, kMSItem1_3Look) \
    X(CMSItem1_4, Core::CContainer, kMSItem1_4Look) \
    X(CMSItem2_0, Core::CContainer, kMSItem2_0Look) \
    X(CMSItem2_1, Core::CContainer, kMSItem2_1Look) \
    X(CMSItem2_2, Core::CContainer, kMSItem2_2Look) \
    X(CMSItem2_3, Core::CContainer, kMSItem2_3Look) \
    X(CMSItem2_4, Core::CContainer, kMSItem2_4Look) \
    X(CMSItem3_0, Core::CContainer, kMSItem3_0Look) \
    X(CMSItem3_1, Core::CContainer, kMSItem3_1Look) \
    X(CMSItem3_2, Core::CContainer, kMSItem3_2Look) \
    X(CMSItem3_3, Core::CContainer, kMSItem3_3Look) \
    X(CMSItem3_4, Core::CContainer, kMSItem3_4Look) \
    X(CMSItem4_0, Core::CContainer, kMSItem4_0Look) \
    X(CMSItem4_1, Core::CContainer, kMSItem4_1Look) \
    X(CMSItem4_2, Core::CContainer, kMSItem4_2Look) \
    X(CMSItem4_3, Core::CContainer, kMSItem4_3Look) \
    X(CMSItem4_4, Core::CContainer, kMSItem4_4Look) \
    X(CMailSortingBack, Core::CContainer, kMailSortingBackLook) \
    X(CLetter_0, Core::CAnimation, kLetter_0Look) \
    X(CLetter_1, Core::CAnimation, kLetter_1Look) \
    X(CLetter_2, Core::CAnimation, kLetter_2Look) \
    X(CLetter_3, Core::CAnimation, kLetter_3Look) \
    X(CLetter_4, Core::CAnimation, kLetter_4Look) \
    X(CLetter_5, Core::CAnimation, kLetter_5Look) \
    X(CralettersBack1, Core::CContainer, kralettersBack1Look) \
    X(CralettersBack2, Core::CContainer, kralettersBack2Look) \
    X(Cmatchstick0, Core::CContainer, kmatchstick0Look) \
    X(Cmatchstickshadow, Core::CContainer, kmatchstickshadowLook) \
    X(CMatchStickSlot, Core::CAnimation, kMatchStickSlotLook)

// No semicolon follows, since QUENLITH_DECLARE_GENERATED ends each class with its own.
QUENLITH_MAIL_LETTERS_MATCH_PIECES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
