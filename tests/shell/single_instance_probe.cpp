// Test helper: one process of the single-instance rule. `probe KEY` prints "first" and
// waits, printing "activated" for each later start, or, when a live copy holds KEY, asks
// it to come forward and prints "handed-over" (exit 0) or "no-answer" (exit 3).
#include <QCoreApplication>
#include <QTextStream>

#include "shell/single_instance.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    QTextStream out(stdout);
    tervolan::shell::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.TryBecomeFirst()) {
        QObject::connect(&instance, &tervolan::shell::SingleInstance::ActivationRequested,
                         [&out] { out << "activated" << Qt::endl; });
        out << (instance.IsFirst() ? "first" : "first-unreachable") << Qt::endl;
        return app.exec();
    }
    const bool handedOver = instance.ActivatePrevInstance();
    out << (handedOver ? "handed-over" : "no-answer") << Qt::endl;
    return handedOver ? 0 : 3;
}
