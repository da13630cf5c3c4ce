/*
 * Keeps one process-wide key sink, created empty on first use, which setKeySink replaces and
 * deliverKey calls directly.
 */
#include "platform/gfx/key_press.h"

namespace gfx {

namespace {
KeySink& installedSink() {
    static KeySink sink;
    return sink;
}
} // namespace

void setKeySink(KeySink sink) {
    installedSink() = std::move(sink);
}

void deliverKey(const KeyPress& key) {
    if (installedSink()) {
        installedSink()(key);
    }
}

} // namespace gfx
