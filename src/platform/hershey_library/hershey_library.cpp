/*
 * Offers the C font interface on top of the .jhf reader. hershey_font_load reads a face, counts
 * its strokes and vertices, reserves exactly that room in one Storage and then links each glyph's
 * paths into it. The glyphs hold bare pointers into that storage, so the font carries it along,
 * and hershey_font_free releases both together.
 */
#include "platform/hershey/jhf_face.h"

extern "C" {
#include "platform/hershey_library/hersheyfont.h"
}

#include <memory>
#include <string>
#include <vector>

namespace {
// What the glyphs of one loaded face point into.
struct Storage {
    std::vector<hershey_path> paths;
    std::vector<hershey_vertex> vertices;
};

std::size_t vertexCount(const hershey::Face& face) {
    std::size_t count = 0;
    for (const hershey::Glyph& glyph : face.glyphs) {
        for (const hershey::Stroke& stroke : glyph.strokes) {
            count += stroke.size();
        }
    }
    return count;
}

std::size_t strokeCount(const hershey::Face& face) {
    std::size_t count = 0;
    for (const hershey::Glyph& glyph : face.glyphs) {
        count += glyph.strokes.size();
    }
    return count;
}

// The glyph's strokes as a linked list of paths in the storage, which has
// room enough reserved that nothing moves.
hershey_path* pathsOf(const hershey::Glyph& glyph, Storage& storage) {
    hershey_path* first = nullptr;
    hershey_path* last = nullptr;
    for (const hershey::Stroke& stroke : glyph.strokes) {
        // The address of the next free slot, taken before the vertices are added; it stays right
        // only because the vector does not grow past its reserve.
        hershey_vertex* vertices = storage.vertices.data() + storage.vertices.size();
        for (const hershey::Vertex& v : stroke) {
            storage.vertices.push_back({v.x, v.y});
        }
        storage.paths.push_back({nullptr, static_cast<unsigned short>(stroke.size()), vertices});
        // The first path becomes the head of the list and each later one hangs on the one before,
        // which keeps the stroke order. A glyph without strokes gives a null pointer.
        hershey_path* path = &storage.paths.back();
        (last != nullptr ? last->next : first) = path;
        last = path;
    }
    return first;
}
} // namespace

extern "C" hershey_font* hershey_font_load(const char* fontname) {
    const auto face =
        hershey::readJhfFile(std::string("/usr/share/hershey-fonts/") + fontname + ".jhf");
    if (!face) {
        return nullptr;
    }
    auto storage = std::make_unique<Storage>();
    // Both reserves must come before the first pathsOf call, and the counts must cover the whole
    // face: a reallocation would leave the pointers already stored in the glyphs dangling.
    storage->paths.reserve(strokeCount(*face));
    storage->vertices.reserve(vertexCount(*face));
    auto font = std::make_unique<hershey_font>();
    for (std::size_t code = 0; code < face->glyphs.size(); ++code) {
        const hershey::Glyph& glyph = face->glyphs[code];
        font->glyphs[code] = {glyph.number, static_cast<unsigned short>(glyph.width),
                              static_cast<unsigned short>(glyph.strokes.size()),
                              pathsOf(glyph, *storage)};
    }
    // From here the font owns the storage through a void pointer, so it has to be given back
    // through hershey_font_free.
    font->storage = storage.release();
    return font.release();
}

extern "C" void hershey_font_free(hershey_font* font) {
    if (font != nullptr) {
        // The cast back to Storage is needed for the vectors' destructors to run.
        delete static_cast<Storage*>(font->storage);
        delete font;
    }
}
