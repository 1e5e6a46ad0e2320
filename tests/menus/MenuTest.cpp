/*
 * Tests for Menu's item layout, selection, loading, text and drawing, each on a fresh Menu driven
 * through its public fields and methods. Items are added with addItem. Setters and loaders without
 * an index then act on the newest item, while the indexed overloads act on the given one, so each
 * test builds its menu in the order its expectations rely on. Positions are read after every add,
 * and the selection after selectNext, selectPrevious or mouseSelect. Pixels are checked after
 * update then render into a fixture canvas, which the fixture's helpers fill, measure and compare.
 */
#include "Menu.h"

#include "AnimationMenuItem.h"
#include "AnimationStringMenuItem.h"
#include "DirMenuItem.h"
#include "GFX.h"
#include "ImageMenuItem.h"
#include "ImageStringMenuItem.h"
#include "StringMenuItem.h"

#include "MenuFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace
{
// An ASSERT_ that fails inside one of these void helpers returns from the helper only, so the
// calling test goes on with whatever was added.
class MenuTest : public MenuFixture
{
protected:
    // An image item with a picture of that height, added last.
    void addPicture(Menu& menu, int height)
    {
        // The add must come first, because loadImage without an index loads into the last item;
        // the file name carries the height, so each height gets its own 40-pixel-wide red picture.
        ASSERT_EQ(menu.addItem(IMAGE_MENU_ITEM), 0);
        ASSERT_EQ(menu.loadImage(picture("h" + std::to_string(height) + ".png", 40, height, 0xFF0000)), 0);
    }

    // One item of every kind, in type order.
    void addEveryKind(Menu& menu)
    {
        // The loop relies on the kind constants running consecutively from MENU_ITEM to
        // DIR_MENU_ITEM. The tests take index 0 as the plain item, 1 string, 2 image, 3 animation,
        // 4 image with string, 5 animation with string and 6 directory entry.
        for (int type = MENU_ITEM; type <= DIR_MENU_ITEM; ++type)
            ASSERT_EQ(menu.addItem(type), 0);
    }

    template <typename Kind>
    static Kind& as(Menu& menu, unsigned int index)
    {
        // A dynamic_cast to a reference throws std::bad_cast when the item is of another kind, so
        // a wrong kind fails the test with an exception instead of reading the wrong object.
        return dynamic_cast<Kind&>(*menu.items.at(index));
    }
};

Vector2df at(const Menu& menu, unsigned int index)
{
    return menu.items.at(index)->position;
}
} // namespace

TEST_F(MenuTest, StartsEmptyWithoutAFont)
{
    // A default Menu draws to the video surface, starts at selection 0 with wrap on, and has no
    // font until loadFont.
    Menu menu;
    EXPECT_TRUE(menu.items.empty());
    EXPECT_EQ(menu.font, nullptr);
    EXPECT_EQ(menu.screen, GFX::getVideoSurface());
    EXPECT_FLOAT_EQ(menu.position.x, 0.0f);
    EXPECT_TRUE(menu.selectionColour.isEqual(255, 255, 255, 255));
    EXPECT_EQ(menu.selection, 0);
    EXPECT_EQ(menu.textOffset, 0);
    EXPECT_TRUE(menu.wrap);
}

TEST_F(MenuTest, ItemsStackBelowTheirPredecessorBySizeAndSpacing)
{
    Menu menu;
    menu.position = Vector2df(100.0f, 50.0f);
    addPicture(menu, 20);
    // setVerticalSpacing without an index sets the gap below the last item, so it is called
    // between the adds. Item 1 lands at 50 + 20 + 5 = 75 and item 2 at 75 + 30 + 0 = 105.
    menu.setVerticalSpacing(5);
    addPicture(menu, 30);
    menu.setVerticalSpacing(0);
    addPicture(menu, 10);
    EXPECT_FLOAT_EQ(at(menu, 0).x, 100.0f);
    EXPECT_FLOAT_EQ(at(menu, 0).y, 50.0f);
    EXPECT_FLOAT_EQ(at(menu, 1).x, 100.0f);
    EXPECT_FLOAT_EQ(at(menu, 1).y, 75.0f);
    EXPECT_FLOAT_EQ(at(menu, 2).y, 105.0f);

    // Only the last item is ever placed again, by the one before it.
    menu.setVerticalSpacing(0, 40);
    // Index 0 is not the item just before the last, so its new gap of 40 moves nothing. Index 1
    // is, and item 2 moves to 75 + 30 + 7 = 112.
    EXPECT_FLOAT_EQ(at(menu, 1).y, 75.0f);
    EXPECT_FLOAT_EQ(at(menu, 2).y, 105.0f);
    menu.setVerticalSpacing(1, 7);
    EXPECT_FLOAT_EQ(at(menu, 1).y, 75.0f);
    EXPECT_FLOAT_EQ(at(menu, 2).y, 112.0f);

    // A fourth item follows the third where it stands.
    menu.items[2]->position.x = 30.5f;
    addPicture(menu, 10);
    // The new item takes its x from item 2 as it now stands, not from the menu. Its y is 112 + 10,
    // with item 2's gap, never set, adding nothing.
    EXPECT_FLOAT_EQ(at(menu, 3).x, 30.5f);
    EXPECT_FLOAT_EQ(at(menu, 3).y, 122.0f);
}

