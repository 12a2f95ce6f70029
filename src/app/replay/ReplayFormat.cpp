/*
 * Turns a recording into the bytes of a replay file and back. On the way out a Writer builds each
 * payload, and Block frames it with type, length and checksum. On the way in Read checks a block's
 * frame and checksum first, then hands the payload to a Reader, from which ReadHeader or
 * ReadEvents fills the recording. The bytes carry no field names, so a function that writes and
 * its twin that reads must keep the same fields in the same order. A malformed value becomes a
 * fault kept in the Reader, and Read returns it as a message.
 */
#include "app/replay/ReplayFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace cf::ReplayFormat {
namespace {

constexpr std::string_view SIGNATURE = "CFREPLAY";
constexpr char HEADER_BLOCK = 'H';
constexpr char EVENTS_BLOCK = 'E';
constexpr char END_BLOCK = 'Z';
constexpr std::size_t BLOCK_OVERHEAD = 1 + 4 + 4;  // type, length, checksum

// The limits of what a recording may hold; anything beyond is a damaged or forged file.
constexpr int MAX_SIDE = 16384;                  // pixels of the drawing area
constexpr float MAX_COORDINATE = 1.0e6f;         // pixels, either way
constexpr std::size_t MAX_KEY_NAME = 64;         // bytes of a key's name
constexpr std::size_t MAX_SHORT_TEXT = 4096;     // version, language, channel, address, prefs key, answer
constexpr std::size_t MAX_LONG_TEXT = 4 * 1024 * 1024;  // remote values, purchases, a saved text
constexpr std::uint64_t MAX_PREFS = 100'000;
constexpr int MAX_LEVEL = 1'000'000;
// This limit and the next hold either way from zero: an offset may run from -64800 to 64800
// seconds.
constexpr std::int64_t MAX_OFFSET_SECONDS = 18 * 3600;
constexpr std::int64_t MAX_UTC_MS = 253'402'300'799'000;  // 9999-12-31 23:59:59
constexpr std::uint64_t MAX_STATUS = 999;

// These numbers are written into files, so a value once used must keep its meaning. ReadEvents
// takes every tag up to App (10) as an input event; 11 to 19 are unassigned and refused as
// unknown.
enum class EventTag : std::uint8_t {
    MouseDown = 0, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp, TouchCancel, Key, Quit, Resized, App,
    Clock = 20, TimeAnswer = 21,
};
// The input events' tags are their kinds' numbers; the format pins them.
static_assert(static_cast<int>(InputEvent::Kind::MouseDown) == static_cast<int>(EventTag::MouseDown) &&
              static_cast<int>(InputEvent::Kind::TouchDown) == static_cast<int>(EventTag::TouchDown) &&
              static_cast<int>(InputEvent::Kind::Key) == static_cast<int>(EventTag::Key) &&
              static_cast<int>(InputEvent::Kind::App) == static_cast<int>(EventTag::App));
// Starts at 1, so the 0 that Reader::Byte gives after a fault matches no type.
enum class PrefsTag : std::uint8_t { Int = 1, Float = 2, Text = 3 };

// The common CRC-32, as in zlib, with one table lookup for each byte; over the text 123456789 it
// gives 0xCBF43926. The table is filled once, at the first call.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Works one byte value through the polynomial bit by bit, so that the loop over the
            // data needs a single step for each byte.
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Little-endian fixed widths, LEB128 whole numbers, zig-zag for signed ones.
class Writer {
public:
    void Byte(std::uint8_t value) { _out.push_back(static_cast<char>(value)); }
    // Lowest byte first: Fixed(1, 2) gives 01 00. Bits of `value` above the given width are
    // dropped.
    void Fixed(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 gives AC 02.
    // The loop runs at least once, so 0 still takes its one byte.
    void Whole(std::uint64_t value) {
        do {
            const auto low = static_cast<std::uint8_t>(value & 0x7Fu);
            value >>= 7;
            Byte(value ? low | 0x80u : low);
        } while (value);
    }
    // Keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. The shift by 63 spreads
    // the sign over all bits; written without this step, -1 would take ten bytes.
    void Signed(std::int64_t value) {
        Whole((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    // The float's own bits, so it reads back exactly the same.
    void Real(float value) { Fixed(std::bit_cast<std::uint32_t>(value), 4); }
    void Text(std::string_view text) {
        Whole(text.size());
        _out.append(text);
    }
    // Reader::Flag reads this back as a whole number; below 128 both forms are the same single
    // byte.
    void Flag(bool value) { Byte(value ? 1 : 0); }
    // Open to change, so that Block can append a payload and the finished bytes can be moved out.
    std::string& Bytes() { return _out; }

private:
    std::string _out;
};

// Reads one block's payload; every read checks what is left and every number its range. The
// first fault is kept with its byte; every read after it gives nothing.
class Reader {
public:
    // `base` is the file position of the payload's first byte, so that faults are reported by
    // their place in the file. The bytes are only viewed and must outlive the Reader.
    Reader(std::string_view bytes, std::size_t base) : _bytes(bytes), _base(base) {}

    // Also true after a fault, since Fail jumps to the end; Ok has to be asked first.
    bool AtEnd() const { return _at == _bytes.size(); }
    bool Ok() const { return _fault.empty(); }
    // What is wrong and at which byte of the file; empty while nothing is.
    std::string Fault() const { return _fault.empty() ? std::string() : fmt::format("{} (at byte {})", _fault, _faultAt); }
    // Notes the place before jumping to the end. That place is how far reading had got: for a
    // number out of range, the byte just after it. After the jump further reads find nothing left,
    // and their own faults are dropped.
    void Fail(std::string what) {
        if (!_fault.empty()) return;
        _fault = std::move(what);
        _faultAt = _base + _at;
        _at = _bytes.size();
    }

    std::uint8_t Byte(std::string_view what) {
        if (_at >= _bytes.size()) {
            Fail(fmt::format("the block ends inside {}", what));
            return 0;
        }
        return static_cast<std::uint8_t>(_bytes[_at++]);
    }
    // Where the block ends midway, the missing bytes count as 0; Ok tells, not the value.
    std::uint64_t Fixed(int bytes, std::string_view what) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(Byte(what)) << (8 * i);
        return value;
    }
    std::uint64_t Whole(std::string_view what) {
        std::uint64_t value = 0;
        for (int shift = 0; Ok(); shift += 7) {
            // A missing byte reads as 0, which has no top bit and so ends the loop.
            const std::uint8_t byte = Byte(what);
            // Nine bytes have filled 63 bits, so the tenth may add just one: it must be 0 or 1. A
            // larger byte fails, one with the top bit set included, so the shift never passes 63.
            if (shift == 63 && byte > 1) Fail(fmt::format("{} is beyond 64 bits", what));
            value |= static_cast<std::uint64_t>(byte & 0x7Fu) << shift;
            if (!(byte & 0x80u)) break;
        }
        return Ok() ? value : 0;
    }
    // Gives `low` after a fault, so a caller that casts or adds the result still works with a
    // number in range.
    std::uint64_t Whole(std::string_view what, std::uint64_t low, std::uint64_t high) {
        const std::uint64_t value = Whole(what);
        if (Ok() && (value < low || value > high)) Fail(fmt::format("{} {} is out of range {} to {}", what, value, low, high));
        return Ok() ? value : low;
    }
    // After a fault this gives 0 whatever the range, so a range that leaves 0 out would need its
    // caller to ask Ok.
    std::int64_t Signed(std::string_view what, std::int64_t low, std::int64_t high) {
        const std::uint64_t raw = Whole(what);
        // The lowest bit is the sign: 3 gives 1 ^ -1 = -2, and 4 gives 2.
        const auto value = static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1u);
        if (Ok() && (value < low || value > high)) Fail(fmt::format("{} {} is out of range {} to {}", what, value, low, high));
        return Ok() ? value : 0;
    }
    float Coordinate(std::string_view what) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4, what)));
        // The finite test is needed beside the limit, as NaN compares false with it and would
        // pass.
        if (Ok() && (!std::isfinite(value) || std::fabs(value) > MAX_COORDINATE))
            Fail(fmt::format("{} {} is not a position on a screen", what, value));
        return Ok() ? value : 0.0f;
    }
    float Real(std::string_view what) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4, what)));
        if (Ok() && !std::isfinite(value)) Fail(fmt::format("{} is not a finite number", what));
        return Ok() ? value : 0.0f;
    }
    bool Flag(std::string_view what) { return Whole(what, 0, 1) == 1; }
    std::string Text(std::string_view what, std::size_t limit) {
        const std::uint64_t size = Whole(what);
        // The length is held against the limit and against what is left before the copy, so a
        // false one neither reserves memory nor reads past the block.
        if (Ok() && size > limit) Fail(fmt::format("{} of {} bytes is longer than {}", what, size, limit));
        if (Ok() && size > _bytes.size() - _at) Fail(fmt::format("the block ends inside {}", what));
        if (!Ok()) return {};
        std::string text(_bytes.substr(_at, size));
        _at += size;
        return text;
    }

