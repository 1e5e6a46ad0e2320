#ifndef OUTPUT_H
#define OUTPUT_H

#include "Canvas.h"
#include "Font.h"
#include "Synth.h"

#include <string>
#include <vector>

// The data folder being written. Paths are relative to its root; folders are
// made as needed. A file that cannot be written is reported on standard
// error and counted, and generation goes on, so one run names every problem.
class Output
{
public:
    explicit Output(std::string root);

    // Takes the picture: once written, it is reused for its thumbnail.
    void image(const std::string& rel, Canvas canvas);
    void sound(const std::string& rel, const Synth::Buffer& samples);
    void text(const std::string& rel, const std::string& content);
    void copy(const std::string& rel, const std::string& source);
    // One picture of every image written so far, each scaled to fit and
    // captioned with its file name, with the key colour shown as a checker.
    void overview(const std::string& rel, const Font& captionFont);

    int failures() const { return failed; }

private:
    std::string prepare(const std::string& rel);
    void fail(const std::string& rel, const std::string& why);

    struct Thumbnail
    {
        std::string name;
        Canvas picture;
    };
    std::string root;
    std::vector<Thumbnail> thumbnails;
    int failed = 0;
};

#endif
