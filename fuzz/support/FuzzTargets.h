#ifndef FUZZTARGETS_H
#define FUZZTARGETS_H

#include <cstddef>
#include <cstdint>

// The fuzz targets, one per reader of outside input. Each takes one input,
// feeds it to its reader and checks the reader's properties; a broken
// property aborts the process (FuzzSupport::check). Each returns 0, as
// libFuzzer expects. The name of each is that of its file in fuzz/ and of its
// folder of kept inputs in fuzz/regressions/.
namespace FuzzTargets
{
    // Text documents: loading, and saving what was loaded.
    int textdoc(const uint8_t* data, size_t size);
    // Command tables: file and lines forms, and their writer.
    int commandtable(const uint8_t* data, size_t size);
    // Command lists under a table: file and lines forms, and their writer.
    int commandlist(const uint8_t* data, size_t size);
    // INI files and the INI access.
    int ini(const uint8_t* data, size_t size);
    // Control maps with or without a companion table, driven by input events.
    int controlmap(const uint8_t* data, size_t size);
    // The engine's command line.
    int cmdline(const uint8_t* data, size_t size);
    // Collision regions over pictures.
    int collision(const uint8_t* data, size_t size);
    // The number and text conversions the readers use.
    int numbers(const uint8_t* data, size_t size);
    // The text box's text database.
    int textdb(const uint8_t* data, size_t size);
    // Directory listings of the directory browser.
    int dirlist(const uint8_t* data, size_t size);
    // The high-score table's score file.
    int scores(const uint8_t* data, size_t size);
    // The level file with its part pictures.
    int level(const uint8_t* data, size_t size);
    // Collision masks and the hit regions tested against them.
    int mask(const uint8_t* data, size_t size);
    // The picture loader, on any bytes as a picture file.
    int picture(const uint8_t* data, size_t size);
}

#endif
