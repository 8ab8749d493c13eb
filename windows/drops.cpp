// SPDX-License-Identifier: MIT
#include "drops.h"

#include "failure.h"
#include "report.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace drops {

namespace {

// Whether a file: URL's host is this computer.
bool isThisComputer(const QString &host)
{
    return host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0
            || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// The file a URL of this computer names, as the bytes of its path.
QByteArray pathOf(const QUrl &url)
{
    // Fully encoded, the path is plain ASCII and loses nothing in toLatin1(). Decoding it to bytes
    // and not to a QString keeps a "%FF" as the byte FF, which text could not hold.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

} // namespace

bool bringsFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // The test for an empty list is needed, as all_of() is true of one. A single URL of another
    // scheme refuses the whole drag.
    return !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl &url) {
        return url.scheme() == u"file";
    });
}

void takeDrop(QDropEvent *event, QObject *context, std::function<void(const QByteArray &path)> open)
{
    if (!bringsFiles(event->mimeData()))
        return;
    event->acceptProposedAction();
    // The URLs are copied now, as the event and its data do not outlast the drop. If `context` is
    // deleted before the timer fires, nothing is opened. guarded() turns the failures thrown here,
    // and those of `open`, into messages before they reach Qt's event loop.
    QTimer::singleShot(
            0, context, guarded([urls = event->mimeData()->urls(), open = std::move(open)] {
                if (urls.size() > 1)
                    throw Failure(QCoreApplication::translate("TDraw2D",
                                                              "The pictures could not be opened."),
                                  QCoreApplication::translate(
                                          "TDraw2D",
                                          "Only one picture can be opened at a time, and "
                                          "%n files were dropped. Drop one of them.",
                                          nullptr, int(urls.size())));
                // There is a first URL: bringsFiles() has refused an empty list.
                const QUrl &url = urls.front();
                if (!isThisComputer(url.host()))
                    throw Failure(
                            QCoreApplication::translate("Document", "%1 could not be opened.")
                                    .arg(url.toDisplayString()),
                            QCoreApplication::translate("TDraw2D",
                                                        "It is a file of another computer, %1, and "
                                                        "vellumor opens the pictures of this one.")
                                    .arg(url.host()));
                open(pathOf(url));
            }));
}

} // namespace drops
