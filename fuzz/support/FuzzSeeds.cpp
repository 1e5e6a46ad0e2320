#include "FuzzSeeds.h"

#include "BmpFile.h"
#include "FuzzSupport.h"
#include "HiScore.h"
#include "KeyMapper.h"
#include "Parser.h"
#include "PngFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace
{
    using Seeds = std::vector<FuzzSeeds::Seed>;

    std::string joinLines(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    // The parts of a multi-part input, joined by NUL bytes.
    std::string parts(std::initializer_list<std::string> list)
    {
        std::string bytes;
        for (const std::string& part : list)
            bytes += (bytes.empty() && &part == list.begin() ? "" : std::string(1, '\0')) + part;
        return bytes;
    }

    // The engine's built-in control map and its command table, as files.
    std::string defaultTable()
    {
        KeyMapper mapper;
        mapper.loadDefaultParserConfig();
        const std::string file = FuzzSupport::scratchFile("seed.prs");
        mapper.saveParserConfig(file);
        return FuzzSupport::readFile(file);
    }

    std::string defaultMap()
    {
        KeyMapper mapper;
        mapper.loadDefaultControlMap();
        return joinLines(mapper.parser->doc.lines);
    }

    const char* const JOYSTICK_MAP =
        "DEVICE:JOYSTICK,1;\n"
        "BUTTON:A,0;\nBUTTON:B,17;\nAXIS:LEFTSTICK_X,0;\nAXIS:MOUSE_Y,3;\n"
        "HAT:UP,UP;\nHAT:LEFT,DOWNLEFT;\nDIGITAL_AXIS:RIGHT,1,1;\nDIGITAL_AXIS:LEFT,1,-1;\n"
        "DEVICE_END:;\n"
        "DEVICE:MOUSE,0;\nBUTTON:MOUSE_LEFT,0;\nBUTTON:MOUSE_RIGHT,2;\nAXIS:MOUSE_X,0;\nDEVICE_END:;\n"
        "END:;\n";

    // Events as the control-map target reads them: kind, value, pick, code.
    std::string events()
    {
        std::string bytes;
        for (int i = 0; i < 24; ++i)
        {
            const uint8_t kind = static_cast<uint8_t>((i % 6) | ((i / 6) % 2 ? 0x80 : 0));
            const uint8_t e[] = {kind, static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i & 1 ? 0x80 : 0x10),
                                 static_cast<uint8_t>(i * 2 + 1), static_cast<uint8_t>(i * 11), 0};
            bytes.append(reinterpret_cast<const char*>(e), sizeof e);
        }
        return bytes;
    }

    // A picture for the collision target: size, flags, then runs of palette
    // colours (0 white, 1 black, 2 red, 3 the input's own).
    std::string picture(int w, int h, uint8_t flags, const std::function<int(int, int)>& colour)
    {
        std::string bytes = {static_cast<char>(w - 1), static_cast<char>(h - 1), static_cast<char>(flags)};
        int run = 0;
        int current = colour(0, 0);
        for (int i = 1; i <= w * h; ++i)
        {
            const int next = i < w * h ? colour(i % w, i / w) : -1;
            if (next == current && run < 63)
            {
                ++run;
                continue;
            }
            bytes.push_back(static_cast<char>(run << 2 | current));
            current = next;
            run = 0;
        }
        if (flags & 2)
            bytes += std::string{2, 1, 0, 1}; // cut into 3 x 2 cells, keeping the first
        if (flags & 4)
            bytes.push_back(0); // keyed on white
        return bytes;
    }

    // Position, offset and size of a region, in half pixels.
    std::string placement(int x, int y, int ox, int oy, int sx, int sy)
    {
        auto c = [](int halves) { return std::string{0, static_cast<char>(halves)}; };
        const char sized = static_cast<char>((sx != 0 ? 1 : 0) | (sy != 0 ? 2 : 0));
        return c(x) + c(y) + c(ox) + c(oy) + std::string(1, sized) + (sx != 0 ? c(sx) : "") + (sy != 0 ? c(sy) : "");
    }

    Seeds collisionSeeds()
    {
        const std::string own = {0, 0, 127, 1};
        auto block = [](int x, int y) { return x >= 5 && x <= 9 && y >= 2 && y <= 3 ? 1 : 0; };
        auto ring = [](int x, int y) { return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 40 ? 2 : 0; };
        auto checker = [](int x, int y) { return (x / 4 + y / 4) % 2 ? 3 : 0; };
        auto empty = [](int, int) { return 0; };
        return {
            {"boxes", own + std::string{0} + placement(0, 0, 0, 0, 20, 20) + std::string{0} +
                          placement(19, 0, 0, 0, 20, 20)},
            {"block", own + std::string{1} + picture(16, 8, 0, block) + placement(0, 0, 0, 0, 0, 0) +
                          std::string{0} + placement(16, 4, 0, 0, 8, 8) + std::string{0, 6, 0, 4}},
            {"ring-keyed", own + std::string{1} + picture(17, 17, 4, ring) + placement(4, 4, 0, 0, 0, 0) +
                               std::string{1} + picture(16, 8, 1, block) + placement(12, 0, 2, 0, 0, 0)},
            {"sheet", own + std::string{1} + picture(24, 16, 2, checker) + placement(0, 0, 0, 0, 0, 0) +
                          std::string{3} + picture(8, 8, 0, empty) + placement(2, 2, 0, 0, 0, 0)},
        };
    }

    std::string readData(const std::string& dataDir, const std::string& name)
    {
        if (dataDir.empty())
            return std::string();
        return FuzzSupport::readFile((std::filesystem::path(dataDir) / name).string());
    }

    // An input of the score target: the file's length (two bytes, low
    // first), the file, then the steps.
    std::string scoreInput(const std::string& file, const std::string& steps)
    {
        const std::string kept = file.substr(0, 0xFFFF);
        const std::string length = {static_cast<char>(kept.size() & 0xFF), static_cast<char>(kept.size() >> 8)};
        return length + kept + steps;
    }

    // Score files as the table writes them: a new table, and one with
    // entries added, with the steps of the score target after them.
    Seeds scoreSeeds()
    {
        const std::string file = FuzzSupport::scratchFile("seed-scores.txt");
        HiScore fresh;
        fresh.saveScoreTable(file);
        const std::string freshFile = FuzzSupport::readFile(file);
        HiScore played(5, 3);
        played.addScore("ZED", 900);
        played.addScore("AMY", 1200);
        played.addScore("BOB", 40);
        played.saveScoreTable(file);
        const std::string playedFile = FuzzSupport::readFile(file);
        // count 10, higher is better, then (score kind, score, name length, name)...
        const std::string steps = {9, 0, 0, 100, 3, 'A', 'B', 'C', 0, 90, 3, 'X', 'Y', 'Z', 1, 0, 1, 0, 0, 2, 'Q', 'R'};
        return {{"new", scoreInput(freshFile, steps)},
                {"played", scoreInput(playedFile, std::string{4, 1, 0, 50, 3, 'N', 'E', 'W', 0, 0, 0})},
                // The played table freed once it was saved again.
                {"freed", scoreInput(playedFile, std::string{4, 2, 0, 50, 3, 'N', 'E', 'W'})},
                {"short", scoreInput(freshFile.substr(0, freshFile.size() / 2), steps)},
                {"plain", scoreInput("AAA\nBBB\n10\n20\n1\n", std::string{1, 0})}};
    }

    // A 3 x 2 BMP of the given depth: each row the given bytes, a palette of
    // 1 << bits entries for the palette depths.
    std::string bmp(Uint16 bits, const std::string& row, Uint32 compression = 0)
    {
        BmpHeader header;
        header.width = 3;
        header.height = 2;
        header.bits = bits;
        header.compression = compression;
        std::string palette;
        if (bits <= 8)
        {
            for (int i = 0; i < (1 << bits); ++i)
                palette += std::string{static_cast<char>(i * 40), static_cast<char>(255 - i), static_cast<char>(i), 0};
        }
        header.pixelOffset = static_cast<Uint32>(54 + palette.size());
        return bmpBytes(header, palette + (compression == 0 ? row + row : row));
    }

    std::string png(int w, int h, bool withAlpha)
    {
        std::vector<Uint32> pixels;
        for (int i = 0; i < w * h; ++i)
            pixels.push_back(static_cast<Uint32>(i) * 0x1F3D5B7Fu | (withAlpha ? 0u : 0xFFu));
        const std::string file = FuzzSupport::scratchFile("seed.png");
        writePng(file, w, h, pixels, withAlpha);
        return FuzzSupport::readFile(file);
    }

    // A w x h PNG of the colour type and bit depth, its samples a pattern
    // over the depth's range (a palette picture's over its entries, at most
    // eight).
    std::string pngPicture(int colourType, int depth, int w, int h,
                           PngLayout::Ancillary ancillary = PngLayout::Ancillary::None)
    {
        static const int channels[] = {1, 0, 3, 1, 2, 0, 4};
        PngLayout layout;
        layout.width = w;
        layout.height = h;
        layout.colourType = colourType;
        layout.bitDepth = depth;
        layout.ancillary = ancillary;
        const Uint32 values = colourType == 3 ? std::min(1u << depth, 8u) : 1u << depth;
        for (Uint32 i = 0; colourType == 3 && i < values; ++i)
            layout.palette.push_back((i * 0x1F3D5Bu + 0x402010u) & 0xFFFFFFu);
        for (int y = 0; y < h; ++y)
        {
            // Samples narrower than a byte are packed from the high bit.
            Uint32 packed = 0;
            int bits = 0;
            for (int i = 0; i < w * channels[colourType]; ++i)
            {
                const Uint32 value = (static_cast<Uint32>(i * 37 + y * 101 + 5) * 977u) % values;
                if (depth == 16)
                {
                    layout.rows.push_back(static_cast<Uint8>(value >> 8));
                    layout.rows.push_back(static_cast<Uint8>(value));
                    continue;
                }
                packed = packed << depth | value;
                bits += depth;
                if (bits == 8)
                {
                    layout.rows.push_back(static_cast<Uint8>(packed));
                    packed = 0;
                    bits = 0;
                }
            }
            if (bits > 0)
                layout.rows.push_back(static_cast<Uint8>(packed << (8 - bits)));
        }
        const std::string file = FuzzSupport::scratchFile("seed.png");
        writePngLayout(file, layout);
        return FuzzSupport::readFile(file);
    }

    std::string le16(Uint32 value)
    {
        return {static_cast<char>(value), static_cast<char>(value >> 8)};
    }

    std::string le32(Uint32 value)
    {
        return le16(value) + le16(value >> 16);
    }

    std::string be16(Uint32 value)
    {
        return {static_cast<char>(value >> 8), static_cast<char>(value)};
    }

    std::string be32(Uint32 value)
    {
        return be16(value >> 16) + be16(value);
    }

    // A GIMP picture of 2 x 2 RGB pixels: one visible RGBA layer whose
    // single level is one uncompressed tile. Every offset is from the start
    // of the file.
    std::string xcf()
    {
        std::string bytes = std::string("gimp xcf file\0", 14) + be32(2) + be32(2) + be32(0);
        bytes += be32(17) + be32(1) + std::string(1, '\0'); // no compression
        bytes += be32(0) + be32(0);                          // end of the properties
        const Uint32 layer = static_cast<Uint32>(bytes.size()) + 12;
        bytes += be32(layer) + be32(0) + be32(0); // the layer, no more layers, no channels
        bytes += be32(2) + be32(2) + be32(1) + be32(2) + std::string("a\0", 2);
        bytes += be32(8) + be32(4) + be32(1) + be32(0) + be32(0); // visible, end
        const Uint32 hierarchy = static_cast<Uint32>(bytes.size()) + 8;
        bytes += be32(hierarchy) + be32(0); // no mask
        const Uint32 level = hierarchy + 20;
        bytes += be32(2) + be32(2) + be32(4) + be32(level) + be32(0);
        bytes += be32(2) + be32(2) + be32(level + 16) + be32(0);
        bytes += std::string("\xFF\0\0\xFF\0\xFF\0\xFF\0\0\xFF\xFF\xFF\xFF\xFF\x80", 16);
        // Room for a reader that takes the last tile to be as long as the
        // largest a tile of its size can be when compressed.
        return bytes + std::string(16, '\0');
    }

    // A 2 x 2 PCX of 24 bits, as three run-length coded planes of 8 bits
    // (every byte below 0xC0 stands for itself).
    std::string pcx()
    {
        std::string header = std::string{10, 5, 1, 8} + le16(0) + le16(0) + le16(1) + le16(1) + le16(72) + le16(72);
        header += std::string(48, '\0') + std::string{0, 3} + le16(2) + le16(1);
        header += std::string(128 - header.size(), '\0');
        return header + std::string("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\x05", 12);
    }

    // An IFF picture of 2 x 2 pixels in one uncompressed bit plane, with a
    // palette of two colours.
    std::string ilbm()
    {
        const std::string header = be16(2) + be16(2) + be16(0) + be16(0) + std::string{1, 0, 0, 0} + be16(0) +
                                   std::string{1, 1} + be16(2) + be16(2);
        const std::string chunks = "BMHD" + be32(20) + header + "CMAP" + be32(6) +
                                   std::string("\xFF\0\0\0\0\xFF", 6) + "BODY" + be32(4) +
                                   std::string("\x40\0\x80\0", 4);
        return "FORM" + be32(static_cast<Uint32>(4 + chunks.size())) + "ILBM" + chunks;
    }

    // A little-endian TIFF of 2 x 2 uncompressed 8-bit grey pixels in one
    // strip: the header, the pixels, then the directory of its tags.
    std::string tiff()
    {
        auto tag = [](Uint32 id, Uint32 type, Uint32 value) {
            return le16(id) + le16(type) + le32(1) + (type == 3 ? le16(value) + le16(0) : le32(value));
        };
        const Uint32 SHORT = 3, LONG = 4;
        return std::string("II*\0", 4) + le32(12) + std::string("\x00\x55\xAA\xFF", 4) + le16(10) +
               tag(256, SHORT, 2) + tag(257, SHORT, 2) + tag(258, SHORT, 8) + tag(259, SHORT, 1) +
               tag(262, SHORT, 1) + tag(273, LONG, 8) + tag(277, SHORT, 1) + tag(278, SHORT, 2) +
               tag(279, LONG, 4) + tag(284, SHORT, 1) + le32(0);
    }

    // A Windows icon (kind 1) or cursor (kind 2) of 2 x 2 pixels of 32 bits:
    // the directory of one entry, its bitmap header (of twice the height,
    // for the mask), the pixels bottom-up, then the mask of one bit a pixel.
    std::string icon(Uint32 kind)
    {
        const std::string bitmap = le32(40) + le32(2) + le32(4) + le16(1) + le16(32) + le32(0) + le32(0) +
                                   le32(0) + le32(0) + le32(0) + le32(0) +
                                   std::string("\0\0\xFF\xFF\0\xFF\0\xFF\xFF\0\0\xFF\xFF\xFF\xFF\x80", 16) +
                                   std::string("\x40\0\0\0\0\0\0\0", 8);
        // A cursor's entry holds its hot spot where an icon's holds planes
        // and bits.
        const std::string planesAndBits = kind == 1 ? le16(1) + le16(32) : le16(1) + le16(1);
        return le16(0) + le16(kind) + le16(1) + std::string{2, 2, 0, 0} + planesAndBits +
               le32(static_cast<Uint32>(bitmap.size())) + le32(22) + bitmap;
    }

    // A WebP of 2 x 2 pixels of one colour, in a lossless bitstream: no
    // transforms, no colour cache, and five prefix codes of a single symbol
    // each, so that the pixels themselves take no bits. SDL_image 1.2 looks
    // only for a chunk named "VP8 "; libwebp tells the bitstream in it by
    // the bitstream's own signature, so the chunk is named so.
    std::string webp()
    {
        std::string stream(1, '\x2F'); // the lossless signature
        Uint32 pending = 0;
        int bits = 0;
        auto put = [&](Uint32 value, int count) {
            pending |= value << bits;
            bits += count;
            for (; bits >= 8; bits -= 8, pending >>= 8)
                stream.push_back(static_cast<char>(pending & 0xFF));
        };
        put(2 - 1, 14);
        put(2 - 1, 14);
        put(0, 1); // no alpha
        put(0, 3); // version
        put(0, 1); // no transform
        put(0, 1); // no colour cache
        put(0, 1); // one group of prefix codes
        for (Uint32 symbol : {0x80u, 0x40u, 0xC0u, 0xFFu}) // green, red, blue, alpha
        {
            put(1, 1); // a simple code
            put(0, 1); // of one symbol
            put(1, 1); // of eight bits
            put(symbol, 8);
        }
        put(1, 1); // distance: a simple code of one one-bit symbol
        put(0, 1);
        put(0, 1);
        put(0, 1);
        put(0, 8 - bits);
        if (stream.size() % 2 != 0)
            stream.push_back('\0');
        const std::string chunk = "VP8 " + le32(static_cast<Uint32>(stream.size())) + stream;
        return "RIFF" + le32(static_cast<Uint32>(4 + chunk.size())) + "WEBP" + chunk;
    }

    // A baseline JPEG of one 8 x 8 grey block: every coefficient zero, with
    // Huffman tables of one one-bit code each (a DC difference of nought,
    // the end of the block).
    std::string jpeg()
    {
        const std::string oneCode = std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
        return std::string("\xFF\xD8", 2) + std::string("\xFF\xDB\0\x43\0", 5) + std::string(64, '\1') +
               std::string("\xFF\xC0\0\x0B\x08\0\x08\0\x08\x01\x01\x11\0", 13) +
               std::string("\xFF\xC4\0\x14\x00", 5) + oneCode + std::string("\xFF\xC4\0\x14\x10", 5) + oneCode +
               std::string("\xFF\xDA\0\x08\x01\x01\0\0\x3F\0", 10) +
               std::string("\x3F\xFF\xD9", 3); // the two codes, padded with ones; the end
    }

    // Pictures as SDL_image reads them: BMPs of every depth it takes, one
    // run-length coded, the 62-byte BMP whose bit count is above 255 and a
    // BMP cut inside its header; GIFs of both versions, one with a graphic
    // control block; PNGs of every colour type and of several depths, two
    // with the ancillary chunks a writer adds, in both the places they may
    // take. Then a small, whole picture of every other format SDL_image
    // tells by its content, each of which it decodes but the engine refuses.
    Seeds pictureSeeds()
    {
        using Ancillary = PngLayout::Ancillary;
        const std::string rgb = bmp(24, std::string("\0\0\xFF\0\xFF\0\xFF\0\0\0\0\0", 12));
        return {{"bmp-1", bmp(1, std::string("\xA0\0\0\0", 4))},
                {"bmp-4", bmp(4, std::string("\x12\x30\0\0", 4))},
                {"bmp-8", bmp(8, std::string("\x01\x02\x03\0", 4))},
                {"bmp-16", bmp(16, std::string("\0\x7C\xE0\x03\x1F\0\0\0", 8))},
                {"bmp-24", rgb},
                {"bmp-32", bmp(32, std::string("\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0", 12))},
                // A run of three, the end of a row, a run, the end.
                {"bmp-rle8", bmp(8, std::string("\x03\x01\0\0\x02\x05\0\x01", 8), 1)},
                {"bit-count-above-255", bmpWithBitCountAbove255()},
                {"bmp-cut", rgb.substr(0, 8)},
                {"gif", std::string("GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0!\xF9\4\1\0\0\0\0"
                                    ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;",
                                    43)},
                {"gif-87a", std::string("GIF87a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;", 35)},
                {"png-rgb", png(5, 4, false)},
                {"png-alpha", png(3, 3, true)},
                {"png-grey-1", pngPicture(0, 1, 7, 3)},
                {"png-grey-8", pngPicture(0, 8, 4, 3)},
                {"png-palette-4", pngPicture(3, 4, 5, 3)},
                {"png-palette-8", pngPicture(3, 8, 4, 2)},
                {"png-grey-alpha-8", pngPicture(4, 8, 3, 3)},
                {"png-rgb-16", pngPicture(2, 16, 3, 2)},
                {"png-rgba-16", pngPicture(6, 16, 2, 2)},
                {"png-chunks", pngPicture(2, 8, 4, 3, Ancillary::BeforePixels)},
                {"png-chunks-text-last", pngPicture(3, 4, 5, 2, Ancillary::TextAfterPixels)},
                {"xpm", "/* XPM */\nstatic char *picture[] = {\n\"2 2 2 1\",\n\"a c #FF0000\",\n\"b c None\",\n"
                        "\"ab\",\n\"ba\"\n};\n"},
                {"xcf", xcf()},
                {"pcx", pcx()},
                {"ilbm", ilbm()},
                {"pbm-text", "P1\n2 2\n0 1\n1 0\n"},
                {"ppm", "P6\n2 2\n255\n" + std::string("\xFF\0\0\0\xFF\0\0\0\xFF\x80\x80\x80", 12)},
                {"tiff", tiff()},
                {"xv-thumbnail", "P7 332\n#END_OF_COMMENTS\n2 2 255\n" + std::string("\xE0\x1C\x03\xFF", 4)},
                {"ico", icon(1)},
                {"cur", icon(2)},
                {"webp", webp()},
                {"jpeg", jpeg()}};
    }

    // An INI file as the INI access writes it.
    std::string iniFile()
    {
        Parser parser;
        parser.setValue("video", "width", "800");
        parser.setValue("video", "fullscreen", "false");
        parser.setValue("player one", "map", "maps/pad.map");
        parser.setValue("", "name", "Lumbrook");
        const std::string file = FuzzSupport::scratchFile("seed.ini");
        parser.saveIniFile(file);
        return FuzzSupport::readFile(file);
    }
}

