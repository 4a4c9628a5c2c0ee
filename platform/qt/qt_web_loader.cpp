#include "platform/qt/qt_web_loader.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <cstdio>
#include <utility>

#include "platform/qt/qt_dialog_host.h"

// Qt's own setter of the drawing context that every later one shares with; Qt Gui exports it
// (it is what the application object calls when told to share contexts from the start).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace qtplatform {

void PrepareWebEngine() {
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool ShareDrawingContexts() {
    if (QOpenGLContext::globalShareContext() != nullptr) return true;
    // Lives to the end of the program, as the engine's windows do.
    auto* context = new QOpenGLContext(qApp);
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    return true;
}

LoadedWebViews::LoadedWebViews(QtDialogHost& dialogs, std::string modulePath)
    : dialogs_(dialogs), modulePath_(std::move(modulePath)) {}

// The module stays loaded to the end: its engine does not come apart cleanly while running.
LoadedWebViews::~LoadedWebViews() = default;

platform::WebViews* LoadedWebViews::Loaded() {
    if (tried_) return loaded_.get();
    tried_ = true;
    // Before the engine is loaded: it looks for the shared context as it starts.
    if (!ShareDrawingContexts())
        std::fprintf(stderr, "marovek: no OpenGL context: web pages drawn without one\n");
    QLibrary module(modulePath_.empty()
                        ? QDir(QCoreApplication::applicationDirPath()).filePath(kWebModuleFile)
                        : QString::fromStdString(modulePath_));
    const auto entry = reinterpret_cast<WebModuleEntry>(module.resolve(kWebModuleEntry));
    if (entry == nullptr) {
        std::fprintf(stderr, "marovek: no web pages: %s\n", qPrintable(module.errorString()));
        return nullptr;
    }
    loaded_.reset(entry(dialogs_));
    return loaded_.get();
}

std::unique_ptr<platform::WebView> LoadedWebViews::CreateFromStatic(
    CDialog& parent, int placeholderId, platform::WebViewClient& client) {
    if (dialogs_.WindowOf(parent) == nullptr) return nullptr;
    platform::WebViews* views = Loaded();
    return views != nullptr ? views->CreateFromStatic(parent, placeholderId, client) : nullptr;
}

}  // namespace qtplatform
