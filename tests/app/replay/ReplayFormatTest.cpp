/*
 * Builds replay files in memory from one sample header and one list of events, and checks that
 * ReplayFormat reads them back equal or turns them down with a message. A file is a signature with
 * a format number, then framed blocks: the header first, the events in frame order, and an end.
 * Many refusals are made by cutting, flipping or hand-writing bytes at offsets that hold only for
 * these sample values. Read yields either a recording or the text of the refusal, so each test
 * asks first which of the two it holds.
 */
#include "app/replay/ReplayFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace cf {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

constexpr const char* FILE_NAME = "run.cfreplay";

// The values fix byte offsets used further down: the zero-width case counts on a version of five
// characters, a seed that takes ten bytes and a width that takes two. Offline, StoreSimulated and
// Purchases stay at their defaults, and the preferences hold an integer, a float and a string.
ReplayHeader SampleHeader() {
    ReplayHeader header;
    header.Version = "1.0.0";
    header.ContentHash = 0x0123456789abcdefull;
    header.Seed = std::numeric_limits<std::uint64_t>::max();
    header.Width = 540;
    header.Height = 960;
    header.TouchScreen = true;
    header.LevelIndex = 7;
    header.Language = "ChineseSimplified";
    header.Debug = true;
    header.AdsSimulated = false;
    header.Channel = "oppo";
    header.TimeServerUrl = "https://time.example.cn/";
    header.RemoteConfig = R"({"F_START_LEVEL": 2.5})";
    header.Prefs = {{"COINS", std::int32_t{-350}}, {"VOLUME", 0.25f}, {"lastTimeEnterGameToday", std::string("2026-12-25")}};
    header.StartClock = {.UtcMilliseconds = 1'798'000'000'123, .OffsetSeconds = 8 * 3600};
    return header;
}

// Order and frames matter: SampleFile puts the first six events into a block that ends at frame 4
// and the other six into one that ends at 9. Frames 2, 3 and 5 hold several events and frame 8
// holds none, so neighbours lie 0, 1 or 2 frames apart. The negative finger id and clock offset
// check that signs survive.
std::vector<ReplayEvent> SampleEvents() {
    using Kind = InputEvent::Kind;
    return {
        {1, InputEvent::Resize({540, 960})},
        {2, InputEvent::Mouse(Kind::MouseDown, {12.5f, 600.25f})},
        {2, InputEvent::Mouse(Kind::MouseMove, {13.0f, 590.0f})},
        {3, InputEvent::Mouse(Kind::MouseUp, {13.0f, 590.0f})},
        {3, InputEvent::Finger(Kind::TouchDown, -4, {1.0f, 2.0f})},
        {4, InputEvent::Finger(Kind::TouchCancel, -4, {1.0f, 2.0f})},
        {5, InputEvent::KeyPress("Escape")},
        {5, InputEvent::Lifecycle(AppEvent::WillEnterBackground)},
        {5, WallClockSample{.UtcMilliseconds = 1'798'000'090'000, .OffsetSeconds = -5 * 3600}},
        {6, HttpHeadResult{.Ok = true, .Status = 200, .DateHeader = "Mon, 15 Jan 2024 10:30:00 GMT"}},
        {7, HttpHeadResult{.Ok = false, .Error = "Couldn't connect to server"}},
        {9, InputEvent::QuitRequest()},
    };
}

// Messages count blocks from one: the header is 1, the events 2 and 3, the end 4, so a block added
// behind this file is reported as block 5.
std::string SampleFile() {
    const std::vector<ReplayEvent> events = SampleEvents();
    return ReplayFormat::FileStart() + ReplayFormat::HeaderBlock(SampleHeader()) +
           ReplayFormat::EventsBlock(4, std::span(events).first(6)) +
           ReplayFormat::EventsBlock(9, std::span(events).subspan(6)) + ReplayFormat::EndBlock(9);
}

bool SameEvent(const ReplayEvent& a, const ReplayEvent& b) {
    // The alternatives must match before the gets below, since std::get throws when the variant
    // holds another type.
    if (a.Frame != b.Frame || a.What.index() != b.What.index()) return false;
    if (const auto* x = std::get_if<InputEvent>(&a.What)) {
        const auto& y = std::get<InputEvent>(b.What);
        return x->Type == y.Type && x->Position == y.Position && x->FingerId == y.FingerId && x->KeyName == y.KeyName &&
               x->Size == y.Size && x->App == y.App;
    }
    if (const auto* x = std::get_if<WallClockSample>(&a.What)) return *x == std::get<WallClockSample>(b.What);
    const auto& x = std::get<HttpHeadResult>(a.What);
    const auto& y = std::get<HttpHeadResult>(b.What);
    return x.Ok == y.Ok && x.Status == y.Status && x.DateHeader == y.DateHeader && x.Error == y.Error;
}