private:
    std::string_view _bytes;
    std::size_t _base;
    std::size_t _at = 0;
    std::string _fault;
    std::size_t _faultAt = 0;
};

void WriteClock(Writer& out, const WallClockSample& clock) {
    out.Signed(clock.UtcMilliseconds);
    out.Signed(clock.OffsetSeconds);
}

WallClockSample ReadClock(Reader& in) {
    WallClockSample clock;
    clock.UtcMilliseconds = in.Signed("the clock's time", -MAX_UTC_MS, MAX_UTC_MS);
    clock.OffsetSeconds = static_cast<std::int32_t>(in.Signed("the time zone's offset", -MAX_OFFSET_SECONDS, MAX_OFFSET_SECONDS));
    return clock;
}

// The flag keeps no text and an empty text apart: 00 against 01 00. ReadHeader and ReadAnswer take
// the flag and then the text themselves.
template <class T>
void WriteOptionalText(Writer& out, const std::optional<T>& text) {
    out.Flag(text.has_value());
    if (text) out.Text(*text);
}

// The kind's number goes out as the event's tag, which ReadEvents takes in before it calls
// ReadInput for the rest.
void WriteInput(Writer& out, const InputEvent& event) {
    using Kind = InputEvent::Kind;
    out.Byte(static_cast<std::uint8_t>(event.Type));
    switch (event.Type) {
    case Kind::MouseDown:
    case Kind::MouseMove:
    case Kind::MouseUp:
        out.Real(event.Position.x);
        out.Real(event.Position.y);
        break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        out.Signed(event.FingerId);
        out.Real(event.Position.x);
        out.Real(event.Position.y);
        break;
    // Cut to the length ReadInput accepts, because a single longer name would make Read refuse the
    // whole file.
    case Kind::Key: out.Text(event.KeyName.substr(0, MAX_KEY_NAME)); break;
    case Kind::Quit: break;
    case Kind::Resized:
        // A negative size would become a huge number in the cast. Clamped, -1 is written as 0 and
        // 20000 as 16384, both within ReadInput's range.
        out.Whole(static_cast<std::uint64_t>(std::clamp(event.Size.x, 0, MAX_SIDE)));
        out.Whole(static_cast<std::uint64_t>(std::clamp(event.Size.y, 0, MAX_SIDE)));
        break;
    case Kind::App: out.Byte(static_cast<std::uint8_t>(event.App)); break;
    }
}

