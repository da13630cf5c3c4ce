/*
 * Checks the byte form of the messages in both directions by encoding with appendMessage and
 * decoding with MessageDecoder. Valid messages are cut into varied pieces and must come back
 * unchanged. Streams with one byte changed, or meant for the other direction, must make the
 * decoder fail and give nothing. The offsets used rest on the layout: an eight-byte header with
 * the kind at 0 and the payload length from 4, then the payload, numbers low byte first.
 */
#include "platform/window_link/messages.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace windowlink;

// Includes edge cases such as no rectangles, an explicit picture size and a tone at both its
// limits. Nothing forces this list to be complete, so a new kind has to be added by hand.
std::vector<ToWindow> everyKindToTheWindow() {
    PaletteMessage palette;
    palette.colours[0] = {0, 0, 0};
    palette.colours[14] = {0xFF, 0xFF, 0x55};
    return {
        palette,
        PresentMessage{7, {{0, 0, 640, 480}, {16, 32, 48, 16}}},
        PresentMessage{8, {}},
        PresentMessage{9, {{0, 0, 1280, 720}}, 1280, 720},
        TitleMessage{"TAVI – Film"},
        ToneMessage{120, 30000},
        ToneMessage{maxToneHz, maxToneMicros},
        FullScreenMessage{},
    };
}

std::vector<FromWindow> everyKindFromTheWindow() {
    return {
        ReadyMessage{2},
        FailedMessage{OpenFault::noWindow},
        KeyMessage{{KeyCode::character, U'ä', false}},
        KeyMessage{{KeyCode::shiftTab, 0, true}},
        KeyMessage{{KeyCode::f11, 0, false}},
        CloseRequestMessage{},
        SoundMessage{SoundState::playing},
        SoundMessage{SoundState::noDevice},
        SizeMessage{1280, 1024},
    };
}

template <typename Message> std::vector<std::uint8_t> wireOf(const std::vector<Message>& messages) {
    std::vector<std::uint8_t> wire;
    for (const Message& message : messages) {
        appendMessage(wire, message);
    }
    return wire;
}

// next() gives nothing both when bytes are missing and when the decoder has failed, so callers ask
// failed() or partial() to tell these apart.
template <typename Message> std::vector<Message> decodeAll(MessageDecoder<Message>& decoder) {
    std::vector<Message> decoded;
    while (auto message = decoder.next()) {
        decoded.push_back(*message);
    }
    return decoded;
}

template <typename Message> void expectArrivesAsSentInAnyPieces(const std::vector<Message>& sent) {
    const std::vector<std::uint8_t> wire = wireOf(sent);
    // Pieces of 1 and 3 cut headers apart, 8 is exactly a header, 13 runs past one, and the last
    // size feeds everything at once.
    for (std::size_t piece :
         {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{13}, wire.size()}) {
        MessageDecoder<Message> decoder;
        std::vector<Message> received;
        for (std::size_t at = 0; at < wire.size(); at += piece) {
            // The last piece may be shorter: 20 bytes in pieces of 13 come as 13 and 7. Decoding
            // after each piece makes the decoder carry an unfinished message over to the next.
            decoder.feed(wire.data() + at, std::min(piece, wire.size() - at));
            for (Message& message : decodeAll(decoder)) {
                received.push_back(std::move(message));
            }
        }
        EXPECT_EQ(received, sent) << "pieces of " << piece;
        EXPECT_FALSE(decoder.failed());
        EXPECT_FALSE(decoder.partial());
    }
}

TEST(MessagesTest, EveryKindArrivesAsSentWhateverPiecesTheStreamComesIn) {
    expectArrivesAsSentInAnyPieces(everyKindToTheWindow());
    expectArrivesAsSentInAnyPieces(everyKindFromTheWindow());
}

TEST(MessagesTest, AMessageNotYetCompleteWaitsForItsRest) {
    const std::vector<std::uint8_t> wire = wireOf<ToWindow>({TitleMessage{"TAVI"}});
    MessageDecoder<ToWindow> decoder;
    decoder.feed(wire.data(), wire.size() - 1);
    EXPECT_FALSE(decoder.next());
    EXPECT_TRUE(decoder.partial());
    decoder.feed(wire.data() + wire.size() - 1, 1);
    EXPECT_EQ(decoder.next(), ToWindow(TitleMessage{"TAVI"}));
}

// The kind numbers tried here belong to one direction only, so a swapped stream is refused instead
// of being read as some other message.
TEST(MessagesTest, AMessageOfTheOtherDirectionStopsTheDecoder) {
    const std::vector<std::uint8_t> toWindow = wireOf<ToWindow>({TitleMessage{"x"}});
    MessageDecoder<FromWindow> program;
    program.feed(toWindow.data(), toWindow.size());
    EXPECT_FALSE(program.next());
    EXPECT_TRUE(program.failed());
    const std::vector<std::uint8_t> fromWindow = wireOf<FromWindow>({ReadyMessage{1}});
    MessageDecoder<ToWindow> window;
    window.feed(fromWindow.data(), fromWindow.size());
    EXPECT_FALSE(window.next());
    EXPECT_TRUE(window.failed());
}