TEST_F(MenuTest, LabelsArePlacedByTheHeightOfTheirText)
{
    Menu menu;
    ASSERT_EQ(menu.loadFont(FONT, FONT_SIZE), 0);
    menu.position = Vector2df(10.0f, 20.0f);
    menu.addItem(STRING_MENU_ITEM);
    menu.setText("Play");
    menu.setVerticalSpacing(4);
    menu.addItem(DIR_MENU_ITEM);
    // The step below a label is the measured height of its text plus the spacing, so the directory
    // entry goes to 20 + height of "Play" + 4.
    EXPECT_FLOAT_EQ(at(menu, 1).y, 20.0f + static_cast<float>(measure("Play").y + 4));
}

// Height and spacing are summed without wrapping round: a spacing at the end
// of the int range puts the next item beyond it, where it is drawn nowhere.
TEST_F(MenuTest, SpacingBeyondTheIntRangePlacesTheNextItemFarOff)
{
    Menu menu;
    ASSERT_EQ(menu.loadFont(FONT, FONT_SIZE), 0);
    menu.position = Vector2df(10.0f, 20.0f);
    addPicture(menu, 20);
    menu.setVerticalSpacing(INT_MAX);
    menu.addItem(STRING_MENU_ITEM);
    menu.setText("Far");
    EXPECT_FLOAT_EQ(at(menu, 1).x, 10.0f);
    // The expected y is summed in long long so the test's own arithmetic does not overflow: 20 +
    // 20 + INT_MAX, far below any surface.
    EXPECT_FLOAT_EQ(at(menu, 1).y, 20.0f + static_cast<float>(20LL + INT_MAX));

    // Deleting the picture leaves the far label as the only item, so a blank canvas after update
    // and render shows it put nothing on screen.
    menu.deleteItem(0);
    menu.update();
    SurfacePtr drawn = newCanvas();
    menu.render(drawn.get());
    EXPECT_FALSE(anyLit(drawn.get()));
}

TEST_F(MenuTest, SelectionStepsOverItemsThatCannotBeSelected)
{
    struct Case
    {
        const char* selectable;  // one letter per item, upper case when selectable
        bool wrap;
        int from;
        bool next;
        int expected;
    };
    // Each case steps once from a fresh menu. For example, "AbC" from 0 going next skips the
    // unselectable b to reach 2; from 2 it goes round to 0 with wrap but stays at 2 without it. A
    // start outside the items is brought to the nearest end first: 7 going next with wrap passes 2
    // and comes round to 0, while -5 going previous starts at 0 and wraps to 2.
    const Case cases[] = {
        {"AbC", true, 0, true, 2},
        {"AbC", false, 0, true, 2},
        {"AbC", true, 2, true, 0},
        {"AbC", false, 2, true, 2},
        {"ABc", false, 1, true, 2},  // the last item is taken, selectable or not
        {"ABc", true, 1, true, 0},
        {"aBC", false, 1, false, 0},  // so is the first
        {"aBC", true, 1, false, 2},
        {"AbC", true, 2, false, 0},
        {"AbC", true, 0, false, 2},
        {"aBc", true, 1, true, 1},  // round to itself
        {"aBc", true, 1, false, 1},
        // Nothing selectable: one pass and the selection stays.
        {"abc", true, 1, true, 1},
        {"abc", true, 1, false, 1},
        {"abc", true, 7, true, 7},
        {"abc", false, 0, true, 2},
        {"abc", false, 2, false, 0},
        // A selection outside the items counts from the nearest item.
        {"ABC", true, 7, true, 0},
        {"ABC", false, 7, true, 2},
        {"ABC", true, 7, false, 1},
        {"ABC", true, -5, true, 1},
        {"ABC", true, -5, false, 2},
        {"ABC", false, -1, false, 0},
    };
    for (const Case& c : cases)
    {
        // SCOPED_TRACE adds the case's letters, wrap and direction to any failure reported inside
        // this loop body.
        SCOPED_TRACE(testing::Message() << c.selectable << (c.wrap ? " wrap" : " no wrap") << " from " << c.from
                                        << (c.next ? " next" : " previous"));
        Menu menu;
        const std::string flags = c.selectable;
        for (char f : flags)
        {
            menu.addItem(STRING_MENU_ITEM);
            // The cast to unsigned char keeps std::isupper defined for every char value; the
            // index-less setSelectable marks the item just added.
            menu.setSelectable(std::isupper(static_cast<unsigned char>(f)) != 0);
        }
        menu.wrap = c.wrap;
        menu.selection = c.from;
        if (c.next)
            menu.selectNext();
        else
            menu.selectPrevious();
        EXPECT_EQ(menu.selection, c.expected);
    }
}