TEST(ReplayFormat, ReadsBackEveryKindOfEventAndTheWholeStart) {
    const auto read = ReplayFormat::Read(SampleFile(), FILE_NAME);
    // The text after << is evaluated only when the check fails, which is when the variant does
    // hold a string.
    ASSERT_TRUE(std::holds_alternative<ReplayRecording>(read)) << std::get<std::string>(read);
    const ReplayRecording& recording = std::get<ReplayRecording>(read);
    const ReplayHeader expected = SampleHeader();
    const ReplayHeader& h = recording.Header;
    EXPECT_EQ(h.Version, expected.Version);
    EXPECT_EQ(h.ContentHash, expected.ContentHash);
    EXPECT_EQ(h.Seed, expected.Seed);
    // Fields that SampleHeader leaves alone are compared too, so a reader that filled them with
    // something else would fail here.
    EXPECT_EQ(std::tie(h.Width, h.Height, h.TouchScreen, h.LevelIndex, h.Language, h.Debug, h.Offline, h.AdsSimulated,
                       h.StoreSimulated, h.Channel, h.TimeServerUrl, h.RemoteConfig, h.Purchases),
              std::tie(expected.Width, expected.Height, expected.TouchScreen, expected.LevelIndex, expected.Language,
                       expected.Debug, expected.Offline, expected.AdsSimulated, expected.StoreSimulated, expected.Channel,
                       expected.TimeServerUrl, expected.RemoteConfig, expected.Purchases));
    EXPECT_EQ(h.Prefs, expected.Prefs);
    EXPECT_EQ(h.StartClock, expected.StartClock);
    const std::vector<ReplayEvent> events = SampleEvents();
    ASSERT_EQ(recording.Events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_TRUE(SameEvent(recording.Events[i], events[i])) << "event " << i;
    EXPECT_EQ(recording.LastFrame, 9u);
    EXPECT_TRUE(recording.Finished);
}

// A run that stopped unawares ends after a whole block: it plays up to the frames written.
TEST(ReplayFormat, AFileWithoutItsEndPlaysTheFramesItsBlocksCover) {
    const std::vector<ReplayEvent> events = SampleEvents();
    const std::string file = ReplayFormat::FileStart() + ReplayFormat::HeaderBlock(SampleHeader()) +
                             ReplayFormat::EventsBlock(4, std::span(events).first(6));
    const auto read = ReplayFormat::Read(file, FILE_NAME);
    ASSERT_TRUE(std::holds_alternative<ReplayRecording>(read)) << std::get<std::string>(read);
    EXPECT_FALSE(std::get<ReplayRecording>(read).Finished);
    // With no end block to say so, the last frame is the 4 that the events block claims to cover.
    EXPECT_EQ(std::get<ReplayRecording>(read).LastFrame, 4u);
    EXPECT_EQ(std::get<ReplayRecording>(read).Events.size(), 6u);
}

// An events block of one mouse move at frame 5 whose payload ends with `tail` in place of the
// move's position: a well-framed block (good length and checksum) carrying a bad value.
std::string EventsWith(std::string_view tail, char kind = 1) {
    // Read in order: the block covers frames up to 10, holds 1 event, and that event lies 5 frames
    // after the start. The kind byte comes next; the tail is whatever the kind needs, or fails to
    // give.
    std::string payload{'\x0A', '\x01', '\x05', kind};
    payload += tail;
    return ReplayFormat::Block('E', payload);
}

// Copies the bits as they are, so NaN, which no comparison or text would carry over, reaches the
// reader unchanged.
std::string FloatBytes(float value) {
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// Each case breaks one rule of the format and lists parts of the message it must cause. Cases
// about values go through ReplayFormat::Block, which gives them a good length and checksum;
// otherwise the checksum would be refused first and the value never looked at.
TEST(ReplayFormat, RefusesMalformedAndTamperedFilesNamingTheFileAndWhere) {
    const std::string good = SampleFile();
    const std::string start = ReplayFormat::FileStart() + ReplayFormat::HeaderBlock(SampleHeader());
    // The offset of block 2, the first events block; the cuts and the flip below are measured from
    // here.
    const std::size_t firstEvents = start.size();
    std::string flipped = good;
    // The first 5 bytes of a block are its type and length, so offset 12 lies in the payload. The
    // length stays right and only the checksum can tell.
    flipped[firstEvents + 12] ^= 0x20;
    std::string otherFormat = good;
    // The format number follows the eight bytes of the signature, so this changes the number and
    // leaves the signature whole.
    otherFormat[8] = 9;
    // The two lists are fine alone and wrong in company: frame 3 written after frame 5, or put
    // into a block that covers only 2 frames.
    const std::vector<ReplayEvent> early{{5, InputEvent::QuitRequest()}};
    const std::vector<ReplayEvent> late{{3, InputEvent::QuitRequest()}};
    std::string badHeader = ReplayFormat::HeaderBlock(SampleHeader());
    // The width lies after the version's text, the hash and the seed: make it 0 and mend the checksum.
    const std::string_view headerPayload = std::string_view(badHeader).substr(5, badHeader.size() - 9);
    std::string zeroWidth(headerPayload);
    // One byte for the version's length, 5 for its text, 8 for the hash and 10 for the largest
    // seed put the width at offset 24. 540 is stored as 9C 04: the first byte becomes 0 and the
    // second is taken out, so the fields behind it still line up.
    zeroWidth[1 + 5 + 8 + 10] = 0;
    zeroWidth.erase(1 + 5 + 8 + 10 + 1, 1);  // the width was two bytes (540)

    struct Case {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Message;  // each part appears in the refusal
    };
    // Hand-written numbers carry seven bits a byte, lowest first, with the top bit set while more
    // follow. Nine FF bytes and 01 make the largest 64-bit number; added to frame 5 it would wrap
    // round to 4, so the step itself must be refused. With 7F as the tenth byte the number no
    // longer fits 64 bits. FF FF 03 is a count of 65535 with no events behind it. The left-over
    // case passes its length, 2, because a plain literal would end at the zero byte.
    const std::vector<Case> cases{
        {"empty", "", {"run.cfreplay: the file is empty"}},
        {"another kind of file", "PNG\r\n\x1a\n....", {"not a cellfront replay"}},
        {"cut in the signature", good.substr(0, 6), {"truncated", "signature"}},
        {"another format", otherFormat, {"replay format 9", "format 1"}},
        {"cut inside a block", good.substr(0, firstEvents + 20), {"block 2 at byte", "truncated", "needs"}},
        {"cut inside a block's frame", good.substr(0, firstEvents + 3), {"block 2 at byte", "truncated"}},
        {"a changed byte", flipped, {"block 2 at byte", "checksum does not match"}},
        {"no header", ReplayFormat::FileStart() + ReplayFormat::EndBlock(1), {"block 1", "header block must come first"}},
        {"only the signature", ReplayFormat::FileStart(), {"no header block"}},
        {"two headers", start + ReplayFormat::HeaderBlock(SampleHeader()), {"block 2", "second header"}},
        {"events out of order", start + ReplayFormat::EventsBlock(5, early) + ReplayFormat::EventsBlock(9, late),
         {"block 3", "at frame 3, before frame 5 (events out of frame order)"}},
        {"a frame step beyond the last frame", start + ReplayFormat::Block('E', std::string("\x0A\x02\x05\x08") + std::string(9, '\xFF') + "\x01\x08"),
         {"an event's frame step", "out of range"}},
        {"blocks out of order", start + ReplayFormat::EventsBlock(9, {}) + ReplayFormat::EventsBlock(4, late),
         {"block 3", "blocks out of frame order"}},
        {"an event past its block", start + ReplayFormat::EventsBlock(2, late), {"past the 2 the block covers"}},
        {"bytes after the end", good + ReplayFormat::EndBlock(9), {"block 5", "follow the end block"}},
        {"an end before the events", start + ReplayFormat::EventsBlock(9, {}) + ReplayFormat::EndBlock(2),
         {"ends at frame 2, before the 9"}},
        {"an unknown block", start + ReplayFormat::Block('Q', "x"), {"block 2", "unknown block type 81"}},
        {"a zero width", ReplayFormat::FileStart() + ReplayFormat::Block('H', zeroWidth), {"the width 0 is out of range 1 to 16384", "(at byte"}},
        {"a position that is no number", start + EventsWith(FloatBytes(NAN) + FloatBytes(1.0f)),
         {"block 2", "the pointer's x", "not a position"}},
        {"a position far off screen", start + EventsWith(FloatBytes(1.0f) + FloatBytes(3.0e9f)), {"the pointer's y"}},
        {"an app event beyond the last", start + EventsWith("\x63", 10), {"the app event 99 is out of range 0 to 7"}},
        {"an unknown event", start + EventsWith("", 15), {"unknown kind 15"}},
        {"an event cut short", start + EventsWith(FloatBytes(1.0f)), {"the block ends inside the pointer's y"}},
        {"a long key name", start + EventsWith(std::string("\x50") + std::string(80, 'k'), 7), {"the key's name of 80 bytes"}},
        {"a frame beyond 64 bits", start + ReplayFormat::Block('E', std::string("\x0A\x01") + std::string(9, '\xFF') + "\x7F"),
         {"beyond 64 bits"}},
        {"a count beyond its bytes", start + ReplayFormat::Block('E', "\x0A\xFF\xFF\x03"), {"the block ends inside"}},
        {"left-over bytes", start + ReplayFormat::Block('Z', std::string("\x09\x00", 2)), {"left over"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = ReplayFormat::Read(c.Bytes, FILE_NAME);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << "the file was taken";
        const std::string& message = std::get<std::string>(read);
        EXPECT_THAT(message, HasSubstr(FILE_NAME));
        // Only parts are matched, so byte positions in the messages may shift when the sample
        // header changes.
        for (const std::string& part : c.Message) EXPECT_THAT(message, HasSubstr(part));
    }
}

}  // namespace
}  // namespace cf
