#pragma once

#include <memory>
#include <string>

namespace cf {

// How pressing a notification matters to the desktop: low, normal or critical.
enum class NotificationUrgency { Low = 0, Normal = 1, Critical = 2 };

// The desktop's notification service: shows one notification now.
class IDesktopNotifications {
public:
    virtual ~IDesktopNotifications() = default;

    // Hands the notification to the service. False when there is no service to show it, which
    // is no error: the notification is simply not shown.
    virtual bool Show(const std::string& title, const std::string& message, NotificationUrgency urgency) = 0;
};

// The freedesktop.org notification service on the session's D-Bus (the one GNOME, KDE, XFCE,
// dunst, mako and the rest run). The bus is reached on the first Show(), never before, and at
// most once: when there is no session bus, or no notification service is running on it, that is
// logged once and every Show() does nothing from then on. Nothing is ever started to provide a
// bus or a service. Show() never waits for the service's answer.
//
// Lifetime: owns its private connection to the bus, closed with it. Main thread only.
class FreedesktopNotifications final : public IDesktopNotifications {
public:
    static constexpr const char* SERVICE = "org.freedesktop.Notifications";
    static constexpr const char* APP_NAME = "cellfront";

    // `busAddress`: a D-Bus address ("unix:path=..."); empty: the session's own bus, from
    // DBUS_SESSION_BUS_ADDRESS or else $XDG_RUNTIME_DIR/bus.
    explicit FreedesktopNotifications(std::string busAddress = {});
    FreedesktopNotifications(const FreedesktopNotifications&) = delete;
    FreedesktopNotifications& operator=(const FreedesktopNotifications&) = delete;
    ~FreedesktopNotifications() override;

    bool Show(const std::string& title, const std::string& message, NotificationUrgency urgency) override;

    // The address of the session's bus as this process finds it; empty when it has none.
    static std::string SessionBusAddress();

private:
    struct Connection;

    bool Connect();
    void GiveUp(const std::string& why);

    std::string _busAddress;
    std::unique_ptr<Connection> _connection;
    bool _gaveUp = false;  // no service: logged once, nothing more is tried
};

}  // namespace cf
