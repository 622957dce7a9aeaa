/*
 * Checks that each region the GUI atlas lists has a region of the same name in the art generator's
 * layout with equal corners, and that at least 50 regions were compared.
 */
#include <gtest/gtest.h>

#include "../../tools/artgen/GuiLayout.h"
#include "gui/GuiAtlas.h"

// The widgets cut exactly the rectangles the art generator paints.
TEST(GuiAtlasTest, WidgetRegionsMatchThePaintedAtlas) {
    int matched = 0;
    for (const GuiAtlas::Region* r = GuiAtlas::Begin(); r != GuiAtlas::End(); ++r) {
        const art::gui::Region* painted = nullptr;
        for (const art::gui::Region& p : art::gui::kRegions)
            if (r->name == p.name) painted = &p;
        ASSERT_NE(painted, nullptr) << r->name;
        EXPECT_FLOAT_EQ(r->x0, painted->x0) << r->name;
        EXPECT_FLOAT_EQ(r->y0, painted->y0) << r->name;
        EXPECT_FLOAT_EQ(r->x1, painted->x1) << r->name;
        EXPECT_FLOAT_EQ(r->y1, painted->y1) << r->name;
        ++matched;
    }
    EXPECT_GE(matched, 50);
}
