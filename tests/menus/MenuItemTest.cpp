/*
 * Tests every menu item kind on black canvases from MenuFixture: their defaults, how labels and
 * directory entries frame their text, where pictures and animations land, how selection swaps
 * pictures, the pointer's hit box, and positions far off the surface. Labels are checked by
 * printing the expected string with the reference Text at the truncated corner and comparing every
 * pixel. Pictures are checked by probing single pixels around their corners; the top-left pixel of
 * each picture is transparent by colour key. A typed suite runs shared checks on the two combined
 * kinds through small trait structs that load the picture part and return it.
 */
#include "AnimationMenuItem.h"
#include "AnimationStringMenuItem.h"
#include "DirMenuItem.h"
#include "ImageMenuItem.h"
#include "ImageStringMenuItem.h"
#include "MenuItem.h"
#include "StringMenuItem.h"

#include "MenuFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
// Colours as pixelRgb reads them from a canvas.
const Rgb BLACK_RGB{0, 0, 0};
const Rgb RED_RGB{255, 0, 0};
const Rgb GREEN_RGB{0, 255, 0};

class MenuItemTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Made once the video mode is open, so that it takes the screen and
        // its bounds as a menu's Text does.
        text.reset(new Text());
        // A raw pointer to the fixture's Text, the form in which items hold their font.
        font = text.get();
        ASSERT_EQ(font->loadFont(FONT, FONT_SIZE), 0);
        // Grey is the unselected label colour, and tests check that it is back after each render.
        font->colour = Colour(200, 200, 200, 255);
        drawn = newCanvas();
        expected = newCanvas();
    }

    void TearDown() override
    {
        // Canvases and the item font go before the base TearDown releases the reference Text and
        // the video side.
        drawn.reset();
        expected.reset();
        text.reset();
        MenuFixture::TearDown();
    }

    std::unique_ptr<Text> text;
    Text* font = nullptr;
    SurfacePtr drawn;
    SurfacePtr expected;
};
} // namespace

TEST_F(MenuItemTest, PlainItemDrawsNothingAndCannotBeSelected)
{
    MenuItem item;
    EXPECT_EQ(item.type, MENU_ITEM);
    EXPECT_FALSE(item.selected);
    EXPECT_FALSE(item.selectable);
    EXPECT_EQ(item.verticalSpacing, 0);
    EXPECT_EQ(item.horizontalOffset, 0);

    item.dimensions = Vector2di{10, 10};
    item.selectable = true;
    // A plain item measures as zero and does not store that size in dimensions.
    EXPECT_EQ(item.getDimensions().x, 0);
    EXPECT_EQ(item.getDimensions().y, 0);
    EXPECT_EQ(item.dimensions.x, 10);  // not stored
    item.render(drawn.get());
    EXPECT_FALSE(anyLit(drawn.get()));
    // Measured afresh, the plain item has no box to point into.
    EXPECT_FALSE(item.isMouseSelected(5, 5));
}

TEST_F(MenuItemTest, KindsStartWithTheirTypeAndMarker)
{
    StringMenuItem label;
    DirMenuItem entry;
    ImageMenuItem picture;
    AnimationMenuItem animation;
    ImageStringMenuItem pictureLabel;
    AnimationStringMenuItem animationLabel;
    EXPECT_EQ(label.type, STRING_MENU_ITEM);
    EXPECT_EQ(label.marker, '-');
    EXPECT_TRUE(label.selectedColour.isEqual(255, 255, 255, 255));
    EXPECT_EQ(entry.type, DIR_MENU_ITEM);
    EXPECT_EQ(entry.marker, '>');
    // -1 means no file type has been set.
    EXPECT_EQ(entry.fileType, -1);
    EXPECT_TRUE(entry.selectionColour.isEqual(255, 255, 255, 255));
    EXPECT_EQ(picture.type, IMAGE_MENU_ITEM);
    EXPECT_EQ(picture.selectionImage, nullptr);
    EXPECT_EQ(animation.type, ANIMATION_MENU_ITEM);
    // The item's animation timer starts at FPS15, unlike the FPS30 of a separately loaded
    // selection animation in the animation test.
    EXPECT_EQ(animation.animation.timer.mode, FPS15);
    EXPECT_EQ(animation.animation.loops, -1);
    EXPECT_EQ(animation.selectionAnimation, nullptr);
    EXPECT_EQ(pictureLabel.type, IMAGE_STRING_MENU_ITEM);
    EXPECT_EQ(pictureLabel.imageItem.type, IMAGE_MENU_ITEM);
    EXPECT_EQ(pictureLabel.textItem.marker, '-');
    EXPECT_EQ(animationLabel.type, ANIMATION_STRING_MENU_ITEM);
    EXPECT_EQ(animationLabel.animationItem.animation.timer.mode, FPS15);
    // Every kind except the plain item starts selectable and unselected.
    for (MenuItem* item : std::vector<MenuItem*>{&label, &entry, &picture, &animation, &pictureLabel, &animationLabel})
    {
        EXPECT_TRUE(item->selectable) << item->type;
        EXPECT_FALSE(item->selected) << item->type;
    }
}