// `tag` must be at most App, as ReadEvents makes sure, so that the cast gives a kind the switch
// knows.
InputEvent ReadInput(Reader& in, EventTag tag) {
    using Kind = InputEvent::Kind;
    InputEvent event;
    event.Type = static_cast<Kind>(tag);
    switch (event.Type) {
    case Kind::MouseDown:
    case Kind::MouseMove:
    case Kind::MouseUp:
        event.Position.x = in.Coordinate("the pointer's x");
        event.Position.y = in.Coordinate("the pointer's y");
        break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        event.FingerId = in.Signed("the finger", std::numeric_limits<std::int64_t>::min() / 2,
                                   std::numeric_limits<std::int64_t>::max() / 2);
        event.Position.x = in.Coordinate("the finger's x");
        event.Position.y = in.Coordinate("the finger's y");
        break;
    case Kind::Key:
        event.KeyName = in.Text("the key's name", MAX_KEY_NAME);
        if (in.Ok() && event.KeyName.empty()) in.Fail("a key without a name");
        break;
    case Kind::Quit: break;
    case Kind::Resized:
        event.Size.x = static_cast<int>(in.Whole("the window's width", 0, MAX_SIDE));
        event.Size.y = static_cast<int>(in.Whole("the window's height", 0, MAX_SIDE));
        break;
    case Kind::App:
        // A value above Terminating is refused, so an app event added after it needs this bound
        // raised.
        event.App = static_cast<AppEvent>(in.Whole("the app event", 0, static_cast<std::uint64_t>(AppEvent::Terminating)));
        break;
    }
    return event;
}

