/*
 * Shows a desktop notification by sending one D-Bus Notify call over a private connection that is
 * kept between calls. Show() opens it through Connect() when there is none, escapes both texts,
 * appends the arguments in the order the method's signature demands, then sends and flushes. Every
 * failure on that path ends in GiveUp(), which sets _gaveUp and drops the connection, so later
 * calls return false at their first test.
 */
#include "engine/platform/DesktopNotifications.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <dbus/dbus.h>

#include "engine/core/Log.h"

namespace cf {

namespace {

constexpr const char* OBJECT_PATH = "/org/freedesktop/Notifications";
constexpr std::int32_t DEFAULT_EXPIRY = -1;  // the service's own choice

// The service may read the body as markup; authored texts are shown as written.
std::string EscapeMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the input, so the ampersand of a replacement is not escaped again. The text
    // can outgrow the reserved size: a<b goes from 3 to 6 characters.
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
bool AppendNotifyArguments(DBusMessage* message, const std::string& title, const std::string& body,
                           NotificationUrgency urgency) {
    // libdbus takes the address of each value, and for a string the address of a char pointer, so
    // the arguments need named locals. Appending copies the text into the message.
    const char* appName = FreedesktopNotifications::APP_NAME;
    const char* icon = "";
    const char* summary = title.c_str();
    const char* text = body.c_str();
    // An id of 0 replaces nothing, so each call makes a new notification.
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expiry = DEFAULT_EXPIRY;
    const unsigned char level = static_cast<unsigned char>(urgency);

    DBusMessageIter args;
    dbus_message_iter_init_append(message, &args);
    if (!dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName) ||
        !dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) ||
        !dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) ||
        !dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) ||
        !dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &text))
        return false;

    // No actions are offered, but the empty array must still be appended: arguments are
    // positional, and the hints would otherwise take its place.
    DBusMessageIter actions;
    if (!dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions) ||
        !dbus_message_iter_close_container(&args, &actions))
        return false;

    // Builds a dictionary with one entry, the urgency as a byte inside a variant; Critical goes
    // out as 2. Containers are closed from the inside out, because a parent iterator can't be used
    // while its child is open.
    DBusMessageIter hints, entry, variant;
    const char* urgencyKey = "urgency";
    if (!dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) ||
        !dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) ||
        !dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &urgencyKey) ||
        !dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, DBUS_TYPE_BYTE_AS_STRING, &variant) ||
        !dbus_message_iter_append_basic(&variant, DBUS_TYPE_BYTE, &level) ||
        !dbus_message_iter_close_container(&entry, &variant) || !dbus_message_iter_close_container(&hints, &entry) ||
        !dbus_message_iter_close_container(&args, &hints))
        return false;

    return dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expiry);
}

}  // namespace

struct FreedesktopNotifications::Connection {
    DBusConnection* Bus = nullptr;

    ~Connection() {
        if (!Bus) return;
        // A private connection has to be closed before its last reference is dropped; unref alone
        // doesn't do it.
        dbus_connection_close(Bus);
        dbus_connection_unref(Bus);
    }
};

FreedesktopNotifications::FreedesktopNotifications(std::string busAddress) : _busAddress(std::move(busAddress)) {}

// Defaulted here, where Connection is a complete type, because unique_ptr needs that to delete it.
FreedesktopNotifications::~FreedesktopNotifications() = default;

// A bus address is never invented here: libdbus's own fallback may start a bus daemon, which a
// game has no business doing.
std::string FreedesktopNotifications::SessionBusAddress() {
    // A variable that is set but blank counts as unset, and the search goes on.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code error;
        // The error_code overload returns false instead of throwing, so a missing socket leads to
        // the empty result.
        if (std::filesystem::is_socket(socket, error)) return "unix:path=" + socket.string();
    }
    return {};
}

bool FreedesktopNotifications::Show(const std::string& title, const std::string& message,
                                    NotificationUrgency urgency) {
    if (_gaveUp || (!_connection && !Connect())) return false;

    // SERVICE is passed twice: as the bus name to call and as the interface that holds Notify.
    DBusMessage* call = dbus_message_new_method_call(SERVICE, OBJECT_PATH, SERVICE, "Notify");
    if (!call) {
        GiveUp("out of memory");
        return false;
    }
    bool sent = AppendNotifyArguments(call, EscapeMarkup(title), EscapeMarkup(message), urgency);
    if (sent) {
        dbus_message_set_no_reply(call, TRUE);
        sent = dbus_connection_send(_connection->Bus, call, nullptr);
        // Sending only queues the message; the flush writes it out now instead of leaving it until
        // the connection is next used.
        dbus_connection_flush(_connection->Bus);
    }
    dbus_message_unref(call);
    // A send can succeed and the flush still find the bus gone, so the connection is tested as
    // well. True means handed over, not displayed.
    if (!sent || !dbus_connection_get_is_connected(_connection->Bus)) {
        GiveUp("the session bus went away");
        return false;
    }
    return true;
}

bool FreedesktopNotifications::Connect() {
    const std::string address = _busAddress.empty() ? SessionBusAddress() : _busAddress;
    if (address.empty()) {
        GiveUp("there is no session bus");
        return false;
    }
    DBusError error;
    dbus_error_init(&error);
    // Held locally until the service is found: each failing return closes a half-made connection
    // through the destructor.
    auto connection = std::make_unique<Connection>();
    connection->Bus = dbus_connection_open_private(address.c_str(), &error);
    if (connection->Bus) {
        // With this flag on, libdbus would exit the whole process when the bus disconnects.
        dbus_connection_set_exit_on_disconnect(connection->Bus, FALSE);
        if (dbus_bus_register(connection->Bus, &error)) {
            const bool running = dbus_bus_name_has_owner(connection->Bus, SERVICE, &error);
            if (running) {
                _connection = std::move(connection);
                Log::Info("Desktop notifications: shown by the session's notification service");
                return true;
            }
            // A false answer means either that the name has no owner or that the query failed;
            // only the error tells them apart. A failed query falls through to the message below.
            if (!dbus_error_is_set(&error)) {
                GiveUp("no notification service is running on the session bus");
                return false;
            }
        }
    }
    GiveUp(std::string("the session bus can't be reached (") + (error.message ? error.message : "unknown error") + ")");
    // Freed only after GiveUp(), whose text is built from error.message.
    dbus_error_free(&error);
    return false;
}

void FreedesktopNotifications::GiveUp(const std::string& why) {
    _gaveUp = true;
    _connection.reset();
    Log::Info("Desktop notifications: " + why + "; notifications are not shown");
}

}  // namespace cf