TEST_F(MenuItemTest, LabelIsFramedBySpacesOrByMarkersInItsColour)
{
    const Colour grey(200, 200, 200, 255);
    const Colour yellow(255, 255, 0, 255);
    struct Case
    {
        bool selected;
        const char* shown;
        Colour colour;
    };
    // Unselected, the label is framed by two spaces on each side in the font's colour; selected,
    // it is framed by '-' markers in selectedColour.
    for (const Case& c : {Case{false, "  Play  ", grey}, Case{true, "- Play -", yellow}})
    {
        SCOPED_TRACE(c.shown);
        SDL_FillRect(drawn.get(), nullptr, 0);
        SDL_FillRect(expected.get(), nullptr, 0);
        StringMenuItem item;
        item.font = font;
        item.text = "Play";
        item.selectedColour = yellow;
        // The corner 10.7, 20.2 is truncated to 10, 20 for drawing.
        item.position = Vector2df(10.7f, 20.2f);
        item.selected = c.selected;
        // Whatever the font printed before, the label starts at its corner.
        font->setPosition(200.0f, 150.0f);
        font->print(nullptr, "elsewhere");

        item.render(drawn.get());
        printExpected(expected.get(), c.shown, 10, 20, c.colour);
        EXPECT_TRUE(anyLit(drawn.get()));
        EXPECT_TRUE(samePixels(drawn.get(), expected.get()));
        // Rendering sets the label's colour on the shared font, and the font must be grey again
        // afterwards.
        EXPECT_TRUE(font->colour.isEqual(200, 200, 200, 255));
    }
}

TEST_F(MenuItemTest, LabelWithoutTargetDrawsOnTheFontsScreen)
{
    StringMenuItem item;
    item.font = font;
    item.text = "Play";
    // With no target the label draws on the screen.
    item.render();
    EXPECT_TRUE(anyLit(screen));
}

