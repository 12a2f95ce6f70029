/*
 * Reads and writes the record of purchases so that a bad file or an interrupted write costs as
 * little as possible. Read tests size, then JSON syntax, then shape, and only a file failing one
 * of these goes to MoveAside. Write builds the whole text in memory, puts it into a temporary file
 * and renames that over the record. Read leaves `problem` untouched when all went well or there is
 * no file, so pass it in empty to tell an empty record from a failed read.
 */
#include "publisher/local/StorePurchasesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace cf {
namespace {

constexpr const char* PURCHASES = "purchases";

// Call it right after the failed call, as any library call in between may change errno.
std::string SystemError() { return std::strerror(errno); }

// One write may take only part of the text, so the loop goes on from where it stopped. An
// interrupted call is tried again; a return of 0 counts as failure, or the loop might never end.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// What is wrong with the record's document; empty when nothing is.
std::string ShapeProblem(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains(PURCHASES)) return "is not an object with \"purchases\"";
    const nlohmann::json& list = document.at(PURCHASES);
    if (!list.is_array()) return "/purchases: must be a list of product ids";
    if (list.size() > StorePurchasesFile::MAX_PURCHASES)
        return fmt::format("/purchases: holds {} ids, more than {}", list.size(), StorePurchasesFile::MAX_PURCHASES);
    // One bad entry condemns the whole record. Duplicate ids pass here and merge in Read's set.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty())
            return fmt::format("/purchases/{}: must be a product id", i);
    return {};
}

}  // namespace

std::set<std::string> StorePurchasesFile::Read(std::string& problem) const {
    std::error_code ec;
    if (!std::filesystem::exists(_path, ec)) {
        if (ec) problem = fmt::format("{}: can't be looked at ({})", _path.string(), ec.message());
        return {};
    }
    if (!std::filesystem::is_regular_file(_path, ec)) {
        problem = fmt::format("{}: is not a file; it is left alone", _path.string());
        return {};
    }
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        problem = fmt::format("{}: can't be read ({}); it is left alone", _path.string(), SystemError());
        return {};
    }
    std::string text;
    // One byte above the limit is enough to recognise a file that is too big without reading the
    // rest: 65536 bytes pass, while a longer file yields 65537 and is refused.
    text.resize(MAX_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than the buffer sets the end and fail bits, which is the usual case here;
    // only the bad bit tells of a real read error.
    if (in.bad()) {
        problem = fmt::format("{}: can't be read; it is left alone", _path.string());
        return {};
    }
    std::string shape;
    nlohmann::json document;
    if (text.size() > MAX_BYTES) {
        shape = fmt::format("is larger than {} bytes", MAX_BYTES);
    } else {
        // With exceptions switched off, a syntax error comes back as a discarded value.
        document = nlohmann::json::parse(text, nullptr, false);
        shape = document.is_discarded() ? "is not JSON" : ShapeProblem(document);
    }
    if (!shape.empty()) {
        problem = fmt::format("{}: {}", _path.string(), shape);
        MoveAside(problem);
        return {};
    }
    std::set<std::string> ids;
    for (const nlohmann::json& id : document.at(PURCHASES)) ids.insert(id.get<std::string>());
    return ids;
}

void StorePurchasesFile::MoveAside(std::string& problem) const {
    // Appending to the name keeps the file in its folder, so the rename stays on one file system.
    // An earlier ".damaged" file is replaced.
    std::filesystem::path aside = _path;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(_path, aside, ec);
    problem += ec ? fmt::format("; it could not be moved aside ({})", ec.message())
                  : fmt::format("; moved aside to {}", aside.string());
}

bool StorePurchasesFile::Write(const std::set<std::string>& ids, std::string& problem) const {
    // The list is made explicitly so that an empty set still writes one; without it the value
    // would be missing and Read would refuse the file.
    nlohmann::json document{{PURCHASES, nlohmann::json::array()}};
    for (const std::string& id : ids) document[PURCHASES].push_back(id);
    const std::string text = document.dump(2) + "\n";
    std::filesystem::path temporary = _path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = fmt::format("{}: can't be written ({})", temporary.string(), SystemError());
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    const std::string writeError = written ? std::string() : SystemError();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        problem = fmt::format("{}: can't be written ({})", temporary.string(), written ? SystemError() : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), _path.c_str()) != 0) {
        problem = fmt::format("{}: can't replace it ({})", _path.string(), SystemError());
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts once the folder is on the disk too.
    const std::filesystem::path folder = _path.has_parent_path() ? _path.parent_path() : std::filesystem::path(".");
    // The new record is already in place, so a folder that can't be opened or flushed doesn't make
    // the write fail. A bare file name has no parent path, hence the ".".
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace cf
