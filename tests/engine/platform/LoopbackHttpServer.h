#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace cf::testing {

// A web server of one connection on the loopback address, for requests a test sends: it reads
// the request's head and answers with `response` as it stands, or, made silent, never answers
// and holds the connection until the client gives up. Port 0 picks a free port.
class LoopbackHttpServer {
public:
    enum class Mode { Answer, Silent };

    explicit LoopbackHttpServer(std::string response, Mode mode = Mode::Answer)
        : _response(std::move(response)), _mode(mode) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(_listener, 1);
        socklen_t length = sizeof(address);
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer() {
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    bool WasAsked() const { return _asked; }

    // The address of a port nobody listens on: connecting is refused.
    static std::string RefusingUrl() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

private:
    void Serve() {
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0) return;
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        _asked = true;
        if (_mode == Mode::Answer) {
            ::send(connection, _response.data(), _response.size(), MSG_NOSIGNAL);
        } else {
            // Until the client hangs up.
            while (::recv(connection, buffer, sizeof(buffer), 0) > 0) {
            }
        }
        ::close(connection);
    }

    std::string _response;
    Mode _mode;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _asked{false};
    std::thread _thread;
};

// A response head with `headers` (each line ending in "\r\n").
inline std::string HttpResponse(const std::string& headers) {
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

}  // namespace cf::testing