TEST_F(MenuTest, EmptyMenuKeepsItsSelection)
{
    for (bool wrap : {true, false})
    {
        Menu menu;
        menu.wrap = wrap;
        // With no items, neither direction changes the selection, even when it is 3 and points
        // past the empty list.
        menu.selectNext();
        EXPECT_EQ(menu.selection, 0);
        menu.selection = 3;
        menu.selectPrevious();
        EXPECT_EQ(menu.selection, 3);
    }
}

TEST_F(MenuTest, PointerSelectsTheLaterOfOverlappingItems)
{
    Menu menu;
    menu.position = Vector2df(100.0f, 50.0f);
    addPicture(menu, 20);
    menu.setVerticalSpacing(-10);  // the second item starts inside the first
    addPicture(menu, 20);
    addPicture(menu, 20);
    menu.setSelectable(false);
    // Item 1 starts at 50 + 20 - 10 = 60, inside item 0's span of 50 to 70. Item 2 starts at 60 +
    // 20 = 80, since item 1's gap was never set.
    ASSERT_FLOAT_EQ(at(menu, 1).y, 60.0f);
    ASSERT_FLOAT_EQ(at(menu, 2).y, 80.0f);

    // The point at y 65 lies in both item 0 and item 1, and the later item wins; y 55 lies only in
    // item 0.
    EXPECT_TRUE(menu.mouseSelect(105, 65));
    EXPECT_EQ(menu.selection, 1);
    EXPECT_TRUE(menu.mouseSelect(105, 55));
    EXPECT_EQ(menu.selection, 0);
    // Inside only the item that cannot be selected, or inside none.
    EXPECT_FALSE(menu.mouseSelect(105, 90));
    // x 300 is past the 40-pixel width that starts at 100, and a failed pick leaves the selection
    // at 0.
    EXPECT_FALSE(menu.mouseSelect(300, 55));
    EXPECT_EQ(menu.selection, 0);
}