void WriteAnswer(Writer& out, const HttpHeadResult& answer) {
    out.Flag(answer.Ok);
    // ReadAnswer refuses a status outside 0 to 999, so it is clamped: -1 goes out as 0. The error
    // text is cut below for the same reason.
    out.Whole(static_cast<std::uint64_t>(std::clamp<long>(answer.Status, 0, MAX_STATUS)));
    WriteOptionalText(out, answer.DateHeader);
    out.Text(std::string_view(answer.Error).substr(0, MAX_SHORT_TEXT));
}

HttpHeadResult ReadAnswer(Reader& in) {
    HttpHeadResult answer;
    answer.Ok = in.Flag("the answer's outcome");
    answer.Status = static_cast<long>(in.Whole("the answer's status", 0, MAX_STATUS));
    if (in.Flag("the answer's date flag")) answer.DateHeader = in.Text("the answer's date", MAX_SHORT_TEXT);
    answer.Error = in.Text("the answer's error", MAX_SHORT_TEXT);
    return answer;
}

// Entries that hold no value (monostate) are left out of both the count and the list: three
// entries, one of them without a value, give a count of 2. The two must agree, as ReadPrefs reads
// exactly that many.
void WritePrefs(Writer& out, const std::vector<std::pair<std::string, PrefsValue>>& prefs) {
    std::size_t count = 0;
    for (const auto& entry : prefs) count += std::holds_alternative<std::monostate>(entry.second) ? 0 : 1;
    out.Whole(count);
    for (const auto& [key, value] : prefs) {
        if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            out.Text(key);
            out.Byte(static_cast<std::uint8_t>(PrefsTag::Int));
            out.Signed(*integer);
        } else if (const auto* real = std::get_if<float>(&value)) {
            out.Text(key);
            out.Byte(static_cast<std::uint8_t>(PrefsTag::Float));
            out.Real(*real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            out.Text(key);
            out.Byte(static_cast<std::uint8_t>(PrefsTag::Text));
            out.Text(*text);
        }
    }
}

std::vector<std::pair<std::string, PrefsValue>> ReadPrefs(Reader& in) {
    const std::uint64_t count = in.Whole("the number of saved values", 0, MAX_PREFS);
    std::vector<std::pair<std::string, PrefsValue>> prefs;
    // Stops at the first fault, so a count larger than the block's contents ends with the block.
    // No space is reserved from the count.
    for (std::uint64_t i = 0; i < count && in.Ok(); ++i) {
        std::string key = in.Text("a saved value's key", MAX_SHORT_TEXT);
        switch (static_cast<PrefsTag>(in.Byte("a saved value's type"))) {
        case PrefsTag::Int:
            // The bounds make the cast to 32 bits exact.
            prefs.emplace_back(std::move(key), static_cast<std::int32_t>(in.Signed("a saved whole number",
                                                                                  std::numeric_limits<std::int32_t>::min(),
                                                                                  std::numeric_limits<std::int32_t>::max())));
            break;
        case PrefsTag::Float: prefs.emplace_back(std::move(key), in.Real("a saved number")); break;
        case PrefsTag::Text: prefs.emplace_back(std::move(key), in.Text("a saved text", MAX_LONG_TEXT)); break;
        default: in.Fail(fmt::format("the saved value '{}' has a type the game does not know", key)); break;
        }
    }
    return prefs;
}