std::vector<FuzzSeeds::Seed> FuzzSeeds::forTarget(const std::string& target, const std::string& dataDir)
{
    const std::string table = defaultTable();
    const std::string map = defaultMap();
    if (target == "textdoc")
        return {{"lines", "a\nb\n\nc\n"}, {"no-last-feed", "x\ny"}, {"crlf", "one\r\ntwo\r\n\r\nthree"},
                {"blanks", "   \n\t\n"}, {"table", table}, {"map", map}};
    if (target == "commandtable")
        return {{"default", table},
                {"small", "KEY:2,0;\nEND:0,0;\n"},
                {"kinds", "; comment: with colons\nALL:-1,2;\nNONE:-3,0;\nSKIPPED;\nSPACE NAME :1,1,extra;\n"},
                {"error", "A:1,1;\nno colon or semicolon\nB:1,1;\n"},
                {"lines", parts({table, "KEY:2,0;", "DEVICE_END:0,0;", ";   comment"})}};
    if (target == "commandlist")
        return {{"default", parts({table, map})},
                {"joystick", parts({table, JOYSTICK_MAP})},
                {"remaining", parts({"P:-1,2;\nQ:1,1;\n", "P:a,b,c;\nQ:name,1.5;\nQ:only;\nP:x\n"})},
                {"numbers", parts({"N:0,3;\n", "N:1e5,-0.25,40000;\nN:12345678,abc,;\n"})},
                {"lines", parts({table, "", "KEY:UP,UP;", "DEVICE:KEYBOARD,0;", "DEVICE_END:;"})}};
    if (target == "ini")
        return {{"written", iniFile()},
                {"plain", "; comment\n[section]\nkey = value\nother=1\n\n[second]\nk=v\n"},
                {"set", parts({iniFile(), "video", "height", "480", "new", "key", "value"})}};
    if (target == "controlmap")
        return {{"default", parts({"", map, events()})},
                {"companion", parts({table, map, events()})},
                {"joystick", parts({table, JOYSTICK_MAP, events()})},
                {"wii", parts({"", "DEVICE:KEYBOARD,0;\nKEY:A,x;\nDEVICE_END:;\nDEVICE:WII_REMOTE,0;\nEND:;\n", events()})},
                {"unended", parts({"", "DEVICE:KEYBOARD,0;\nKEY:UP,UP;\n", events()})},
                {"key-first", parts({"KEY:2,0;\nDEVICE:1,1;\n", map, events()})}};
    if (target == "cmdline")
        return {{"none", ""},
                {"map", parts({"-C", "pad.map"})},
                {"full", parts({"-F", "/F", "plain"})},
                {"invalid", parts({"-X", "-F"})},
                {"map-option", parts({"-C", "-F"})},
                {"map-slash", parts({"-C", "/maps/pad.map"})},
                {"joined", parts({"-Cmap", "x", "-c"})}};
    if (target == "collision")
        return collisionSeeds();
    if (target == "numbers")
        return {{"fixed", "1e5"}, {"large", "40000"}, {"edge", "-32768"}, {"list", parts({"12.5,3;4", ",;"})},
                {"replace", parts({"a,b;;c aab", ",; ", "ab", "xa"})}, {"blank", "  -7 trailing"}};
    if (target == "textdb")
    {
        Seeds seeds = {{"three-lines", parts({"Hi=\"One\"+Two\"+Three\"+\"", "Hi"})},
                       {"broken-over-lines", parts({"Hi=\"On\ne\"+T\two\"+Thr\ree\"+\"", "Hi", "Hi"})},
                       {"one-line", parts({"Key=\"Only one\"+\"\nOther=\"x\"+\"", "Other", "Key"})},
                       {"missing", parts({"Hi=\"One\"+\"", "Nothing"})}};
        const std::string database = readData(dataDir, "text/Text_Database.txt");
        if (!database.empty())
            seeds.push_back({"game-database", parts({database, "Welcome", "Goodnight"})});
        return seeds;
    }
    if (target == "dirlist")
    {
        const std::string tree = "d maps\nf a.txt\nf shot.png\nf shot.png.bak\nf readme\nd x.png\nd maps/deep\n"
                                 "f maps/pad.map\nf maps/deep/level.txt\n";
        // Steps: select, enter, go up, render, update, filters, next.
        const std::string steps = {3, 6, 1, 6, 6, 1, 2, 4, 0, 2, 1, 5, 3, 6, 1, 2};
        return {{"tree", parts({tree, steps, "png,DIR"})},
                {"filters", parts({tree, std::string{5, 3, 6, 6, 1}, "txt,map"})},
                {"odd-names", parts({"d a\\b\nd a\nf a\\b/c.txt\nd  spaced \n", std::string{6, 1, 2, 6, 6, 1, 2, 1}})}};
    }
    if (target == "scores")
        return scoreSeeds();
    if (target == "level")
    {
        // A mask of 16 x 8: white, a black floor row, red marks, magenta.
        const std::string mask = {15, 7, static_cast<char>(63 << 2), static_cast<char>(15 << 2 | 1), 2, 2,
                                  static_cast<char>(30 << 2 | 3), 0, 5, 6};
        const std::string part =
            "dimensions=(800,480)\nnext=(2)\nprevious=(0)\nnextHeroPos=(10,20)\nprevHeroPos=(700,20)\n"
            "layer0=\"images/layer.bmp\"\nlayer1=\"images/layer.bmp\"\nlayer2=\"images/missing.png\"\n"
            "layer3=\"images/layer.bmp\"\nmask=\"images/mask.bmp\"\n";
        const std::string level = "Name=\"Fuzz Brook\"\nitems=(3,620,930)(0,1,1)(6,640,306)\nPart1\n" + part +
                                  "Part2\n" + part + "Part10\n" + part;
        std::string many = "Name=\"Many\"\nitems=";
        for (int i = 0; i < 260; ++i)
            many += "(1," + std::to_string(i) + ",5)";
        Seeds seeds = {{"small", parts({level, mask})},
                       {"split-keys", parts({"Na\nme=\"Split\"\nite\nms=(1,2\n0,30)\nPa\nrt1\ndimen\nsions=(8\n00,480)\n"
                                             "next=(1)\nprevious=(1)\nnextHeroPos=(1,2)\nprevHeroPos=(3,4)\n"
                                             "layer0=\"images/layer.bmp\"\nlayer1=\"\"\nlayer2=\"\"\nlayer3=\"\"\n"
                                             "mask=\"images/ma\nsk.bmp\"\n", mask})},
                       {"many-items", parts({many + "\nPart1\n" + part, mask})},
                       {"missing-keys", parts({"Name=\"No parts\"\nitems=(1,2", mask})}};
        const std::string game = readData(dataDir, "levels/Level1.txt");
        if (!game.empty())
            seeds.push_back({"game-level", parts({game, mask})});
        return seeds;
    }
    if (target == "picture")
        return pictureSeeds();
    if (target == "mask")
    {
        // Kind, size, depth, the fourth colour, runs; then boxes: a
        // rectangle, a box with its probe and offsets, another box.
        const std::string boxes = {0, 0, 9, 9, 2, 2, 10, 10, 3, 20, 1, 1, 5, 5, 8, 8, -3, -3, 70, 70, 0, 0, 0, 0,
                                   12, 3, 4, 2, 2, 60, 24, 0, 0, 0, 0, 1, 1, 2, 2};
        return {{"floor-32", std::string{1, 15, 7, 0, 9, 9, 9, static_cast<char>(63 << 2), static_cast<char>(15 << 2 | 1),
                                         static_cast<char>(30 << 2 | 2), static_cast<char>(10 << 2 | 3)} +
                                 boxes},
                {"depth-24", std::string{1, 7, 7, 1, 0, 0, 0, static_cast<char>(20 << 2 | 1), 8, 4, 1} + boxes},
                {"depth-8", std::string{1, 3, 3, 3, 1, 1, 1, 5, 4, 5} + boxes},
                {"no-picture", std::string{0} + boxes}};
    }
    return {};
}