TEST_F(MenuTest, LoadersReportIndexKindAndLoadErrors)
{
    Menu menu;
    // On an empty menu every index-less loader reports INDEX_OUT_OF_BOUNDS, as there is no last
    // item to load into.
    EXPECT_EQ(menu.loadImage(picture("p.png", 8, 8, 0xFF0000)), INDEX_OUT_OF_BOUNDS);
    EXPECT_EQ(menu.loadSelectionImage("x.png"), INDEX_OUT_OF_BOUNDS);
    EXPECT_EQ(menu.loadFrame("x.png"), INDEX_OUT_OF_BOUNDS);
    EXPECT_EQ(menu.loadFrames("x.png", 1, 1), INDEX_OUT_OF_BOUNDS);
    EXPECT_EQ(menu.loadSelectionFrame("x.png"), INDEX_OUT_OF_BOUNDS);
    EXPECT_EQ(menu.loadSelectionFrames("x.png", 1, 1), INDEX_OUT_OF_BOUNDS);

    addEveryKind(menu);
    // missing.png is never written into the temporary directory, so any load that reaches the file
    // fails to open it.
    const std::string missing = dir.file("missing.png");
    typedef std::function<ErrorCode(unsigned int)> Loader;
    struct Case
    {
        const char* name;
        Loader load;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"loadImage", [&](unsigned int i) { return menu.loadImage(i, missing); }, {2, 4}},
        {"loadSelectionImage", [&](unsigned int i) { return menu.loadSelectionImage(i, missing); }, {2, 4}},
        {"loadFrame", [&](unsigned int i) { return menu.loadFrame(i, missing); }, {3, 5}},
        {"loadFrames", [&](unsigned int i) { return menu.loadFrames(i, missing, 2, 1); }, {3, 5}},
        {"loadSelectionFrame", [&](unsigned int i) { return menu.loadSelectionFrame(i, missing); }, {3, 5}},
        {"loadSelectionFrames", [&](unsigned int i) { return menu.loadSelectionFrames(i, missing, 2, 1); }, {3, 5}},
    };
    for (const Case& c : cases)
    {
        for (unsigned int i = 0; i <= 7; ++i)
        {
            const bool fits = std::find(c.kinds.begin(), c.kinds.end(), static_cast<int>(i)) != c.kinds.end();
            // The index is checked first, then the kind, then the file. For loadFrame, item 7
            // gives INDEX_OUT_OF_BOUNDS, the image item 2 gives INVALID_MENU_ITEM_TYPE, and the
            // animation item 3 gives UNABLE_TO_OPEN_FILE.
            const ErrorCode expected = i >= 7 ? INDEX_OUT_OF_BOUNDS : fits ? UNABLE_TO_OPEN_FILE : INVALID_MENU_ITEM_TYPE;
            EXPECT_EQ(c.load(i), expected) << c.name << " on item " << i;
        }
    }
    // The last item is a directory entry.
    EXPECT_EQ(menu.loadImage(missing), INVALID_MENU_ITEM_TYPE);
}

TEST_F(MenuTest, LoadersReachThePictureOfEachKind)
{
    Menu menu;
    addEveryKind(menu);
    const std::string red = picture("red.png", 8, 6, 0xFF0000);
    const std::string sheet = picture("sheet.png", 16, 6, 0x00FF00);
    EXPECT_EQ(menu.loadImage(2, red), 0);
    EXPECT_EQ(menu.loadSelectionImage(2, red), 0);
    EXPECT_EQ(menu.loadImage(4, red), 0);
    EXPECT_EQ(menu.loadSelectionImage(4, red), 0);
    EXPECT_EQ(menu.loadFrame(3, red), 0);
    // Frame counts of 2 by 1 make two frames from the 16 by 6 sheet, as the size checks on items 3
    // and 5 below expect.
    EXPECT_EQ(menu.loadSelectionFrames(3, sheet, 2, 1), 0);
    EXPECT_EQ(menu.loadFrames(5, sheet, 2, 1), 0);
    EXPECT_EQ(menu.loadSelectionFrame(5, red), 0);

    // Image items hold one image, and the selection picture goes to a separate pointer. Combined
    // items keep theirs in an embedded imageItem or animationItem.
    EXPECT_EQ(as<ImageMenuItem>(menu, 2).image.size(), 1u);
    ASSERT_NE(as<ImageMenuItem>(menu, 2).selectionImage, nullptr);
    EXPECT_EQ(as<ImageStringMenuItem>(menu, 4).imageItem.image.getWidth(), 8u);
    EXPECT_NE(as<ImageStringMenuItem>(menu, 4).imageItem.selectionImage, nullptr);
    EXPECT_EQ(as<AnimationMenuItem>(menu, 3).animation.image.size(), 1u);
    ASSERT_NE(as<AnimationMenuItem>(menu, 3).selectionAnimation, nullptr);
    EXPECT_EQ(as<AnimationMenuItem>(menu, 3).selectionAnimation->image.size(), 2u);
    EXPECT_EQ(as<AnimationStringMenuItem>(menu, 5).animationItem.animation.image.size(), 2u);
    EXPECT_NE(as<AnimationStringMenuItem>(menu, 5).animationItem.selectionAnimation, nullptr);
}

