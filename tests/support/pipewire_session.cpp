/*
 * Runs a private PipeWire session out of one temporary runtime folder and publishes test cameras
 * into it. Start brings up the bus, then pipewire, then wireplumber, polling for each before going
 * on, and Stop takes them down in reverse after the publishers. Three variables name the session,
 * and the environments for daemons and gst-launch are built around them. Publish and Unpublish
 * work on a list that owns the publisher processes, while Lists and Delivers ask PipeWire from
 * outside, through short-lived programs.
 */
#include "support/pipewire_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace {

// Asks first and looks at the clock only after a no, so a condition that already holds passes at
// once. The limit does not cut a slow `done` short: a pw-cli call begun at 19.9 s of 20 may take
// 10 s more before the timeout is seen.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QThread::msleep(20);
  }
  return true;
}

// What pw-cli prints for `args`, or nothing when the session does not answer.
QString PwCli(const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("pw-cli"), args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

PipeWireSession::PipeWireSession() = default;

// The runtime folder is a member, so it is removed, sockets and logs included, only after Stop has
// ended the processes that use it.
PipeWireSession::~PipeWireSession() {
  Stop();
}

std::unique_ptr<QProcess> PipeWireSession::Launch(const QString& program,
                                                  const QStringList& arguments,
                                                  const QProcessEnvironment& env) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(env);
  process->setProcessChannelMode(QProcess::MergedChannels);
  // The log is named after the program, so publishers all append to gst-launch-1.0.log, and Log()
  // finds it by its ending.
  process->setStandardOutputFile(runtime_.filePath(QFileInfo(program).fileName() + ".log"),
                                 QIODevice::Append);
  // A test that crashes takes its daemons with it.
  process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process->start(program, arguments);
  if (!process->waitForStarted(10000)) return nullptr;
  return process;
}

void PipeWireSession::End(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

QString PipeWireSession::Log() const {
  QString log;
  for (const QString& name : QDir(runtime_.path()).entryList({QStringLiteral("*.log")})) {
    QFile f(runtime_.filePath(name));
    if (f.open(QIODevice::ReadOnly)) log += "--- " + name + "\n" + QString::fromUtf8(f.readAll());
  }
  return log;
}

QProcessEnvironment PipeWireSession::ClientEnvironment() const {
  // Starts empty rather than from the system's environment: EnterSession writes every key found
  // here into the process, so it must hold nothing but the session's own.
  QProcessEnvironment env;
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
  env.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), runtime_.path());
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + runtime_.filePath("bus"));
  return env;
}

QProcessEnvironment PipeWireSession::SystemWithSession() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // An inherited PIPEWIRE_REMOTE would name another daemon and win over the default socket in the
  // runtime folder.
  env.remove(QStringLiteral("PIPEWIRE_REMOTE"));
  const QProcessEnvironment client = ClientEnvironment();
  for (const QString& key : client.keys()) env.insert(key, client.value(key));
  return env;
}

void PipeWireSession::EnterSession() const {
  const QProcessEnvironment env = ClientEnvironment();
  for (const QString& key : env.keys()) qputenv(key.toUtf8(), env.value(key).toUtf8());
  qunsetenv("PIPEWIRE_REMOTE");
}

bool PipeWireSession::Running() const {
  for (const auto* p : {&bus_, &pipewire_, &wireplumber_})
    if (!*p || (*p)->state() == QProcess::NotRunning) return false;
  return true;
}

bool PipeWireSession::Start(QString* why) {
  auto fail = [&](const QString& what) {
    if (why) *why = what + "\n" + Log();
    Stop();
    return false;
  };
  if (!runtime_.isValid()) return fail(QStringLiteral("no runtime folder"));
  QProcessEnvironment env = SystemWithSession();
  // Our wireplumber settings; its state stays in the runtime folder.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(QUENVALE_PIPEWIRE_CONFIG_DIR));
  env.insert(QStringLiteral("XDG_STATE_HOME"), runtime_.filePath("state"));

  // A started process is not yet listening, so the socket file is awaited before the next daemon,
  // which needs it, is launched.
  bus_ = Launch(
      QStringLiteral("dbus-daemon"),
      {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + runtime_.filePath("bus")},
      env);
  if (!bus_ || !WaitUntil([&] { return QFileInfo::exists(runtime_.filePath("bus")); }, kWaitMs))
    return fail(QStringLiteral("dbus-daemon did not start"));
  pipewire_ = Launch(QStringLiteral("pipewire"), {}, env);
  if (!pipewire_ ||
      !WaitUntil([&] { return QFileInfo::exists(runtime_.filePath("pipewire-0")); }, kWaitMs))
    return fail(QStringLiteral("pipewire did not start"));
  wireplumber_ = Launch(QStringLiteral("wireplumber"), {}, env);
  // No socket file is awaited for wireplumber; PipeWire's client list is polled for its name
  // instead. The wait also ends when Running() turns false, which is why that is asked again
  // below.
  const bool joined =
      wireplumber_ &&
      WaitUntil(
          [&] {
            return !Running() ||
                   PwCli({"ls", "Client"}, env).contains(QLatin1String("\"WirePlumber\""));
          },
          kWaitMs);
  if (!joined || !Running()) return fail(QStringLiteral("wireplumber did not join the session"));
  return true;
}

