#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A camera node as GStreamer's pipewiresink publishes it: videotestsrc at a fixed format.
struct PipeWireCameraNode {
  QString name;         // node.name, unique in the session
  QString description;  // node.description, the name programs list
  QString media;        // a raw format's GStreamer name (YUY2, NV12), or "jpeg" for MJPEG
  int width = 640;
  int height = 480;
  int fps = 30;
  QString pattern = QStringLiteral("ball");  // videotestsrc's picture
  // More node properties, "key=value" each, e.g. "api.libcamera.location=front".
  QStringList properties;
};

// A PipeWire session of a test's own: a runtime folder, a D-Bus session bus, pipewire and
// wireplumber, with wireplumber's device monitors off so that only published nodes are cameras.
// Whatever it starts ends with it, and with the test process should that die first.
class PipeWireSession {
 public:
  PipeWireSession();
  ~PipeWireSession();
  PipeWireSession(const PipeWireSession&) = delete;
  PipeWireSession& operator=(const PipeWireSession&) = delete;

  // Starts the daemons and waits until wireplumber has joined; false with the reason in `why`.
  bool Start(QString* why);
  // Stops every publisher and daemon, newest first.
  void Stop();
  bool Running() const;

  // What a client needs to reach this session.
  QProcessEnvironment ClientEnvironment() const;
  // Points this process at the session; before its first device monitor starts.
  void EnterSession() const;

  // Publishes a node and waits until PipeWire lists it; false with the reason in `why`.
  bool Publish(const PipeWireCameraNode& node, QString* why);
  // Ends the node's publisher at once, as an unplugged camera goes; PipeWire drops the node soon
  // after. False if there was no such publisher or it did not end.
  bool Unpublish(const QString& name);
  // Whether gst-launch-1.0's own pipewiresrc receives a few buffers of `caps` from the node
  // within 10 s.
  bool Delivers(const QString& name, const QString& caps) const;
  // Whether the node's publisher still runs.
  bool Publishing(const QString& name) const;
  // Whether PipeWire lists a node of that name now.
  bool Lists(const QString& name) const;
  // What gst-launch-1.0 needs to reach the session, with the system's GStreamer plugins.
  QProcessEnvironment GstLaunchEnvironment() const;

  // How long a session or a node may take to appear on a busy machine.
  static constexpr int kWaitMs = 20000;

 private:
  struct Publisher {
    QString name;
    std::unique_ptr<QProcess> process;
  };
  std::unique_ptr<QProcess> Launch(const QString& program, const QStringList& arguments,
                                   const QProcessEnvironment& env);
  static void End(QProcess& process);
  // This process's environment with the session's in place.
  QProcessEnvironment SystemWithSession() const;
  QString Log() const;

  QTemporaryDir runtime_;
  std::unique_ptr<QProcess> bus_;
  std::unique_ptr<QProcess> pipewire_;
  std::unique_ptr<QProcess> wireplumber_;
  std::vector<Publisher> publishers_;
};
