/*
 * Tests desktop notifications over D-Bus in three situations: no bus, a bus without a notification
 * service, and a bus with one that reads its messages. PrivateBus starts a daemon and gives out
 * its address; ListeningService claims the notification name there and extracts the texts of a
 * Notify call. The bus is declared first in a test so that it is destroyed last, after its
 * clients. Tests that need the daemon are skipped when it did not start.
 */
#include <gtest/gtest.h>

#include <dbus/dbus.h>
#include <signal.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DesktopNotifications.h"

namespace cf {
namespace {

// A message bus of the test's own, the way a desktop session runs one; gone with the test.
class PrivateBus {
public:
    PrivateBus() {
        // With --fork the daemon detaches and the started process exits, so pclose() does not wait
        // for the daemon's whole life. Both values are printed to descriptor 1, the pipe read
        // here.
        FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!out) return;
        char line[512];
        // The address comes on the first line and the process id on the second. A missing line
        // leaves its default, and Running() is then false.
        if (std::fgets(line, sizeof line, out)) _address = Trimmed(line);
        if (std::fgets(line, sizeof line, out)) _pid = std::stoi(line);
        ::pclose(out);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus() {
        // The daemon has detached, so it has to be ended by its id. The check matters: kill() with
        // 0 would signal the test's own process group.
        if (_pid > 0) ::kill(_pid, SIGTERM);
    }

    bool Running() const { return !_address.empty() && _pid > 0; }
    const std::string& Address() const { return _address; }

private:
    static std::string Trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }

    std::string _address;
    int _pid = 0;
};

// A notification service on that bus that reads what it is sent.
class ListeningService {
public:
    explicit ListeningService(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection is not shared with other users in this process, so the destructor
        // may close it; libdbus forbids closing a shared one.
        _bus = dbus_connection_open_private(address.c_str(), &error);
        // Opening by address does not introduce the client to the bus, and a name can be requested
        // only after registering. DO_NOT_QUEUE makes the request fail at once if the name is
        // taken.
        if (_bus && dbus_bus_register(_bus, &error))
            _owned = dbus_bus_request_name(_bus, FreedesktopNotifications::SERVICE, DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                           &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
    }
    ListeningService(const ListeningService&) = delete;
    ListeningService& operator=(const ListeningService&) = delete;
    ~ListeningService() {
        if (!_bus) return;
        // A private connection must be closed before its last reference is dropped.
        dbus_connection_close(_bus);
        dbus_connection_unref(_bus);
    }

    bool Owned() const { return _owned; }

    // The summary and body of the next Notify call, waiting for it up to two seconds.
    std::pair<std::string, std::string> NextNotify() {
        for (int turn = 0; turn < 20; ++turn) {
            // Waits at most 100 ms for traffic, which over 20 turns makes the two seconds. Other
            // messages, such as the bus's own signals, are popped and dropped below.
            dbus_connection_read_write(_bus, 100);
            while (DBusMessage* message = dbus_connection_pop_message(_bus)) {
                std::pair<std::string, std::string> texts;
                const bool notify = dbus_message_is_method_call(message, FreedesktopNotifications::SERVICE, "Notify");
                // The texts are copied out before the unref, because libdbus's string pointers
                // belong to the message.
                if (notify) texts = Texts(message);
                dbus_message_unref(message);
                if (notify) return texts;
            }
        }
        return {};
    }

private:
    static std::pair<std::string, std::string> Texts(DBusMessage* message) {
        DBusMessageIter args;
        std::pair<std::string, std::string> texts;
        if (!dbus_message_iter_init(message, &args)) return texts;
        for (int index = 0; index <= 4; ++index) {
            // Notify's arguments begin with application name, replaced id and icon; summary and
            // body are the fourth and fifth.
            if (index == 3 || index == 4) {
                const char* text = nullptr;
                dbus_message_iter_get_basic(&args, &text);
                (index == 3 ? texts.first : texts.second) = text ? text : "";
            }
            if (!dbus_message_iter_next(&args)) break;
        }
        return texts;
    }

    DBusConnection* _bus = nullptr;
    bool _owned = false;
};

TEST(FreedesktopNotifications, WithoutABusNothingIsShownAndThatIsLoggedOnce) {
    LogCapture log;
    FreedesktopNotifications desktop("unix:path=/nonexistent/cellfront-test-bus");
    EXPECT_FALSE(desktop.Show("title", "message", NotificationUrgency::Normal));
    EXPECT_FALSE(desktop.Show("title", "message", NotificationUrgency::Normal));
    int said = 0;
    for (const std::string& line : log.Lines()) said += line.find("notifications are not shown") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST(FreedesktopNotifications, ABusWithoutANotificationServiceShowsNothingAndSaysSoOnce) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    LogCapture log;
    FreedesktopNotifications desktop(bus.Address());
    EXPECT_FALSE(desktop.Show("title", "message", NotificationUrgency::Normal));
    EXPECT_FALSE(desktop.Show("title", "message", NotificationUrgency::Normal));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("no notification service is running"), std::string::npos) << log.Lines()[0];
}

TEST(FreedesktopNotifications, TheRunningServiceGetsTheTextsAsWritten) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    ListeningService service(bus.Address());
    ASSERT_TRUE(service.Owned());
    FreedesktopNotifications desktop(bus.Address());
    // Returns before the service has read anything, since both run on this thread; the message
    // waits until NextNotify() fetches it.
    EXPECT_TRUE(desktop.Show("细胞前线", "Coins <&> troops", NotificationUrgency::Normal));
    const auto [summary, body] = service.NextNotify();
    EXPECT_EQ(summary, "细胞前线");
    // The body may carry markup, so its special characters arrive as entities, and the ampersands
    // of those entities are not escaped again.
    EXPECT_EQ(body, "Coins &lt;&amp;&gt; troops");
}

}  // namespace
}  // namespace cf