void PipeWireSession::Stop() {
  while (!publishers_.empty()) {
    End(*publishers_.back().process);
    publishers_.pop_back();
  }
  // wireplumber goes before the pipewire it is a client of, and the bus last. The reset leaves
  // null pointers, so the destructor's Stop after a failed Start finds nothing to do.
  for (auto* p : {&wireplumber_, &pipewire_, &bus_}) {
    if (*p) End(**p);
    p->reset();
  }
}

bool PipeWireSession::Lists(const QString& name) const {
  // The closing quote is part of the match, so "cam" does not find a node named "cam2".
  return PwCli({"ls", "Node"}, SystemWithSession()).contains("node.name = \"" + name + "\"");
}

QProcessEnvironment PipeWireSession::GstLaunchEnvironment() const {
  QProcessEnvironment env = SystemWithSession();
  // The system's plugins, whatever the test process itself loads.
  for (const char* key : {"GST_PLUGIN_PATH", "GST_PLUGIN_SYSTEM_PATH", "GST_REGISTRY"})
    env.remove(QString::fromLatin1(key));
  env.insert(QStringLiteral("GST_REGISTRY"), QStringLiteral(QUENVALE_PUBLISHER_REGISTRY));
  return env;
}

bool PipeWireSession::Delivers(const QString& name, const QString& caps) const {
  QProcess p;
  p.setProcessEnvironment(GstLaunchEnvironment());
  // num-buffers=3 ends the stream, so gst-launch exits by itself; without it a working node would
  // run into the timeout and count as a failure.
  p.start(QStringLiteral("gst-launch-1.0"),
          {"pipewiresrc", "target-object=" + name, "num-buffers=3", "!", caps, "!", "fakesink"});
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
    return false;
  }
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PipeWireSession::Publish(const PipeWireCameraNode& node, QString* why) {
  const QProcessEnvironment env = GstLaunchEnvironment();

  // "jpeg" is no raw format, so the picture is made in I420 and jpegenc follows it. A
  // default-sized YUY2 node gives video/x-raw,format=YUY2,width=640,height=480,framerate=30/1.
  const bool jpeg = node.media == QLatin1String("jpeg");
  const QString raw = QStringLiteral("video/x-raw,format=%1,width=%2,height=%3,framerate=%4/1")
                          .arg(jpeg ? QStringLiteral("I420") : node.media)
                          .arg(node.width)
                          .arg(node.height)
                          .arg(node.fps);
  // gst-launch joins its arguments into one description, so the properties are quoted once for
  // the whole structure and once more for the description with its spaces.
  QString properties = "props,media.class=Video/Source,media.role=Camera,node.name=" + node.name +
                       ",node.description=\\\"" + node.description + "\\\"";
  for (const QString& p : node.properties) properties += "," + p;
  // Without gst-launch's fault handler a crash ends the publisher rather than leaving it spinning.
  QStringList args = {"--no-fault", "videotestsrc", "is-live=true", "pattern=" + node.pattern, "!",
                      raw};
  if (jpeg)
    args << "!"
         << "jpegenc";
  args << "!"
       << "pipewiresink"
       << "mode=provide"
       << "client-name=" + node.name << "stream-properties=\"" + properties + "\"";

  auto process = Launch(QStringLiteral("gst-launch-1.0"), args, env);
  if (!process) {
    if (why) *why = QStringLiteral("gst-launch-1.0 did not start");
    return false;
  }
  QProcess* p = process.get();
  // Stored before the wait, so that Unpublish can end it on failure. `p` stays valid through the
  // move and later growth of the vector, as the QProcess itself stays in place, until its entry is
  // erased.
  publishers_.push_back({node.name, std::move(process)});
  if (!WaitUntil([&] { return p->state() == QProcess::NotRunning || Lists(node.name); }, kWaitMs) ||
      p->state() == QProcess::NotRunning) {
    if (why) *why = "PipeWire does not list " + node.name + "\n" + Log();
    Unpublish(node.name);
    return false;
  }
  return true;
}

bool PipeWireSession::Publishing(const QString& name) const {
  for (const Publisher& p : publishers_)
    if (p.name == name) return p.process->state() != QProcess::NotRunning;
  return false;
}

bool PipeWireSession::Unpublish(const QString& name) {
  for (auto it = publishers_.begin(); it != publishers_.end(); ++it) {
    if (it->name != name) continue;
    // At once, as a camera goes that is pulled out.
    it->process->kill();
    const bool ended = it->process->waitForFinished(5000);
    // Erasing destroys the process object and invalidates `it`, so the result is taken first and
    // the loop left at once. The entry goes even when the wait failed.
    publishers_.erase(it);
    return ended;
  }
  return false;
}