// Spoils a valid wire form; the decoder stops for good at the spoiled message.
template <typename Message> struct Spoiled {
    const char* what;
    Message message;
    std::size_t at;     // byte to change
    std::uint8_t value; // its new value
};

template <typename Message, typename Trailer>
void expectEverySpoilingRefused(const std::vector<Spoiled<Message>>& cases, const Trailer& after) {
    for (const Spoiled<Message>& c : cases) {
        // The trailing message stays intact: a decoder that skipped the spoiled one and went on
        // would return it, and the check for an empty result would fail.
        std::vector<std::uint8_t> wire = wireOf<Message>({c.message, after});
        ASSERT_LT(c.at, wire.size()) << c.what;
        wire[c.at] = c.value;
        MessageDecoder<Message> decoder;
        decoder.feed(wire.data(), wire.size());
        EXPECT_TRUE(decodeAll(decoder).empty()) << c.what;
        EXPECT_TRUE(decoder.failed()) << c.what;
    }
}

// In a tone of 266 Hz, 0x010A, clearing byte 9 leaves 0x000A, and 0xFF there gives 65290 Hz. A
// picture's width starts at byte 12 and its height at 14, so 0x10 at byte 15 turns 1024, 0x0400,
// into 4096. An overlong length must fail on the header, as the bytes it promises never come.
TEST(MessagesTest, BytesThatBreakTheRulesOfAMessageToTheWindowStopTheDecoder) {
    expectEverySpoilingRefused<ToWindow>(
        {
            {"unknown kind", TitleMessage{"x"}, 0, 99},
            {"header padding", TitleMessage{"x"}, 1, 1},
            {"overlong payload", TitleMessage{"x"}, 6, 0xFF},
            {"rectangle beyond the picture", PresentMessage{1, {{600, 0, 48, 16}}}, 20, 0xF0},
            {"rectangle beyond a smaller picture", PresentMessage{1, {{0, 0, 16, 16}}, 16, 16}, 12,
             15},
            {"empty rectangle", PresentMessage{1, {{0, 0, 16, 16}}}, 24, 0},
            {"rectangle count beyond the payload", PresentMessage{1, {{0, 0, 16, 16}}}, 16, 2},
            {"picture of no width", PresentMessage{1, {}, 16, 480}, 12, 0},
            {"picture larger than the shared one", PresentMessage{1, {}, 2048, 1024}, 15, 0x10},
            {"tone below hearing", ToneMessage{266, 200}, 8 + 1, 0}, // 10 Hz
            {"tone above its limit", ToneMessage{266, 200}, 8 + 1, 0xFF},
            {"tone padding", ToneMessage{266, 200}, 8 + 2, 1},
            {"endless tone", ToneMessage{266, 200}, 8 + 7, 0x10},
            {"silent tone", ToneMessage{266, 200}, 8 + 4, 0},
        },
        TitleMessage{"after"});
}

// 0x7F at byte 15 turns the code point 0x61 into 0x7F000061, beyond Unicode's last value 0x10FFFF.
// A close request is a bare header; with a length of 1 it takes the first byte of the trailing
// message as payload, so the decoder has a complete message to refuse, not one to wait for.
TEST(MessagesTest, BytesThatBreakTheRulesOfAMessageFromTheWindowStopTheDecoder) {
    expectEverySpoilingRefused<FromWindow>(
        {
            {"unknown key", KeyMessage{{KeyCode::enter, 0, false}}, 8, 200},
            {"Alt neither on nor off", KeyMessage{{KeyCode::enter, 0, false}}, 9, 2},
            {"key padding", KeyMessage{{KeyCode::enter, 0, false}}, 10, 1},
            {"no code point", KeyMessage{{KeyCode::character, U'a', false}}, 15, 0x7F},
            {"unknown fault", FailedMessage{OpenFault::noDisplay}, 8, 9},
            {"zero scale", ReadyMessage{1}, 8, 0},
            {"ready padding", ReadyMessage{1}, 11, 1},
            {"payload of a close request", CloseRequestMessage{}, 4, 1},
            {"unknown sound state", SoundMessage{SoundState::playing}, 8, 7},
            {"window of no width", SizeMessage{16, 480}, 8, 0},
        },
        CloseRequestMessage{});
}

// Too long a title is no fault: it arrives shortened to maxTitleBytes and still decodes.
TEST(MessagesTest, ATitleIsCutToItsLimit) {
    const std::vector<std::uint8_t> wire = wireOf<ToWindow>({TitleMessage{std::string(1000, 'x')}});
    MessageDecoder<ToWindow> decoder;
    decoder.feed(wire.data(), wire.size());
    EXPECT_EQ(decoder.next(), ToWindow(TitleMessage{std::string(maxTitleBytes, 'x')}));
}

} // namespace