TEST_F(MenuTest, UnknownItemTypeAddsNothing)
{
    Menu menu;
    // Types below, just past and far past the valid range are rejected and leave the list as it
    // was; a plain item is then added unselectable.
    for (int type : {-1, 7, 100})
        EXPECT_EQ(menu.addItem(type), INVALID_MENU_ITEM_TYPE) << type;
    EXPECT_TRUE(menu.items.empty());
    EXPECT_EQ(menu.addItem(MENU_ITEM), 0);
    EXPECT_EQ(menu.items.at(0)->type, MENU_ITEM);
    EXPECT_FALSE(menu.items.at(0)->selectable);
}

TEST_F(MenuTest, TextGoesToLabelsOnlyOnceThereIsAFont)
{
    Menu menu;
    addEveryKind(menu);
    for (unsigned int i = 0; i < 7; ++i)
        menu.setText(i, "early");
    menu.setTextColour(Colour(1, 2, 3, 255));  // nothing to colour yet
    EXPECT_EQ(as<StringMenuItem>(menu, 1).text, "");
    EXPECT_EQ(as<DirMenuItem>(menu, 6).name, "");

    ASSERT_EQ(menu.loadFont(FONT, FONT_SIZE), 0);
    for (unsigned int i = 0; i < 7; ++i)
        menu.setText(i, "Item " + std::to_string(i));
    // Index 9 is past the seven items and is ignored; the directory entry takes its text as its
    // name.
    menu.setText(9, "nowhere");
    EXPECT_EQ(as<StringMenuItem>(menu, 1).text, "Item 1");
    EXPECT_EQ(as<ImageStringMenuItem>(menu, 4).textItem.text, "Item 4");
    EXPECT_EQ(as<AnimationStringMenuItem>(menu, 5).textItem.text, "Item 5");
    EXPECT_EQ(as<DirMenuItem>(menu, 6).name, "Item 6");
    menu.setText("Last");
    EXPECT_EQ(as<DirMenuItem>(menu, 6).name, "Last");

    menu.setTextColour(Colour(1, 2, 3, 255));
    // The text colour lands on the menu's font object, which is left non-relative.
    EXPECT_TRUE(menu.font->colour.isEqual(1, 2, 3, 255));
    EXPECT_FALSE(menu.font->relative);
}

TEST_F(MenuTest, EveryLabelUsesTheFontLoadedLast)
{
    Menu menu;
    addEveryKind(menu);  // before there is a font
    ASSERT_EQ(menu.loadFont(FONT, FONT_SIZE), 0);
    // Comparing each label's font with menu.font.get() shows that labels added before any font
    // were handed it by loadFont.
    Text* first = menu.font.get();
    EXPECT_EQ(as<StringMenuItem>(menu, 1).font, first);
    EXPECT_EQ(as<ImageStringMenuItem>(menu, 4).textItem.font, first);
    EXPECT_EQ(as<AnimationStringMenuItem>(menu, 5).textItem.font, first);
    EXPECT_EQ(as<DirMenuItem>(menu, 6).font, first);
    menu.addItem(STRING_MENU_ITEM);

    // A failed load still replaces the Text; the labels follow it and draw nothing.
    EXPECT_EQ(menu.loadFont(dir.file("missing.ttf"), FONT_SIZE), UNABLE_TO_OPEN_FONT);
    ASSERT_NE(menu.font, nullptr);
    Text* second = menu.font.get();
    // Item 7 was added after the first font load. The failed second load still swaps in a new
    // Text, which every label, the directory entry included, now points to.
    EXPECT_EQ(as<DirMenuItem>(menu, 6).font, second);
    menu.setText(1, "Label");
    SurfacePtr drawn = newCanvas();
    menu.update();
    menu.render(drawn.get());
    EXPECT_FALSE(anyLit(drawn.get()));

    // A larger size after the failure gives a third Text. Each label's height then matches that
    // font's measurement of "Label", and the canvas gains lit pixels.
    ASSERT_EQ(menu.loadFont(FONT, FONT_SIZE + 4), 0);
    Text* third = menu.font.get();
    for (unsigned int i : {1u, 6u, 7u})
    {
        menu.setText(i, "Label");
        const Vector2di size = menu.items[i]->getDimensions();
        EXPECT_EQ(size.y, menu.font->getDimensions("Label").y);
    }
    EXPECT_EQ(as<StringMenuItem>(menu, 7).font, third);
    EXPECT_EQ(as<AnimationStringMenuItem>(menu, 5).textItem.font, third);
    menu.update();
    menu.render(drawn.get());
    EXPECT_TRUE(anyLit(drawn.get()));
}

