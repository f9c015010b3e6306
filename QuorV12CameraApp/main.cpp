// The camera program: one copy per user shows the camera window. Arguments:
// VideoPath=<folder> ImagePath=<photo target> windowsTitle=<title>
// language=<code>; without a language it ends with 1 and shows nothing.
#include "camera.h"
#include "cameraarguments.h"

#include "SingleApplication.h"

namespace {

const QString kApplicationKey = QStringLiteral("QurV12CameraApp");
const QString kRaiseMessage = QStringLiteral("raise_window_noop");
constexpr int kRaiseTimeoutMs = 5000;

} // namespace

int main(int argc, char **argv)
{
    SingleApplication app(kApplicationKey, argc, argv);
    if (app.isRunning()) {
        app.sendMessage(kRaiseMessage, kRaiseTimeoutMs);
        return 0;
    }
    const CameraArguments arguments = CameraArguments::read(argc, argv);
    if (arguments.language.isEmpty())
        return 1;
    installCameraTranslators(app, arguments.language);

    Camera window;
    window.videoPath = arguments.videoPath;
    window.imagePath = arguments.imagePath;
    window.setWindowTitle(arguments.title);
    window.showNormal();
    return app.exec();
}
