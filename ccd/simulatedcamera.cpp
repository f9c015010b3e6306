/*
 * Loads a shared library at run time, asks its factory function for a UsbBackend and makes that
 * the current backend. Every failing step returns false before UsbBackend::set() is reached, which
 * leaves the backend already in place.
 */
#include "simulatedcamera.h"

#include "ccdlogging.h"
#include "UsbBackend.h"

#include <QCoreApplication>
#include <QLibrary>

bool installSimulatedLineCamera()
{
    const QByteArray parameters = qgetenv("QUORV12_SIMULATED_LINE_CAMERA");
    if (parameters.isEmpty())
        return false;
    // Destroying a QLibrary does not unload its module, so the camera's code stays mapped after
    // this function returns.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/libquorv12_simulated_line_camera.so"));
    using Create = UsbBackend *(*)(const char *);
    const auto create = reinterpret_cast<Create>(module.resolve("createSimulatedLineCamera"));
    if (!create) {
        qCWarning(lcCcdApp) << "QUORV12_SIMULATED_LINE_CAMERA: no simulated camera:" << module.errorString();
        return false;
    }
    UsbBackend *camera = create(parameters.constData());
    if (!camera) {
        qCWarning(lcCcdApp) << "QUORV12_SIMULATED_LINE_CAMERA: not wavelength nm, slit spacing mm, distance cm:"
                            << parameters;
        return false;
    }
    UsbBackend::set(camera);
    qCInfo(lcCcdApp) << "QUORV12_SIMULATED_LINE_CAMERA: the simulated camera stands in for USB";
    return true;
}
