#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLocalSocket>
#include <QString>

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>

namespace fendrel::testing {

// Talks QMP to a running emulator over its unix socket. Every wait is bounded by a generous limit
// that only ends a hang; a closed or silent connection throws QmpError.
class QmpClient {
public:
    struct QmpError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Waits for the emulator to open the socket, then reads its greeting and enters command mode.
    void Connect(const QString& socketPath, std::chrono::seconds limit = std::chrono::seconds(120));

    // The command's "return" value; an "error" answer throws.
    QJsonValue Execute(const QString& command, const QJsonObject& arguments = {});

    // Every QOM object under the root, by path, with its type name.
    std::map<QString, QString> ObjectTypes(const QString& root = "/machine");

    // Ends the emulator and waits until it has closed the connection.
    void Quit();

private:
    QJsonObject ReadMessage();
    void CollectTypes(const QString& path, std::map<QString, QString>& types);

    QLocalSocket socket_;
};

} // namespace fendrel::testing
