#include "engine/json/JsonFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace cf {
namespace {

struct Position {
    std::size_t line = 1;
    std::size_t column = 1;
};

// nlohmann reports the 1-based byte of the last character read; lines and columns are what an
// author can find in an editor.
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
// only what follows the position, which we give ourselves.
std::string_view Reason(std::string_view what) {
    auto start = what.find("parse error");
    if (start == std::string_view::npos) return what;
    auto colon = what.find(": ", start);
    return colon == std::string_view::npos ? what : what.substr(colon + 2);
}

}  // namespace

JsonLoadResult JsonFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("{}: can't open: {}", path.string(), std::strerror(errno))};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {std::nullopt, fmt::format("{}: can't read", path.string())};
    return Parse(text, path.string());
}

JsonLoadResult JsonFile::Parse(std::string_view text, std::string_view name) {
    try {
        return {nlohmann::json::parse(text), {}};
    } catch (const nlohmann::json::parse_error& error) {
        auto position = PositionOf(text, error.byte);
        return {std::nullopt, fmt::format("{}:{}:{}: {}", name, position.line, position.column, Reason(error.what()))};
    }
}

std::string JsonFile::Problem(std::string_view name, const nlohmann::json::json_pointer& at, std::string_view problem) {
    if (at.empty()) return Problem(name, problem);
    return fmt::format("{}: {}: {}", name, at.to_string(), problem);
}

std::string JsonFile::Problem(std::string_view name, std::string_view problem) {
    return fmt::format("{}: {}", name, problem);
}

}  // namespace cf
