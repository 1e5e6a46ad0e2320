/*
 * Names every colour the art generators draw with, as constexpr Rgb values shared by the scenery,
 * monster and level art. None of them equals the MAGENTA key, so drawing with them never produces
 * a transparent pixel.
 */
#ifndef PALETTE_H
#define PALETTE_H

#include "Rgb.h"

// The colours of the game's one look: a rainy night by the brook, warm lamp
// light, a mustard raincoat under a red umbrella, mossy monsters.
namespace Palette
{
// Sky tones are blended top to middle and middle to bottom by Scenery::sky.
constexpr Rgb SKY_TOP(8, 12, 30);
constexpr Rgb SKY_MID(22, 32, 66);
constexpr Rgb SKY_LOW(52, 66, 98);
constexpr Rgb CLOUD(40, 50, 80);
constexpr Rgb CLOUD_LIT(70, 84, 118);
constexpr Rgb MOON(226, 232, 214);
// Hill layers darken from far to near, so nearer ridges stand out against the ones behind them.
constexpr Rgb HILL_FAR(30, 40, 68);
constexpr Rgb HILL_MID(22, 30, 52);
constexpr Rgb HILL_NEAR(15, 21, 38);
constexpr Rgb TREE_FAR(20, 30, 46);
constexpr Rgb TREE_DARK(12, 20, 30);
constexpr Rgb TREE_LEAF(26, 48, 44);
constexpr Rgb TREE_LEAF_LIT(44, 74, 58);
constexpr Rgb BARK(44, 34, 34);
constexpr Rgb HOUSE_WALL(58, 54, 72);
constexpr Rgb HOUSE_WALL_DARK(40, 38, 54);
constexpr Rgb ROOF(70, 40, 44);
constexpr Rgb ROOF_DARK(46, 28, 34);
// The window and lamp colours pair an outer glow tone with a brighter core drawn inside it.
constexpr Rgb WINDOW(255, 184, 84);
constexpr Rgb WINDOW_CORE(255, 226, 150);
constexpr Rgb LAMP(255, 200, 110);
constexpr Rgb LAMP_CORE(255, 244, 200);
constexpr Rgb IRON(28, 30, 38);
constexpr Rgb GRASS(34, 70, 46);
constexpr Rgb GRASS_LIT(64, 110, 62);
constexpr Rgb SOIL(44, 34, 36);
constexpr Rgb SOIL_DARK(28, 22, 26);
constexpr Rgb STONE(72, 76, 92);
constexpr Rgb STONE_DARK(46, 48, 62);
constexpr Rgb STONE_LIT(104, 110, 128);
constexpr Rgb WOOD(98, 66, 44);
constexpr Rgb WOOD_DARK(64, 42, 30);
constexpr Rgb WOOD_LIT(138, 96, 62);
constexpr Rgb WATER(30, 66, 98);
constexpr Rgb WATER_LIT(96, 150, 182);
constexpr Rgb RAIN(150, 170, 210);
constexpr Rgb INK(10, 12, 24);
constexpr Rgb PAPER(236, 230, 212);
constexpr Rgb GOLD(246, 196, 76);
constexpr Rgb GOLD_DARK(170, 116, 30);
constexpr Rgb UMBRELLA(214, 40, 44);
constexpr Rgb UMBRELLA_DARK(140, 22, 32);
constexpr Rgb UMBRELLA_LIT(246, 106, 92);
constexpr Rgb COAT(228, 170, 56);
constexpr Rgb COAT_DARK(176, 118, 30);
constexpr Rgb COAT_LIT(250, 206, 106);
constexpr Rgb SKIN(242, 200, 160);
constexpr Rgb SKIN_DARK(206, 150, 116);
constexpr Rgb HAIR(70, 42, 28);
constexpr Rgb TROUSERS(40, 54, 88);
constexpr Rgb BOOT(86, 54, 34);
constexpr Rgb BOOT_DARK(54, 34, 24);
constexpr Rgb MOSS(70, 122, 58);
constexpr Rgb MOSS_DARK(36, 72, 40);
constexpr Rgb MOSS_LIT(124, 176, 80);
// The monster's body and shade; EYE_GLOW is drawn both for its open eyes and for its crossed-out
// eyes.
constexpr Rgb MONSTER_BODY(62, 70, 60);
constexpr Rgb MONSTER_DARK(38, 44, 40);
constexpr Rgb EYE_GLOW(226, 250, 120);
}

#endif
