/* The C interface of Debian's libhersheyfont that the stroke font uses, for
   builds without that library (the page): the same names and fields, read by
   our own reader of .jhf files (platform/hershey). */
#pragma once

struct hershey_vertex {
    short x;
    short y;
};

struct hershey_path {
    struct hershey_path* next;
    unsigned short nverts;
    struct hershey_vertex* verts;
};

struct hershey_glyph {
    unsigned int glyphnum;
    unsigned short width;
    unsigned short npaths;
    struct hershey_path* paths;
};

struct hershey_font {
    struct hershey_glyph glyphs[256];
    void* storage; /* the paths and vertices the glyphs point into */
};

/* Reads /usr/share/hershey-fonts/<fontname>.jhf; a null pointer when it cannot. */
struct hershey_font* hershey_font_load(const char* fontname);
void hershey_font_free(struct hershey_font* font);