TEST_F(MenuTest, MarkersChangeLabelsButNotDirectoryEntries)
{
    Menu menu;
    addEveryKind(menu);
    // setAllMarkers reaches string items and the text parts of combined items, but leaves the
    // directory entry's '>'.
    menu.setAllMarkers('*');
    EXPECT_EQ(as<StringMenuItem>(menu, 1).marker, '*');
    EXPECT_EQ(as<ImageStringMenuItem>(menu, 4).textItem.marker, '*');
    EXPECT_EQ(as<AnimationStringMenuItem>(menu, 5).textItem.marker, '*');
    EXPECT_EQ(as<DirMenuItem>(menu, 6).marker, '>');

    menu.setMarker(1, '#');
    // Index 8 is past the seven items and changes nothing.
    menu.setMarker(8, '#');
    EXPECT_EQ(as<StringMenuItem>(menu, 1).marker, '#');
    menu.setMarker('#');  // the last item: a directory entry
    EXPECT_EQ(as<DirMenuItem>(menu, 6).marker, '>');
    menu.addItem(STRING_MENU_ITEM);
    menu.setMarker('+');
    EXPECT_EQ(as<StringMenuItem>(menu, 7).marker, '+');
}

TEST_F(MenuTest, IndexSettersActOnTheirItemOrTheLastAndIgnoreOthers)
{
    Menu menu;
    // Nothing to act on: none of these may touch a missing item.
    menu.setHorizontalOffset(4);
    menu.setSelectable(false);
    menu.setVerticalSpacing(3);
    menu.setText("x");
    menu.setMarker('x');
    // With no items, the index-less setters and deleteLastItem have no last item and must return
    // without effect.
    menu.deleteLastItem();

    addEveryKind(menu);
    menu.setHorizontalOffset(2, 12);
    menu.setHorizontalOffset(9);
    menu.setSelectable(1, false);
    menu.setSelectable(false);
    // Index 7 is one past the last of seven items, so these three calls change nothing; item 5
    // still being selectable shows no other item was touched.
    menu.setHorizontalOffset(7, 1);
    menu.setSelectable(7, false);
    menu.setVerticalSpacing(7, 1);
    EXPECT_EQ(menu.items[2]->horizontalOffset, 12);
    EXPECT_EQ(menu.items[6]->horizontalOffset, 9);
    EXPECT_FALSE(menu.items[1]->selectable);
    EXPECT_FALSE(menu.items[6]->selectable);
    EXPECT_TRUE(menu.items[5]->selectable);
}

TEST_F(MenuTest, UpdateMarksTheSelectionAndColoursTheLabels)
{
    Menu menu;
    addEveryKind(menu);
    menu.selectionColour = Colour(10, 20, 30, 255);
    menu.selection = 4;
    // update sets selected only on the item at selection, and copies selectionColour into every
    // label, the text parts of combined items and the directory entry.
    menu.update();
    for (unsigned int i = 0; i < 7; ++i)
        EXPECT_EQ(menu.items[i]->selected, i == 4) << i;
    EXPECT_TRUE(as<StringMenuItem>(menu, 1).selectedColour.isEqual(10, 20, 30, 255));
    EXPECT_TRUE(as<ImageStringMenuItem>(menu, 4).textItem.selectedColour.isEqual(10, 20, 30, 255));
    EXPECT_TRUE(as<ImageStringMenuItem>(menu, 4).textItem.selected);
    EXPECT_TRUE(as<AnimationStringMenuItem>(menu, 5).textItem.selectedColour.isEqual(10, 20, 30, 255));
    EXPECT_TRUE(as<DirMenuItem>(menu, 6).selectionColour.isEqual(10, 20, 30, 255));
}

