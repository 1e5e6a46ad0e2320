/*
 * Encodes a vector of float samples as a mono Ogg Vorbis file through libvorbis and libogg. After
 * VBR set-up, the three header packets are flushed onto their own pages. The samples are then fed
 * in chunks, each finished block is turned into packets, and the packets into pages, until the
 * end-of-stream page is written. Encoder owns the library state and FileCloser owns the file, so
 * every early return releases both. A write error is remembered in ok and reported only once
 * encoding has finished.
 */
#include "OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// All libvorbis/libogg state of one encoding, released in reverse order.
struct Encoder
{
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set only after all four later inits have run, so a failed VBR set-up makes the destructor
    // clear info alone.
    bool analysing = false;

    Encoder() { vorbis_info_init(&info); }
    ~Encoder()
    {
        if (analysing)
        {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

// True only if both the page header and its body were written in full.
bool writePage(std::FILE* f, const ogg_page& page)
{
    return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}
}

namespace OggFile
{
bool write(const std::string& path, const std::vector<float>& samples, std::string& error)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        error = "cannot open for writing";
        return false;
    }
    Encoder enc;
    // One channel at RATE with VBR quality 0.4.
    if (vorbis_encode_init_vbr(&enc.info, 1, RATE, 0.4f) != 0)
    {
        error = "vorbis encoder set-up failed";
        return false;
    }
    vorbis_comment_init(&enc.comment);
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    ogg_stream_init(&enc.stream, 0x4C756D62);
    enc.analysing = true;

    ogg_packet header, commentPacket, codePacket;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentPacket, &codePacket);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentPacket);
    ogg_stream_packetin(&enc.stream, &codePacket);
    ogg_page page;
    bool ok = true;
    // Flushing forces the headers out now, so the first audio packet starts on a fresh page.
    while (ogg_stream_flush(&enc.stream, &page) != 0)
        ok = ok && writePage(file.get(), page);

    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos)
    {
        // For example, 10000 samples give chunks of 4096, 4096 and 1808, then 0.
        const size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0)
            vorbis_analysis_wrote(&enc.dsp, 0);
        else
        {
            float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                buffer[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1)
        {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet))
            {
                ogg_stream_packetin(&enc.stream, &packet);
                // Stops taking pages once the end-of-stream page has been written, which also ends
                // the outer loop.
                while (!eos && ogg_stream_pageout(&enc.stream, &page) != 0)
                {
                    ok = ok && writePage(file.get(), page);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
    }
    // fflush surfaces buffered write errors; the file itself is closed when the unique_ptr leaves
    // scope.
    if (!ok || std::fflush(file.get()) != 0)
    {
        error = "write failed";
        return false;
    }
    return true;
}
}
