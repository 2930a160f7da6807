// The 28 pages of comics 6 to 12 keep their glue's promises: asset name, build steps, kept roles
// and timeline, checked through their catalogue entries (their own unit: the checks of 28 classes).
#include "families/comics/ComicPages.h"
#include "support/CutSceneKit.h"
#include "support/GeneratedConformance.h"
#include "support/PageChecks.h"

using namespace Core;

namespace cutscenetest {
namespace {

using namespace Anims;

// Holds the expected facts of 28 page classes in one table and passes it to PageRowProblems, which
// returns the differences as text. Each difference becomes a failure of its own, so a single run
// lists the faults of all the pages.
class LatePageGlueTest : public CutSceneTest {};

TEST_F(LatePageGlueTest, EveryPageKeepsTheGluesPromisesItsRolesAndItsTimeline)
{
// A short name for the row macro, undefined again right after the table so that it does not reach
// further code.
#define PAGE QUENLITH_PAGE_ROW
    // A row gives the class, its number of build steps, its length in seconds and the names of its
    // kept roles. CComix12_page5, for example, has 15 steps, lasts 150 s and keeps the eleven
    // lines lb4 to lb14; a row that ends at the length, such as CComix9_page3, names no roles.
    const PageRow rows[] = {
        PAGE(CComix6_page1, 4, 7.0f, L"back", L"bubble", L"img"),
        PAGE(CComix6_page2, 4, 6.0f, L"back", L"bubble", L"img"),
        PAGE(CComix6_page3, 6, 5.0f, L"back", L"bubble", L"hand1", L"hand2", L"img"),
        PAGE(CComix6_page4, 4, 5.0f, L"back", L"bubble", L"img"),
        PAGE(CComix6_page5, 5, 6.0f, L"back", L"bubble", L"img"),
        PAGE(CComix7_page1, 4, 8.0f, L"back", L"bubble", L"img"),
        PAGE(CComix7_page2, 4, 6.0f, L"back", L"bubble", L"img"),
        PAGE(CComix7_page3, 3, 3.0f, L"back", L"img", L"men"),
        PAGE(CComix7_page4, 4, 5.0f, L"back", L"bubble", L"img"),
        PAGE(CComix8_page1, 5, 3.0f, L"back", L"people"),
        PAGE(CComix8_page2, 10, 7.0f, L"back", L"bubble", L"gun", L"img", L"msvenstry", L"professor", L"shadow"),
        PAGE(CComix8_page3, 6, 8.0f, L"back", L"bubble1", L"bubble2", L"img"),
        PAGE(CComix9_page1, 5, 2.0f, L"necklace", L"ocean", L"korvane", L"msvenstry", L"back"),
        PAGE(CComix9_page2, 3, 4.0f, L"back", L"img", L"shot"),
        PAGE(CComix9_page3, 2, 2.0f),
        PAGE(CComix9_page4, 6, 26.0f, L"bubble"),
        PAGE(CComix10_page1, 4, 7.0f, L"back", L"img", L"bubble"),
        PAGE(CComix10_page2, 4, 7.0f, L"img", L"bubble"),
        PAGE(CComix10_page3, 3, 3.0f, L"img", L"shot"),
        PAGE(CComix10_page4, 4, 8.0f, L"bubble"),
        PAGE(CComix10_page5, 2, 3.0f, L"img"),
        PAGE(CComix11_page1, 4, 7.0f),
        PAGE(CComix11_page2, 4, 10.0f),
        PAGE(CComix12_page1, 6, 4.0f, L"people", L"sea", L"korvane", L"sky", L"wave"),
        PAGE(CComix12_page2, 2, 4.0f),
        PAGE(CComix12_page3, 7, 8.0f, L"bubble1", L"bubble2"),
        PAGE(CComix12_page4, 4, 8.0f),
        PAGE(CComix12_page5, 15, 150.0f, L"lb4", L"lb5", L"lb6", L"lb7", L"lb8", L"lb9", L"lb10", L"lb11", L"lb12",
             L"lb13", L"lb14"),
    };
#undef PAGE
    // An empty result means that the pages match the table.
    for (const std::string& problem : PageRowProblems(rows))
        ADD_FAILURE() << problem;
}

} // namespace
} // namespace cutscenetest
