#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QStackedLayout;

namespace tessary::mobile {

// What the platform says about camera access. Desktops without a camera report Unavailable; the scanner
// then reads codes from a chosen picture.
enum class CameraPermission { Granted, Denied, PermanentlyDenied, Unavailable };

class CameraPermissions {
public:
    virtual ~CameraPermissions() = default;
    virtual CameraPermission status() = 0;
    // Asks the user; the answer becomes the status.
    virtual CameraPermission request() = 0;
    virtual void openSettings() = 0;
};

// The phone code scanner: checks the camera permission when it starts (asking when it is neither granted
// nor permanently denied) and shows either the scanning area or an explanation with a button to the
// settings. Scanning reads QR codes from a picture supplied by the image source.
class MobileScanner : public QWidget {
    Q_OBJECT
public:
    using ImageSource = std::function<QImage()>;

    MobileScanner(CameraPermissions* permissions, ImageSource imageSource, QWidget* parent = nullptr);

    bool granted() const { return granted_; }
    // Runs the permission check again (after the user came back from the settings).
    void checkPermission();
    // Reads the codes of the next picture and reports them.
    void scan();

Q_SIGNALS:
    void detected(const QStringList& codes);

private:
    CameraPermissions* permissions_;
    ImageSource imageSource_;
    QStackedLayout* stack_;
    bool granted_ = false;
};

}  // namespace tessary::mobile
