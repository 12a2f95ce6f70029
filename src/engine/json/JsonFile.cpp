#include "engine/json/JsonFile.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/TextFile.h"

namespace cf {
namespace {

using json = nlohmann::json;

struct Position {
    std::size_t line = 1;
    std::size_t column = 1;
};

// `byte` is 1-based, as nlohmann counts; lines and columns are what an author can find in an
// editor.
Position PositionOf(std::string_view text, std::size_t byte) {
    std::size_t index = std::min(byte > 0 ? byte - 1 : 0, text.size());
    auto before = text.substr(0, index);
    Position position;
    position.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    auto lineStart = before.rfind('\n');
    position.column = 1 + index - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return position;
}

// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." keeps
// only what follows the position, which we give ourselves; other exceptions lose their tag.
std::string_view Reason(std::string_view what) {
    auto start = what.find("parse error");
    if (start == std::string_view::npos) {
        auto tag = what.find("] ");
        return what.starts_with("[json.exception.") && tag != std::string_view::npos ? what.substr(tag + 2) : what;
    }
    auto colon = what.find(": ", start);
    return colon == std::string_view::npos ? what : what.substr(colon + 2);
}

// Nothing authored nests this deep; printing or walking a deeper document could exhaust the stack.
constexpr std::size_t MAX_DEPTH = 256;

// The 1-based byte of the first bracket that opens a level past MAX_DEPTH, or 0.
std::size_t TooDeepAt(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return i + 1;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        }
    }
    return 0;
}

// nlohmann's document builder, with the position of a failure kept instead of thrown away: a
// number out of range ("1e400") fails with an out_of_range exception that carries none.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    explicit DocumentBuilder(json& result) : json_sax_dom_parser(result, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // A bad number is reported once the lexer has read all of it: point at its start.
        FailedAt = error.id == 406 && position >= token.size() ? position - token.size() + 1 : position;
        Why = Reason(error.what());
        return false;
    }

    std::size_t FailedAt = 0;  // 1-based byte
    std::string Why;
};

}  // namespace

JsonLoadResult JsonFile::Load(const std::filesystem::path& path) {
    TextFileRead file = ReadTextFile(path);
    if (!file) return {std::nullopt, fmt::format("{}: {}", path.string(), file.Error)};
    return Parse(*file.Text, path.string());
}

JsonLoadResult JsonFile::Parse(std::string_view text, std::string_view name) {
    const auto failure = [&](std::size_t byte, std::string_view why) {
        const Position position = PositionOf(text, byte);
        return JsonLoadResult{std::nullopt, fmt::format("{}:{}:{}: {}", name, position.line, position.column, why)};
    };
    if (const std::size_t deep = TooDeepAt(text))
        return failure(deep, fmt::format("nested more than {} levels deep", MAX_DEPTH));
    json document;
    DocumentBuilder builder(document);
    if (!json::sax_parse(text, &builder)) return failure(builder.FailedAt, builder.Why);
    return {std::move(document), {}};
}

std::string JsonFile::Problem(std::string_view name, const nlohmann::json::json_pointer& at, std::string_view problem) {
    if (at.empty()) return Problem(name, problem);
    return fmt::format("{}: {}: {}", name, at.to_string(), problem);
}

std::string JsonFile::Problem(std::string_view name, std::string_view problem) {
    return fmt::format("{}: {}", name, problem);
}

}  // namespace cf
