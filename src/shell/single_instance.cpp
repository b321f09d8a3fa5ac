/*
 * Keeps one copy of the program per user and executable: TryBecomeFirst takes a lock file and then
 * listens on a local server of the same key, while a later copy's ActivatePrevInstance connects,
 * sends a request line and waits for the reply line. The server answers each matching request by
 * emitting ActivationRequested. The lock lasts for the object's life; the destructor closes the
 * server and releases it.
 */
#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace tervolan::shell {
namespace {

// Both messages end in a newline because each side reads whole lines; any other line gets no reply
// and the connection is dropped.
constexpr char kRequest[] = "activate\n";
constexpr char kReply[] = "ok\n";

QString UserName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
    // Joining the login name with the home directory keeps users apart even when neither variable
    // is set.
    return user + '|' + QDir::homePath();
}

}  // namespace

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent), key_(std::move(key)) {}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
    if (lock_) lock_->unlock();
}

QString SingleInstance::KeyFor(const QString& executablePath) {
    QString path = QFileInfo(executablePath).canonicalFilePath();
    if (path.isEmpty()) path = QFileInfo(executablePath).absoluteFilePath();
#ifdef Q_OS_WIN
    // Lowering the path gives one key however its case was typed.
    path = path.toLower();
#endif
    const QByteArray hash =
        QCryptographicHash::hash((UserName() + '|' + path).toUtf8(), QCryptographicHash::Sha256);
    // Keeps the first 24 hex digits, 96 bits of the SHA-256, so the socket and lock names stay
    // short.
    return QStringLiteral("tervolan-") + QString::fromLatin1(hash.toHex().left(24));
}

QString SingleInstance::LockPath() const {
    return QDir::temp().filePath(key_ + ".lock");
}

bool SingleInstance::TryBecomeFirst() {
    if (server_) return true;
    lock_ = std::make_unique<QLockFile>(LockPath());
    // Held for the whole run: only a dead holder's lock counts as stale, never an old one.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    // Holding the lock, any socket of this name is a crashed copy's leftover.
    QLocalServer::removeServer(key_);
    auto* server = new QLocalServer(this);
    // Only the same user may connect to the socket.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(key_)) {
        delete server;
        return true;  // first, but unreachable for later starts; it still runs in full
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return true;
}

void SingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Each socket deletes itself once disconnected, so accepted sockets do not pile up.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A partial line waits; readyRead fires again when more data arrives.
            if (!socket->canReadLine()) return;
            const QByteArray line = socket->readLine();
            if (line == kRequest) {
                emit ActivationRequested();
                socket->write(kReply);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::ActivatePrevInstance(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // The first copy may hold the lock a moment before it listens: try again until then.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(key_);
        if (!socket.waitForConnected(
                static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
            QThread::msleep(50);
            continue;
        }
        socket.write(kRequest);
        if (!socket.waitForBytesWritten(
                static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
        while (!socket.canReadLine()) {
            if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(
                                             std::max<qint64>(1, deadline.remainingTime()))))
                return false;
        }
        return socket.readLine() == kReply;
    }
    return false;
}

}  // namespace tervolan::shell
