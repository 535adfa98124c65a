/*
 * Speaks QMP as lines of JSON over a local socket, blocking on each exchange. Connecting must come
 * first, since it consumes the greeting and negotiates capabilities; after that each command
 * writes one line and reads until its answer arrives. The object walk and the shutdown are built
 * on that same exchange.
 */
#include "tests/e2e/QmpClient.h"

#include "tests/support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace fendrel::testing {
namespace {

constexpr int ReadLimitMs = 120'000;

} // namespace

void QmpClient::Connect(const QString& socketPath, std::chrono::seconds limit)
{
    const bool connected = WaitUntil(
        [&] {
            socket_.connectToServer(socketPath);
            return socket_.waitForConnected(1000);
        },
        limit);
    if (!connected)
        throw QmpError("no QMP socket at " + socketPath.toStdString());
    if (!ReadMessage().contains("QMP"))
        throw QmpError("no QMP greeting");
    // QEMU refuses other commands until this one has been accepted.
    Execute("qmp_capabilities");
}

QJsonValue QmpClient::Execute(const QString& command, const QJsonObject& arguments)
{
    QJsonObject request{{"execute", command}};
    if (!arguments.isEmpty())
        request["arguments"] = arguments;
    socket_.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + "\n");
    if (!socket_.waitForBytesWritten(ReadLimitMs))
        throw QmpError("could not send " + command.toStdString());
    for (;;) {
        const QJsonObject answer = ReadMessage();
        if (answer.contains("return"))
            return answer["return"];
        if (answer.contains("error"))
            throw QmpError(command.toStdString() + ": " + answer["error"]["desc"].toString().toStdString());
        // anything else is an event, which we do not follow
    }
}

QJsonObject QmpClient::ReadMessage()
{
    while (!socket_.canReadLine()) {
        if (socket_.state() != QLocalSocket::ConnectedState || !socket_.waitForReadyRead(ReadLimitMs))
            throw QmpError("the emulator closed or stopped answering");
    }
    // A line that is no JSON object becomes an empty object, which Execute passes over like an
    // event.
    return QJsonDocument::fromJson(socket_.readLine()).object();
}

std::map<QString, QString> QmpClient::ObjectTypes(const QString& root)
{
    std::map<QString, QString> types;
    CollectTypes(root, types);
    return types;
}

void QmpClient::CollectTypes(const QString& path, std::map<QString, QString>& types)
{
    for (const QJsonValue property : Execute("qom-list", {{"path", path}}).toArray()) {
        const QString type = property["type"].toString();
        // Links and plain properties are skipped; following links could lead round in circles.
        if (!type.startsWith("child<"))
            continue;
        const QString child = path + "/" + property["name"].toString();
        // Cuts off "child<" and the closing ">": "child<container>" has 16 characters, so 9 are
        // kept from position 6, "container".
        types[child] = type.mid(6, type.size() - 7);
        CollectTypes(child, types);
    }
}

void QmpClient::Quit()
{
    Execute("quit");
    // Reads and drops late events until the emulator closes its end.
    while (socket_.state() == QLocalSocket::ConnectedState && socket_.waitForReadyRead(ReadLimitMs))
        socket_.readAll();
    socket_.abort();
}

} // namespace fendrel::testing