// Mirrors HeaderBlock field for field. A field added, dropped or moved in only one of them shifts
// all that follow it; changed in both, it makes a different format, which FORMAT_VERSION has to
// tell.
ReplayHeader ReadHeader(Reader& in) {
    ReplayHeader h;
    h.Version = in.Text("the version", MAX_SHORT_TEXT);
    h.ContentHash = in.Fixed(8, "the content's hash");
    h.Seed = in.Whole("the seed");
    h.Width = static_cast<int>(in.Whole("the width", 1, MAX_SIDE));
    h.Height = static_cast<int>(in.Whole("the height", 1, MAX_SIDE));
    h.TouchScreen = in.Flag("the touch screen flag");
    if (in.Flag("the level flag")) h.LevelIndex = static_cast<int>(in.Whole("the level", 0, MAX_LEVEL));
    h.Language = in.Text("the language", MAX_SHORT_TEXT);
    h.Debug = in.Flag("the debug flag");
    h.Offline = in.Flag("the offline flag");
    h.AdsSimulated = in.Flag("the adverts' mode");
    h.StoreSimulated = in.Flag("the store's mode");
    h.Channel = in.Text("the channel", MAX_SHORT_TEXT);
    h.TimeServerUrl = in.Text("the time server", MAX_SHORT_TEXT);
    if (in.Flag("the remote values' flag")) h.RemoteConfig = in.Text("the remote values", MAX_LONG_TEXT);
    if (in.Flag("the purchases' flag")) h.Purchases = in.Text("the purchases", MAX_LONG_TEXT);
    h.Prefs = ReadPrefs(in);
    h.StartClock = ReadClock(in);
    return h;
}

// Reads an events block into `recording`; the events' frames must not go back, from one block
// to the next too, nor pass the frames the block covers.
void ReadEvents(Reader& in, ReplayRecording& recording) {
    // A block may stop at the same frame as the one before it, but not earlier.
    const std::uint64_t covered = in.Whole("the frames covered", 0, MAX_FRAME);
    if (in.Ok() && covered < recording.LastFrame)
        in.Fail(fmt::format("the block covers frames up to {}, before the {} already covered (blocks out of frame order)",
                            covered, recording.LastFrame));
    // Has no limit of its own: each event takes some bytes, so a false count runs into the block's
    // end, and the fault stops the loop.
    const std::uint64_t count = in.Whole("the number of events");
    // Carried over from the block before, so that the order check holds across blocks: after an
    // event at frame 120, a block that begins with 118 is refused.
    std::uint64_t frame = recording.Events.empty() ? 0 : recording.Events.back().Frame;
    for (std::uint64_t i = 0; i < count && in.Ok(); ++i) {
        const std::uint64_t previous = frame;
        // The block's first event gives its frame, each later one the frames since the one before.
        frame = i == 0 ? in.Whole("an event's frame", 0, MAX_FRAME)
                       : previous + in.Whole("an event's frame step", 0, MAX_FRAME - previous);
        if (in.Ok() && frame < previous)
            in.Fail(fmt::format("event {} of the block is at frame {}, before frame {} (events out of frame order)", i,
                                frame, previous));
        if (in.Ok() && frame > covered)
            in.Fail(fmt::format("event {} of the block is at frame {}, past the {} the block covers", i, frame, covered));
        const auto tag = static_cast<EventTag>(in.Byte("an event's kind"));
        ReplayEvent event{.Frame = frame};
        // After a fault the tag is 0 and passes for MouseDown; ReadInput then reads nothing, and
        // the event is not kept because Ok is false.
        if (tag <= EventTag::App)
            event.What = ReadInput(in, tag);
        else if (tag == EventTag::Clock)
            event.What = ReadClock(in);
        else if (tag == EventTag::TimeAnswer)
            event.What = ReadAnswer(in);
        else
            in.Fail(fmt::format("event {} of the block has the unknown kind {}", i, static_cast<int>(tag)));
        if (in.Ok()) recording.Events.push_back(std::move(event));
    }
    // The next block is checked against this. Without an end block it also stays as the
    // recording's last frame, and a block with no events moves it on too.
    recording.LastFrame = covered;
}

}  // namespace