TEST_F(MenuTest, RenderDrawsEveryLabelWithTheSelectedOneMarked)
{
    Menu menu;
    ASSERT_EQ(menu.loadFont(FONT, FONT_SIZE), 0);
    menu.setTextColour(Colour(200, 200, 200, 255));
    menu.selectionColour = Colour(255, 255, 0, 255);
    menu.position = Vector2df(20.0f, 30.0f);
    for (const char* label : {"New game", "Options", "Quit"})
    {
        menu.addItem(STRING_MENU_ITEM);
        menu.setText(label);
        // The spacing is set right after each add, so every label sits one text height plus 6
        // below the one before.
        menu.setVerticalSpacing(6);
    }
    // selectNext moves the selection from 0 to the second label, "Options".
    menu.selectNext();
    menu.update();
    SurfacePtr drawn = newCanvas();
    menu.render(drawn.get());

    SurfacePtr expected = newCanvas();
    const int step = measure("New game").y + 6;
    // Unselected labels are expected padded with two spaces each side, and the selected one
    // between '-' and a space in the selection colour. samePixels checks the whole canvas, and
    // anyLit keeps two blank canvases from passing.
    printExpected(expected.get(), "  New game  ", 20, 30, Colour(200, 200, 200, 255));
    printExpected(expected.get(), "- Options -", 20, 30 + step, Colour(255, 255, 0, 255));
    printExpected(expected.get(), "  Quit  ", 20, 30 + 2 * step, Colour(200, 200, 200, 255));
    EXPECT_TRUE(anyLit(drawn.get()));
    EXPECT_TRUE(samePixels(drawn.get(), expected.get()));
}

TEST_F(MenuTest, CentreTextUsesTheMenusOffsetForCombinedItems)
{
    Menu menu;
    ASSERT_EQ(menu.loadFont(FONT, FONT_SIZE), 0);
    menu.position = Vector2df(100.0f, 50.0f);
    menu.textOffset = 3;
    menu.addItem(STRING_MENU_ITEM);
    menu.setText("Plain");
    menu.addItem(IMAGE_STRING_MENU_ITEM);
    menu.setText("Go");
    ASSERT_EQ(menu.loadImage(picture("p.png", 64, 32, 0xFF0000)), 0);
    menu.addItem(ANIMATION_STRING_MENU_ITEM);
    menu.setText("Go");
    ASSERT_EQ(menu.loadFrame(picture("a.png", 64, 32, 0x00FF00)), 0);
    // centreText places each combined item's text over its 64 by 32 picture, shifted by
    // textOffset. x is item x + 3 + (64 - label width) / 2 truncated, and y is item y + (32 -
    // label height) / 2 truncated.
    menu.centreText();

    const Vector2di label = measure("Go");
    for (unsigned int i : {1u, 2u})
    {
        const MenuItem& item = *menu.items[i];
        const StringMenuItem& text = i == 1 ? as<ImageStringMenuItem>(menu, 1).textItem
                                            : as<AnimationStringMenuItem>(menu, 2).textItem;
        EXPECT_FLOAT_EQ(text.position.x, item.position.x + 3 + static_cast<int>((64 - label.x) * 0.5)) << i;
        EXPECT_FLOAT_EQ(text.position.y, item.position.y + static_cast<int>((32 - label.y) * 0.5)) << i;
    }
    EXPECT_FLOAT_EQ(at(menu, 0).x, 100.0f);
}

TEST_F(MenuTest, DeletingItemsLeavesTheSelectionAsItWas)
{
    Menu menu;
    for (int i = 0; i < 3; ++i)
        menu.addItem(STRING_MENU_ITEM);
    StringMenuItem* second = &as<StringMenuItem>(menu, 1);
    menu.selection = 2;
    // Deleting item 0 shifts the rest down and keeps the same objects, as the pointer check shows.
    // The selection is not adjusted and stays 2, past both remaining items, so update marks
    // neither.
    menu.deleteItem(0);
    ASSERT_EQ(menu.items.size(), 2u);
    EXPECT_EQ(menu.items[0].get(), second);
    EXPECT_EQ(menu.selection, 2);
    menu.update();
    EXPECT_FALSE(menu.items[0]->selected);
    EXPECT_FALSE(menu.items[1]->selected);

    // Index -1 and index 2 both lie outside the two items and are ignored.
    menu.deleteItem(-1);
    menu.deleteItem(2);
    EXPECT_EQ(menu.items.size(), 2u);
    menu.deleteLastItem();
    ASSERT_EQ(menu.items.size(), 1u);
    EXPECT_EQ(menu.items[0].get(), second);
    menu.addItem(DIR_MENU_ITEM);
    menu.clear();
    EXPECT_TRUE(menu.items.empty());
    // deleteLastItem on an empty menu does nothing, and clear leaves the selection as it was.
    menu.deleteLastItem();
    EXPECT_EQ(menu.selection, 2);
}
