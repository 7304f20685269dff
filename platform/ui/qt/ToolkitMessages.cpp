#include "platform/ui/ProgramStart.h"

#include "platform/process/ExitStatus.h"
#include "platform/text/Printable.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace velmora::ui {

namespace {

const char* programName = "velmora";

void dropUnlessFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg)
        return;
    const QByteArray firstLine = message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
    std::fflush(stdout);
    std::fprintf(stderr, "%s: the window system cannot go on: %s\n", programName,
                 text::printable(firstLine.toStdString()).c_str());
    std::_Exit(process::kExitRefused);
}

void printAll(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

void routeToolkitMessages(const char* program) {
    programName = program;
    qInstallMessageHandler(qEnvironmentVariableIsEmpty("VELMORA_DEBUG") ? dropUnlessFatal : printAll);
}

}  // namespace velmora::ui