// `payload` must be no longer than MAX_BLOCK_BYTES, or Read refuses the block.
std::string Block(char type, std::string_view payload) {
    Writer block;
    block.Byte(static_cast<std::uint8_t>(type));
    block.Fixed(payload.size(), 4);
    block.Bytes() += payload;
    // Comes last, as the checksum covers type, length and payload but not itself.
    block.Fixed(Crc32(block.Bytes()), 4);
    // Bytes gives a reference, so without the move the whole block would be copied.
    return std::move(block.Bytes());
}

// Ten bytes: eight of the signature, then the version as 01 00. Read relies on this layout where
// it takes the version from bytes 8 and 9.
std::string FileStart() {
    Writer out;
    out.Bytes() = SIGNATURE;
    out.Fixed(FORMAT_VERSION, 2);
    return std::move(out.Bytes());
}

std::string HeaderBlock(const ReplayHeader& h) {
    Writer out;
    out.Text(h.Version);
    // A hash tends to use all 64 bits, for which LEB128 would mostly take nine or ten bytes
    // against these eight.
    out.Fixed(h.ContentHash, 8);
    out.Whole(h.Seed);
    // At least 1, the least ReadHeader accepts: a width of 0 is written as 1.
    out.Whole(static_cast<std::uint64_t>(std::clamp(h.Width, 1, MAX_SIDE)));
    out.Whole(static_cast<std::uint64_t>(std::clamp(h.Height, 1, MAX_SIDE)));
    out.Flag(h.TouchScreen);
    out.Flag(h.LevelIndex.has_value());
    if (h.LevelIndex) out.Whole(static_cast<std::uint64_t>(std::clamp(*h.LevelIndex, 0, MAX_LEVEL)));
    out.Text(h.Language);
    out.Flag(h.Debug);
    out.Flag(h.Offline);
    out.Flag(h.AdsSimulated);
    out.Flag(h.StoreSimulated);
    out.Text(h.Channel);
    out.Text(h.TimeServerUrl);
    WriteOptionalText(out, h.RemoteConfig);
    WriteOptionalText(out, h.Purchases);
    WritePrefs(out, h.Prefs);
    WriteClock(out, h.StartClock);
    return Block(HEADER_BLOCK, std::move(out.Bytes()));
}

std::string EventsBlock(std::uint64_t coveredFrame, std::span<const ReplayEvent> events) {
    Writer out;
    out.Whole(coveredFrame);
    out.Whole(events.size());
    std::uint64_t previous = 0;
    for (const ReplayEvent& event : events) {
        // Frames only go forward: a step is a byte where a whole frame count would take three.
        out.Whole(&event == events.data() ? event.Frame : event.Frame - std::min(previous, event.Frame));
        previous = event.Frame;
        if (const auto* input = std::get_if<InputEvent>(&event.What)) {
            WriteInput(out, *input);
        } else if (const auto* clock = std::get_if<WallClockSample>(&event.What)) {
            out.Byte(static_cast<std::uint8_t>(EventTag::Clock));
            WriteClock(out, *clock);
        } else if (const auto* answer = std::get_if<HttpHeadResult>(&event.What)) {
            out.Byte(static_cast<std::uint8_t>(EventTag::TimeAnswer));
            WriteAnswer(out, *answer);
        }
    }
    return Block(EVENTS_BLOCK, std::move(out.Bytes()));
}

// `lastFrame` must not lie before the frame the last events block covers, or Read refuses the
// file.
std::string EndBlock(std::uint64_t lastFrame) {
    Writer out;
    out.Whole(lastFrame);
    return Block(END_BLOCK, std::move(out.Bytes()));
}

