// Encodes rendered music as Ogg Vorbis with libvorbisenc. The stream serial
// number is given by the caller, so the same samples always give the same
// bytes.
#include "datakit/music/score.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace datakit::music
{

namespace
{

// libogg keeps a page as two separate buffers, header and body, which it owns and reuses, so the
// bytes are copied out here before the next call on the stream.
void Append(std::vector<uint8_t>* out, const ogg_page& page)
{
    out->insert(out->end(), page.header, page.header + page.header_len);
    out->insert(out->end(), page.body, page.body + page.body_len);
}

} // namespace

bool EncodeOgg(const std::vector<float>& samples, int rate, float quality, uint32_t serial,
               std::vector<uint8_t>* out, std::string* error)
{
    out->clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0)
    {
        // Nothing but vi has been initialised at this point, so it is the one thing to release.
        vorbis_info_clear(&vi);
        if (error)
            *error = "the Vorbis encoder refused mono at " + std::to_string(rate) + " Hz";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "Brenmoor default music");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial & 0x7FFFFFFF));

    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // Flushing, unlike pageout, emits a page that isn't full yet, so the audio starts on a fresh
    // page as the Vorbis mapping requires.
    while (ogg_stream_flush(&os, &og) != 0)
        Append(out, og);

    const size_t chunk = 1024;
    size_t pos = 0;
    bool eos = false;
    while (!eos)
    {
        // 2500 samples go in as 1024, 1024 and 452, then n is 0. pos stops at samples.size(), so
        // the unsigned subtraction can't wrap.
        size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0)
        {
            // Writing 0 samples tells the encoder that the input has ended, so its last packet
            // carries the end-of-stream flag the page loop below looks for.
            vorbis_analysis_wrote(&vd, 0);
        }
        else
        {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                buf[0][i] = samples[pos + i];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1)
        {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1)
            {
                ogg_stream_packetin(&os, &op);
                // pageout holds packets back until a page is full or the stream ends.
                while (!eos && ogg_stream_pageout(&os, &og) != 0)
                {
                    Append(out, og);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
        if (n == 0 && !eos)
        {
            // everything is written; flush what is left
            while (ogg_stream_flush(&os, &og) != 0)
                Append(out, og);
            eos = true;
        }
    }

    // vi goes last because vd still refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
}

} // namespace datakit::music
