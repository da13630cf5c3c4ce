#pragma once

// Points and rectangles in text cells. A rectangle runs from its top left
// corner a to its bottom right corner b, with b's column and line excluded.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    Point a;
    Point b;

    Rect() = default;
    Rect(int left, int top, int right, int bottom) : a{left, top}, b{right, bottom} {}

    int width() const { return b.x - a.x; }
    int height() const { return b.y - a.y; }
    bool empty() const { return width() <= 0 || height() <= 0; }
    bool contains(Point p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    Rect moved(int dx, int dy) const { return {a.x + dx, a.y + dy, b.x + dx, b.y + dy}; }
    Rect intersected(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Rect::intersected(const Rect& other) const {
    Rect r(a.x > other.a.x ? a.x : other.a.x, a.y > other.a.y ? a.y : other.a.y,
           b.x < other.b.x ? b.x : other.b.x, b.y < other.b.y ? b.y : other.b.y);
    if (r.empty()) {
        return {};
    }
    return r;
}