// Walks the blocks in order and refuses the file at the first fault rather than give back a part.
// A file that ends between two blocks, without the end block, is accepted with Finished false; one
// cut inside a block is not.
std::variant<ReplayRecording, std::string> Read(std::string_view bytes, std::string_view fileName) {
    const std::string start = FileStart();
    if (bytes.empty()) return fmt::format("{}: the file is empty", fileName);
    // Tells a start cut short, such as CFRE, from a file of another kind, such as ABC, which falls
    // to the next check.
    if (bytes.size() < start.size() && start.starts_with(bytes))
        return fmt::format("{}: truncated: the file ends inside its signature", fileName);
    if (!bytes.starts_with(SIGNATURE))
        return fmt::format("{}: not a cellfront replay (its first bytes are not the replay signature)", fileName);
    if (bytes.size() < start.size()) return fmt::format("{}: truncated: the file ends inside its format version", fileName);
    // Low byte first, as Fixed writes it. The inner casts keep bytes above 127 from turning
    // negative.
    const auto version = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[8]) |
                                                    static_cast<std::uint8_t>(bytes[9]) << 8);
    if (version != FORMAT_VERSION)
        return fmt::format("{}: replay format {} is not the format {} this build reads", fileName, version, FORMAT_VERSION);

    ReplayRecording recording;
    std::size_t at = start.size();
    bool header = false;
    for (int block = 1; at < bytes.size(); ++block) {
        const std::string where = fmt::format("{}: block {} at byte {}", fileName, block, at);
        // Asked before the block's frame is looked at, so that even a single byte after the end
        // block is reported as such.
        if (recording.Finished) return fmt::format("{}: bytes follow the end block", where);
        if (bytes.size() - at < BLOCK_OVERHEAD) return fmt::format("{}: truncated inside the block's frame", where);
        const char type = bytes[at];
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i) length |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1 + i])) << (8 * i);
        // The checksum can't be found without the length, so the length has to be bounded before
        // anything has confirmed it.
        if (length > MAX_BLOCK_BYTES) return fmt::format("{}: a length of {} bytes is beyond the {} a block may have", where, length, MAX_BLOCK_BYTES);
        // At least nine bytes are left after the check above, so the subtraction can't wrap below
        // zero.
        if (bytes.size() - at - BLOCK_OVERHEAD < length)
            return fmt::format("{}: truncated: the block needs {} bytes, {} are left", where, length + BLOCK_OVERHEAD,
                               bytes.size() - at);
        // The five bytes of type and length are part of the sum, so a change to them shows too.
        // With a payload of 10 bytes, the checksum lies at bytes 15 to 18 of the block.
        const std::string_view framed = bytes.substr(at, 5 + length);
        std::uint32_t stored = 0;
        for (int i = 0; i < 4; ++i)
            stored |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 5 + length + i])) << (8 * i);
        if (Crc32(framed) != stored) return fmt::format("{}: the checksum does not match (the file was changed or damaged)", where);
        Reader in(framed.substr(5), at + 5);
        if (!header && type != HEADER_BLOCK) return fmt::format("{}: the header block must come first", where);
        if (type == HEADER_BLOCK) {
            if (header) return fmt::format("{}: a second header block", where);
            recording.Header = ReadHeader(in);
            header = true;
        } else if (type == EVENTS_BLOCK) {
            ReadEvents(in, recording);
        } else if (type == END_BLOCK) {
            // Frames may have passed since the last events block, so the end may lie beyond what
            // that covers, but not before it.
            const std::uint64_t last = in.Whole("the last frame", 0, MAX_FRAME);
            if (in.Ok() && last < recording.LastFrame)
                in.Fail(fmt::format("the run ends at frame {}, before the {} its events cover", last, recording.LastFrame));
            recording.LastFrame = std::max(last, recording.LastFrame);
            recording.Finished = true;
        } else {
            return fmt::format("{}: unknown block type {}", where, static_cast<int>(static_cast<std::uint8_t>(type)));
        }
        // Refuses a payload longer than its fields, so a field known only to the writing side
        // can't be skipped in silence.
        if (in.Ok() && !in.AtEnd()) in.Fail("bytes are left over after the block's contents");
        if (!in.Ok()) return fmt::format("{}: {}", where, in.Fault());
        at += BLOCK_OVERHEAD + length;
    }
    // Reached when the file ends right after its ten starting bytes, as any other first block is
    // refused above.
    if (!header) return fmt::format("{}: truncated: there is no header block", fileName);
    return recording;
}

}  // namespace cf::ReplayFormat
