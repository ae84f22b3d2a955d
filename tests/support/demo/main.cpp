// tessary-demo-server: sample identity, Kestrin Business and Draevo servers on 127.0.0.1 with generated data,
// for trying the app by hand (scripts/demo.sh starts it). Runs until it is stopped.
#include "support/demo/DemoOptions.h"
#include "support/demo/DemoWorld.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-demo-server"));
    QString error;
    const auto options = tessary::demo::DemoOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    tessary::demo::DemoWorld world(*options);
    if (!world.writeFiles(&error)) {
        std::fprintf(stderr, "tessary-demo-server: %s\n", qPrintable(error));
        return 1;
    }
    std::fputs(qPrintable(world.summary()), stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}
