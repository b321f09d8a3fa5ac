// One running copy per user and executable. The first start holds a lock file and listens
// on a local socket; a later start asks it over that socket to come to the front and ends.
// A lock or socket left by a crashed copy is taken over; a live copy's never is.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace tervolan::shell {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // `key` names the lock and the socket; KeyFor makes one per user and executable path.
    explicit SingleInstance(QString key, QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString KeyFor(const QString& executablePath);

    // True when no live copy holds the lock: this process is then the first and listens.
    bool TryBecomeFirst();
    bool IsFirst() const { return server_ != nullptr; }

    // Asks the first copy to come to the front; true once it has confirmed within
    // `timeoutMs`. False when no copy answered (the caller then runs in full).
    bool ActivatePrevInstance(int timeoutMs = 2000);

    QString LockPath() const;
    QString ServerName() const { return key_; }

  signals:
    // A later start asked for the main window.
    void ActivationRequested();

  private:
    void OnNewConnection();

    QString key_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace tervolan::shell