TEST_F(MenuItemTest, DirectoryEntryShowsItsNameWithMarkerAndDirectorySuffix)
{
    const Colour grey(200, 200, 200, 255);
    const Colour cyan(0, 255, 255, 255);
    struct Case
    {
        const char* name;
        int fileType;
        bool selected;
        const char* shown;
    };
    // Type 0x4000 adds a " <DIR>" suffix, and selection adds a "> " prefix with no closing marker.
    // Other types show the bare name; it is drawn in the font's grey when unselected and in
    // selectionColour when selected.
    const Case cases[] = {
        {"maps", 0x4000, false, "maps <DIR>"},
        {"maps", 0x4000, true, "> maps <DIR>"},
        {"a.txt", 0x8000, false, "a.txt"},
        {"a.txt", 0x8000, true, "> a.txt"},
        {"pipe", 0, false, "pipe"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        SDL_FillRect(drawn.get(), nullptr, 0);
        SDL_FillRect(expected.get(), nullptr, 0);
        DirMenuItem item;
        item.font = font;
        item.name = c.name;
        item.fileType = c.fileType;
        item.selectionColour = cyan;
        item.selected = c.selected;
        // 30.9 truncates to 30.
        item.position = Vector2df(30.9f, 40.0f);

        item.render(drawn.get());
        printExpected(expected.get(), c.shown, 30, 40, c.selected ? cyan : grey);
        EXPECT_TRUE(samePixels(drawn.get(), expected.get()));
        EXPECT_TRUE(font->colour.isEqual(200, 200, 200, 255));

        // The bare name is measured, without marker or suffix.
        const Vector2di size = item.getDimensions();
        EXPECT_EQ(size.x, measure(c.name).x);
        // getDimensions also stores its measure in dimensions, unlike the plain item.
        EXPECT_EQ(item.dimensions.x, size.x);
    }
}

TEST_F(MenuItemTest, DirectoryEntryWithoutTargetDrawsOnTheScreen)
{
    DirMenuItem item;
    item.font = font;
    item.name = "maps";
    item.render();
    EXPECT_TRUE(anyLit(screen));
}

TEST_F(MenuItemTest, LabelsWithoutFontOrTextMeasureNothingAndKeepTheirSize)
{
    StringMenuItem label;
    DirMenuItem entry;
    label.text = "Play";
    entry.name = "maps";
    label.dimensions = Vector2di{7, 8};
    entry.dimensions = Vector2di{7, 8};
    // Selected, so the empty-text case below still has markers to draw.
    label.selected = true;

    // No font: nothing drawn, nothing measured.
    label.render(drawn.get());
    entry.render(drawn.get());
    label.render();
    entry.render();
    EXPECT_FALSE(anyLit(drawn.get()));
    EXPECT_FALSE(anyLit(screen));
    for (const Vector2di& size : {label.getDimensions(), entry.getDimensions()})
    {
        EXPECT_EQ(size.x, 0);
        EXPECT_EQ(size.y, 0);
    }

    // A font but no text.
    label.font = font;
    entry.font = font;
    label.text.clear();
    entry.name.clear();
    for (const Vector2di& size : {label.getDimensions(), entry.getDimensions()})
    {
        EXPECT_EQ(size.x, 0);
        EXPECT_EQ(size.y, 0);
    }
    // A zero measure leaves the stored dimensions as they were.
    EXPECT_EQ(label.dimensions.x, 7);
    EXPECT_EQ(entry.dimensions.y, 8);

    // An empty label still writes its markers.
    label.render(drawn.get());
    EXPECT_TRUE(anyLit(drawn.get()));
}

TEST_F(MenuItemTest, PictureIsDrawnAtTheTruncatedOffsetCornerAndSwappedWhenSelected)
{
    ImageMenuItem item;
    // An 8 x 6 red picture whose top-left pixel is the transparent key.
    ASSERT_EQ(item.image.loadImageKeyed(picture("red.png", 8, 6, 0xFF0000)), 0);
    item.position = Vector2df(10.7f, 20.2f);
    // The corner 10.7, 20.2 with an offset of 5 draws from 15, 20, covering x 15 to 22 and y 20 to
    // 25. The probes below sit on the keyed corner, the far corner and one pixel outside each
    // side.
    item.horizontalOffset = 5;

    item.render(drawn.get());
    EXPECT_EQ(pixelRgb(drawn.get(), 15, 20), BLACK_RGB);  // the keyed corner
    EXPECT_EQ(pixelRgb(drawn.get(), 16, 20), RED_RGB);
    EXPECT_EQ(pixelRgb(drawn.get(), 22, 25), RED_RGB);
    EXPECT_EQ(pixelRgb(drawn.get(), 14, 21), BLACK_RGB);
    EXPECT_EQ(pixelRgb(drawn.get(), 23, 21), BLACK_RGB);
    EXPECT_EQ(pixelRgb(drawn.get(), 16, 26), BLACK_RGB);

    // Selected without a selection picture: nothing at all.
    SDL_FillRect(drawn.get(), nullptr, 0);
    item.selected = true;
    item.render(drawn.get());
    EXPECT_FALSE(anyLit(drawn.get()));

    ASSERT_EQ(item.loadSelectionImage(picture("green.png", 8, 6, 0x00FF00)), 0);
    ASSERT_NE(item.selectionImage, nullptr);
    item.render(drawn.get());
    EXPECT_EQ(pixelRgb(drawn.get(), 16, 21), GREEN_RGB);

    // A failed load reports its code and leaves the item as it was.
    Image* selection = item.selectionImage.get();
    EXPECT_EQ(item.loadSelectionImage(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);
    // The earlier selection image object is still the one held.
    EXPECT_EQ(item.selectionImage.get(), selection);
    SDL_FillRect(drawn.get(), nullptr, 0);
    item.render(drawn.get());
    EXPECT_EQ(pixelRgb(drawn.get(), 16, 21), GREEN_RGB);
    EXPECT_EQ(item.image.loadImageKeyed(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);

    // The picture's size; dimensions are left alone.
    item.dimensions = Vector2di{1, 2};
    EXPECT_EQ(item.getDimensions().x, 8);
    EXPECT_EQ(item.getDimensions().y, 6);
    EXPECT_EQ(item.dimensions.x, 1);
}

TEST_F(MenuItemTest, PictureWithoutTargetDrawsOnTheScreen)
{
    ImageMenuItem item;
    ASSERT_EQ(item.image.loadImageKeyed(picture("red.png", 8, 6, 0xFF0000)), 0);
    item.position = Vector2df(10.7f, 20.2f);
    item.horizontalOffset = 5;
    item.render();
    // The same placement as on a canvas: from x 15, so 16 is inside and 14 is outside.
    EXPECT_EQ(pixelRgb(screen, 16, 21), RED_RGB);
    EXPECT_EQ(pixelRgb(screen, 14, 21), BLACK_RGB);
}

TEST_F(MenuItemTest, AnimationFollowsTheItemAndSwapsForTheSelectionAnimation)
{
    AnimationMenuItem item;
    // One 8 x 6 frame.
    ASSERT_EQ(item.loadFrame(picture("red.png", 8, 6, 0xFF0000)), 0);
    item.position = Vector2df(40.5f, 30.0f);
    item.horizontalOffset = 10;
    // update places the sprite at the item's position plus its offset, 40.5 + 10 = 50.5, kept as a
    // float.
    item.update();
    EXPECT_FLOAT_EQ(item.animation.x, 50.5f);
    EXPECT_FLOAT_EQ(item.animation.y, 30.0f);
    item.render(drawn.get());
    // 50.5 truncates to 50, so x 51 is inside the frame and x 49 is outside.
    EXPECT_EQ(pixelRgb(drawn.get(), 51, 31), RED_RGB);
    EXPECT_EQ(pixelRgb(drawn.get(), 49, 31), BLACK_RGB);
    EXPECT_EQ(item.getDimensions().x, 8);
    EXPECT_EQ(item.getDimensions().y, 6);

    SDL_FillRect(drawn.get(), nullptr, 0);
    item.selected = true;
    item.render(drawn.get());
    EXPECT_FALSE(anyLit(drawn.get()));

    // The selection animation has a sprite's own defaults and is placed
    // where the item is even before an update.
    ASSERT_EQ(item.loadSelectionFrames(picture("sheet.png", 16, 6, 0x00FF00), 2, 1), 0);
    ASSERT_NE(item.selectionAnimation, nullptr);
    EXPECT_EQ(item.selectionAnimation->timer.mode, FPS30);
    // With offset 10, the selection sprite draws from 110, 60 even before update, so 111, 61 is
    // green.
    item.position = Vector2df(100.0f, 60.0f);
    item.render(drawn.get());
    EXPECT_EQ(pixelRgb(drawn.get(), 111, 61), GREEN_RGB);
    item.update();
    EXPECT_FLOAT_EQ(item.selectionAnimation->x, 110.0f);

    // Failed loads report their code and leave both animations drawing
    // what they drew before; a sheet that is cut into no cells fails too.
    AnimatedSprite* selection = item.selectionAnimation.get();
    EXPECT_EQ(item.loadSelectionFrame(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(item.loadSelectionFrames(dir.file("missing.png"), 2, 1), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(item.selectionAnimation.get(), selection);
    EXPECT_EQ(item.loadFrames(dir.file("missing.png"), 2, 1), UNABLE_TO_OPEN_FILE);
    // Zero columns cut no cells, and the load fails with INDEX_OUT_OF_BOUNDS.
    EXPECT_EQ(item.loadFrames(picture("blue.png", 8, 6, 0x0000FF), 0, 1), INDEX_OUT_OF_BOUNDS);
    EXPECT_EQ(item.loadFrame(dir.file("missing.png")), UNABLE_TO_OPEN_FILE);
    SDL_FillRect(drawn.get(), nullptr, 0);
    item.render(drawn.get());
    EXPECT_EQ(pixelRgb(drawn.get(), 111, 61), GREEN_RGB);
    item.selected = false;
    // update moves the main sprite to 110 too, where it draws red once the item is unselected.
    item.update();
    item.render(drawn.get());
    EXPECT_EQ(pixelRgb(drawn.get(), 111, 61), RED_RGB);
    EXPECT_EQ(item.getDimensions().x, 8);

    // A good sheet replaces the frames and keeps the picture's own alpha.
    item.animation.image.setAlpha(128);
    // A 24 x 6 sheet cut 3 by 1 gives three frames, and the alpha set before the load is kept.
    ASSERT_EQ(item.loadFrames(picture("sheet2.png", 24, 6, 0x0000FF), 3, 1), 0);
    EXPECT_EQ(item.animation.image.size(), 3u);
    EXPECT_EQ(item.animation.image.getAlpha(), 128);
}

TEST_F(MenuItemTest, PointerMustBeStrictlyInsideASelectableItem)
{
    ImageMenuItem item;
    ASSERT_EQ(item.image.loadImageKeyed(picture("box.png", 10, 10, 0xFF0000)), 0);
    // The box ignores the drawing offset.
    item.horizontalOffset = 50;
    struct Case
    {
        int x;
        int y;
        bool inside;
    };
    // The box runs from 0 to the picture's 10 pixels with both edges excluded, so 0 and 10 miss
    // while 5 and 9 hit, on either axis. 55 misses because the offset of 50 does not move the box.
    for (const Case& c : {Case{5, 5, true}, Case{0, 5, false}, Case{10, 5, false}, Case{5, 10, false},
                          Case{5, 0, false}, Case{9, 9, true}, Case{55, 5, false}})
    {
        EXPECT_EQ(item.isMouseSelected(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
    // The check measures the picture and stores its width in dimensions.
    EXPECT_EQ(item.dimensions.x, 10);

    item.selectable = false;
    EXPECT_FALSE(item.isMouseSelected(5, 5));
}

// A corner beyond the int range is far off every surface: no kind draws
// there, selected or not, through either render form.
TEST_F(MenuItemTest, ItemsBeyondTheIntRangeDrawNothing)
{
    const std::string red = picture("red.png", 8, 6, 0xFF0000);
    StringMenuItem label;
    label.font = font;
    label.text = "Play";
    DirMenuItem entry;
    entry.font = font;
    entry.name = "maps";
    ImageMenuItem image;
    ASSERT_EQ(image.image.loadImageKeyed(red), 0);
    ASSERT_EQ(image.loadSelectionImage(red), 0);
    AnimationMenuItem animation;
    ASSERT_EQ(animation.loadFrame(red), 0);
    ASSERT_EQ(animation.loadSelectionFrame(red), 0);
    ImageStringMenuItem pictureLabel;
    pictureLabel.textItem.font = font;
    pictureLabel.textItem.text = "Go";
    ASSERT_EQ(pictureLabel.imageItem.image.loadImageKeyed(red), 0);
    AnimationStringMenuItem animationLabel;
    animationLabel.textItem.font = font;
    animationLabel.textItem.text = "Go";
    ASSERT_EQ(animationLabel.animationItem.loadFrame(red), 0);

    // 3e9 lies beyond the int range on either side and on either axis. Each item is tried selected
    // and unselected, with update run before both render forms.
    for (const Vector2df& at : {Vector2df(3e9f, 20.0f), Vector2df(-3e9f, 20.0f), Vector2df(20.0f, 3e9f),
                                Vector2df(20.0f, -3e9f)})
        for (bool selected : {false, true})
            for (MenuItem* item :
                 std::vector<MenuItem*>{&label, &entry, &image, &animation, &pictureLabel, &animationLabel})
            {
                item->setPosition(at);
                item->selected = selected;
                item->update();
                item->render(drawn.get());
                item->render();
            }
    EXPECT_FALSE(anyLit(drawn.get()));
    EXPECT_FALSE(anyLit(screen));
}

namespace
{
// What differs between the two combined kinds: how the picture part gets
// its picture and where that part is.
struct PictureLabel
{
    typedef ImageStringMenuItem Item;
    // Loads the picture part: a keyed image for one kind and a single animation frame for the
    // other.
    static ErrorCode load(Item& item, const std::string& file) { return item.imageItem.image.loadImageKeyed(file); }
    static MenuItem& picturePart(Item& item) { return item.imageItem; }
};

struct AnimationLabel
{
    typedef AnimationStringMenuItem Item;
    static ErrorCode load(Item& item, const std::string& file) { return item.animationItem.loadFrame(file); }
    static MenuItem& picturePart(Item& item) { return item.animationItem; }
};

template <typename Kind>
class CombinedItemTest : public MenuItemTest
{
};

// Each CombinedItemTest runs once for each of these kinds.
typedef testing::Types<PictureLabel, AnimationLabel> CombinedKinds;
TYPED_TEST_SUITE(CombinedItemTest, CombinedKinds);
} // namespace

TYPED_TEST(CombinedItemTest, LabelIsCentredOnThePictureAndTheItemMeasuresTheLarger)
{
    typename TypeParam::Item item;
    item.textItem.font = this->font;
    item.textItem.text = "Go";
    // A 64 x 32 picture.
    ASSERT_EQ(TypeParam::load(item, this->picture("wide.png", 64, 32, 0xFF0000)), 0);
    item.setPosition(Vector2df(100.0f, 50.0f));

    const Vector2di label = this->measure("Go");
    // centreText(offset) places the label at the item's corner plus the offset plus half the size
    // difference, truncated toward zero. For example, a label 21 wide and 19 high would sit at 100
    // + int(21.5) = 121 across and 50 + int(6.5) = 56 down.
    item.centreText(0);
    EXPECT_FLOAT_EQ(item.textItem.position.x, 100.0f + static_cast<int>((64 - label.x) * 0.5));
    EXPECT_FLOAT_EQ(item.textItem.position.y, 50.0f + static_cast<int>((32 - label.y) * 0.5));
    // The offset moves only the label across; the picture part stays at 100.
    item.centreText(3);
    EXPECT_FLOAT_EQ(item.textItem.position.x, 103.0f + static_cast<int>((64 - label.x) * 0.5));
    EXPECT_FLOAT_EQ(TypeParam::picturePart(item).position.x, 100.0f);

    // The item measures the larger width and the larger height of its parts, and it stores the
    // width in dimensions.
    Vector2di size = item.getDimensions();
    EXPECT_EQ(size.x, 64);
    EXPECT_EQ(size.y, std::max(32, label.y));
    EXPECT_EQ(item.dimensions.x, 64);

    // A label wider than its picture starts left of the item, and sets the width.
    const std::string longText = "A label far wider than the picture";
    const Vector2di wide = this->measure(longText);
    ASSERT_GT(wide.x, 64);
    item.textItem.text = longText;
    item.centreText(0);
    EXPECT_LT(item.textItem.position.x, 100.0f);
    // A negative half difference truncates toward zero, so a label 250 wide sits at 100 + int(-93)
    // = 7.
    EXPECT_FLOAT_EQ(item.textItem.position.x, 100.0f + static_cast<int>((64 - wide.x) * 0.5));
    size = item.getDimensions();
    EXPECT_EQ(size.x, wide.x);
    EXPECT_EQ(size.y, std::max(32, wide.y));

    // Any offset is the owner's: one at the end of the int range puts the
    // label beyond it, without wrapping round.
    item.textItem.text = "Go";
    item.centreText(INT_MAX);
    // The expected value is summed in long long, so the test's own arithmetic does not wrap at
    // INT_MAX.
    EXPECT_FLOAT_EQ(item.textItem.position.x,
                    100.0f + static_cast<float>(static_cast<long long>(INT_MAX) + (64 - label.x) / 2));
}

TYPED_TEST(CombinedItemTest, PositionMovesBothPartsAndItsOwnOffsetMovesNeither)
{
    typename TypeParam::Item item;
    item.textItem.font = this->font;
    item.textItem.text = "Go";
    ASSERT_EQ(TypeParam::load(item, this->picture("red.png", 64, 32, 0xFF0000)), 0);
    // Centring first gives the label a position of its own.
    item.centreText(0);
    // setPosition puts both parts at the same corner and drops the centring.
    item.setPosition(Vector2df(20.0f, 30.0f));
    EXPECT_FLOAT_EQ(item.textItem.position.x, 20.0f);
    EXPECT_FLOAT_EQ(item.textItem.position.y, 30.0f);
    EXPECT_FLOAT_EQ(TypeParam::picturePart(item).position.x, 20.0f);
    EXPECT_FLOAT_EQ(TypeParam::picturePart(item).position.y, 30.0f);

    // The parts draw with their own offsets.
    item.horizontalOffset = 100;
    item.update();
    item.render(this->drawn.get());
    // The picture covers x 20 to 83 and y 30 to 61, so 21, 61 is in its bottom row; a picture
    // shifted by 100 would have lit 121, 61.
    EXPECT_EQ(pixelRgb(this->drawn.get(), 21, 61), RED_RGB);
    EXPECT_EQ(pixelRgb(this->drawn.get(), 121, 61), BLACK_RGB);
}

TYPED_TEST(CombinedItemTest, SelectionReachesThePartsAtUpdate)
{
    const Colour yellow(255, 255, 0, 255);
    typename TypeParam::Item item;
    item.textItem.font = this->font;
    item.textItem.text = "Go";
    item.textItem.selectedColour = yellow;
    ASSERT_EQ(TypeParam::load(item, this->picture("red.png", 64, 32, 0xFF0000)), 0);
    item.setPosition(Vector2df(10.0f, 10.0f));

    item.selected = true;
    // Setting selected on the item alone does not reach the parts; update copies it to them.
    EXPECT_FALSE(item.textItem.selected);
    item.update();
    EXPECT_TRUE(item.textItem.selected);
    EXPECT_TRUE(TypeParam::picturePart(item).selected);

    // Selected without a selection picture, only the label shows, marked.
    item.render(this->drawn.get());
    // With no selection picture the picture part draws nothing, so the whole canvas must equal the
    // marked label at the item's corner.
    this->printExpected(this->expected.get(), "- Go -", 10, 10, yellow);
    EXPECT_TRUE(this->samePixels(this->drawn.get(), this->expected.get()));
}

TEST_F(MenuItemTest, AnimationLabelForwardsSelectionLoadsAndDrawsNothingWithoutTarget)
{
    AnimationStringMenuItem item;
    // The combined item passes selection loads on to its animation part, failures included.
    ASSERT_EQ(item.loadSelectionFrame(picture("green.png", 8, 6, 0x00FF00)), 0);
    ASSERT_NE(item.animationItem.selectionAnimation, nullptr);
    EXPECT_EQ(item.loadSelectionFrames(dir.file("missing.png"), 2, 1), UNABLE_TO_OPEN_FILE);

    item.textItem.font = font;
    item.textItem.text = "Go";
    item.setPosition(Vector2df(10.0f, 10.0f));
    item.update();
    // Unselected and given no target, this item leaves the screen black.
    item.render();
    EXPECT_FALSE(anyLit(screen));

    item.selected = true;
    item.update();
    item.render(drawn.get());
    // Selected and updated, the selection sprite draws from 10, 10; 11, 11 avoids the keyed
    // corner.
    EXPECT_EQ(pixelRgb(drawn.get(), 11, 11), GREEN_RGB);
}

TEST_F(MenuItemTest, PictureLabelWithoutTargetDrawsBothPartsOnTheirScreens)
{
    ImageStringMenuItem item;
    item.textItem.font = font;
    item.textItem.text = "Go";
    ASSERT_EQ(item.imageItem.image.loadImageKeyed(picture("red.png", 64, 32, 0xFF0000)), 0);
    item.setPosition(Vector2df(10.0f, 100.0f));
    // The label is moved to 10, 10 after setPosition, so its pixels can be told apart from the
    // picture at 10, 100.
    item.textItem.position = Vector2df(10.0f, 10.0f);
    item.render();
    EXPECT_EQ(pixelRgb(screen, 11, 101), RED_RGB);
    // Copies the top 60 rows, which lie above the picture, to check that the label reached the
    // screen.
    SDL_Rect labelArea = {0, 0, static_cast<Uint16>(videoWidth), 60};
    SurfacePtr top = newCanvas();
    SDL_BlitSurface(screen, &labelArea, top.get(), nullptr);
    EXPECT_TRUE(anyLit(top.get()));
}
