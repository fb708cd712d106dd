// Device provider that makes the virtual cameras show up in GstDeviceMonitor, where GstCamera
// lists them like real webcams.

#include "vcam_src.h"

// Size of the provider's device array. quenvale_vcam_read_control() clamps to 8 on its own, so a
// higher limit has to be set in both places.
#define MAX_CAMERAS 8

// ---- Device ----

#define QUENVALE_TYPE_VCAM_DEVICE (quenvale_vcam_device_get_type())
G_DECLARE_FINAL_TYPE(QuenvaleVcamDevice, quenvale_vcam_device, QUENVALE, VCAM_DEVICE, GstDevice)

struct _QuenvaleVcamDevice {
  GstDevice parent;
  // Index handed to the source's "camera" property. It is a plain field set after g_object_new(),
  // not a property of the device.
  gint camera;
};

G_DEFINE_TYPE(QuenvaleVcamDevice, quenvale_vcam_device, GST_TYPE_DEVICE)

static GstElement* quenvale_vcam_device_create_element(GstDevice* device, const gchar* name) {
  GstElement* element = gst_element_factory_make("quenvalevcamsrc", name);
  if (element) g_object_set(element, "camera", QUENVALE_VCAM_DEVICE(device)->camera, NULL);
  return element;
}

// Points an existing source at this camera instead of making a new one; FALSE tells the caller
// that the element is of another kind. The source reads the index for its picture when caps are
// set, so the tint changes only with the next negotiation.
static gboolean quenvale_vcam_device_reconfigure_element(GstDevice* device, GstElement* element) {
  if (!QUENVALE_IS_VCAM_SRC(element)) return FALSE;
  g_object_set(element, "camera", QUENVALE_VCAM_DEVICE(device)->camera, NULL);
  return TRUE;
}

static void quenvale_vcam_device_class_init(QuenvaleVcamDeviceClass* klass) {
  GstDeviceClass* device_class = GST_DEVICE_CLASS(klass);
  device_class->create_element = quenvale_vcam_device_create_element;
  device_class->reconfigure_element = quenvale_vcam_device_reconfigure_element;
}

static void quenvale_vcam_device_init(QuenvaleVcamDevice* self) {
  (void)self;
}

// Returns a new device with a floating reference, which the caller passes on or sinks.
static GstDevice* quenvale_vcam_device_new(gint camera) {
  gchar* name;
  if (quenvale_vcam_laptop_profile() && camera < 2)
    name = g_strdup(camera == 0 ? "Integrated Camera: Integrated C"
                                : "Integrated Camera: Integrated I");
  else if (camera == 0)
    name = g_strdup("Quenvale Virtual Camera (front)");
  else if (camera == 1)
    name = g_strdup("Quenvale Virtual Camera (back)");
  else
    name = g_strdup_printf("Quenvale Virtual Camera %d", camera + 1);
  // The path counts from 0 and the display name from 1: camera 2 is "Quenvale Virtual Camera 3" at
  // "quenvale-vcam-2".
  gchar* path = g_strdup_printf("quenvale-vcam-%d", camera);

  // Qt 6.4 lists the devices whose "is-default" is true first and the others
  // in the order found, so the front camera comes first and the back second.
  GstStructure* properties = gst_structure_new("quenvale-vcam", "device.path", G_TYPE_STRING, path,
                                               "device.api", G_TYPE_STRING, "quenvale-vcam", NULL);
  if (camera == 0) gst_structure_set(properties, "is-default", G_TYPE_BOOLEAN, TRUE, NULL);

  // The source's get_caps calls the same function, so the formats listed for a device are those
  // its element offers.
  GstCaps* caps = quenvale_vcam_caps(camera);
  QuenvaleVcamDevice* device =
      g_object_new(QUENVALE_TYPE_VCAM_DEVICE, "display-name", name, "device-class", "Video/Source",
                   "caps", caps, "properties", properties, NULL);
  device->camera = camera;
  // g_object_new() leaves the caller its own caps, structure and strings, so they are released
  // here.
  gst_caps_unref(caps);
  gst_structure_free(properties);
  g_free(path);
  g_free(name);
  return GST_DEVICE(device);
}

// ---- Provider ----

#define QUENVALE_TYPE_VCAM_PROVIDER (quenvale_vcam_provider_get_type())
G_DECLARE_FINAL_TYPE(QuenvaleVcamProvider, quenvale_vcam_provider, QUENVALE, VCAM_PROVIDER,
                     GstDeviceProvider)

struct _QuenvaleVcamProvider {
  GstDeviceProvider parent;
  GThread* watcher;  // follows the control file's camera count while started
  gboolean stopping;
  // Guards stopping, devices and count, which the watcher thread shares with start and stop.
  GMutex lock;
  // Slots 0 to count - 1 each hold a reference of their own; the rest are NULL.
  GstDevice* devices[MAX_CAMERAS];
  gint count;
};

G_DEFINE_TYPE(QuenvaleVcamProvider, quenvale_vcam_provider, GST_TYPE_DEVICE_PROVIDER)

// QUENVALE_VCAM_COUNT, or the control file's count: the cameras plugged in now.
static gint camera_count(void) {
  // Reads environment and control file anew on each call, so an edit to the file shows at the next
  // one. The count is 1 when neither gives one.
  VcamControl control;
  quenvale_vcam_read_control(&control);
  return CLAMP(control.count, 0, MAX_CAMERAS);
}

// Adds and removes cameras as the count changes, like plugging webcams in and out.
static void follow_count(QuenvaleVcamProvider* self) {
  // The caller holds the lock. Cameras come and go at the end of the array only, so the remaining
  // ones keep their index: going from 3 to 1 removes camera 2, then camera 1.
  const gint count = camera_count();

  while (self->count < count) {
    GstDevice* device = quenvale_vcam_device_new(self->count);
    // The array takes its own reference first, because device_add takes over the floating one.
    self->devices[self->count++] = gst_object_ref(device);
    gst_device_provider_device_add(GST_DEVICE_PROVIDER(self), device);
  }
  while (self->count > count) {
    GstDevice* device = self->devices[--self->count];
    self->devices[self->count] = NULL;
    // Drops the provider's reference; the array's keeps the device alive during the call and is
    // dropped after it.
    gst_device_provider_device_remove(GST_DEVICE_PROVIDER(self), device);
    gst_object_unref(device);
  }
}

static gpointer watch_control(gpointer data) {
  QuenvaleVcamProvider* self = data;
  for (;;) {
    g_mutex_lock(&self->lock);
    // Flag and cameras are handled under one lock, so once stop has set the flag this thread adds
    // no more cameras.
    const gboolean stopping = self->stopping;
    if (!stopping) follow_count(self);
    g_mutex_unlock(&self->lock);
    if (stopping) return NULL;
    // Sleeps 100 ms between looks at the file, without the lock, so that stop can take it
    // meanwhile.
    g_usleep(100000);
  }
}

static gboolean quenvale_vcam_provider_start(GstDeviceProvider* provider) {
  QuenvaleVcamProvider* self = QUENVALE_VCAM_PROVIDER(provider);
  g_mutex_lock(&self->lock);
  self->stopping = FALSE;
  // Adds the first cameras before start returns, with or without a watcher.
  follow_count(self);
  g_mutex_unlock(&self->lock);
  // Only a test that plugs cameras in and out needs the watcher.
  if (g_getenv("QUENVALE_VCAM_CONTROL"))
    self->watcher = g_thread_new("quenvale-vcam-watch", watch_control, self);
  return TRUE;
}

static void quenvale_vcam_provider_stop(GstDeviceProvider* provider) {
  QuenvaleVcamProvider* self = QUENVALE_VCAM_PROVIDER(provider);
  g_mutex_lock(&self->lock);
  self->stopping = TRUE;
  g_mutex_unlock(&self->lock);
  // Joined with the lock released: the watcher needs it to see the flag, and holding it here would
  // deadlock. The wait can last as long as one sleep of the watcher.
  if (self->watcher) g_thread_join(self->watcher);
  self->watcher = NULL;
  g_mutex_lock(&self->lock);
  while (self->count > 0) {
    GstDevice* device = self->devices[--self->count];
    self->devices[self->count] = NULL;
    gst_device_provider_device_remove(provider, device);
    gst_object_unref(device);
  }
  g_mutex_unlock(&self->lock);
}

static GList* quenvale_vcam_provider_probe(GstDeviceProvider* provider) {
  (void)provider;
  // Builds new devices for the caller and leaves the provider's array and count alone, so no lock
  // is needed.
  GList* devices = NULL;
  const gint count = camera_count();
  for (gint camera = 0; camera < count; ++camera)
    devices = g_list_append(devices, quenvale_vcam_device_new(camera));
  return devices;
}

static void quenvale_vcam_provider_class_init(QuenvaleVcamProviderClass* klass) {
  GstDeviceProviderClass* provider_class = GST_DEVICE_PROVIDER_CLASS(klass);
  provider_class->probe = quenvale_vcam_provider_probe;
  provider_class->start = quenvale_vcam_provider_start;
  provider_class->stop = quenvale_vcam_provider_stop;
  // Device monitors filter providers by this class, so it agrees with the "device-class" of the
  // devices.
  gst_device_provider_class_set_static_metadata(provider_class, "Quenvale virtual cameras",
                                                "Video/Source", "Lists Quenvale's test cameras",
                                                "Quenvale developers");
}

// GObject zeroes the instance, so count, devices and watcher start out empty and only the mutex
// needs setting up.
static void quenvale_vcam_provider_init(QuenvaleVcamProvider* self) {
  g_mutex_init(&self->lock);
}

// ---- Plugin ----

static gboolean plugin_init(GstPlugin* plugin) {
  // Rank NONE keeps the source out of automatic element selection; it is made by name. The
  // provider needs a higher rank, because device monitors pass over those of rank NONE. If the
  // element fails to register, the provider is not offered either.
  return gst_element_register(plugin, "quenvalevcamsrc", GST_RANK_NONE, QUENVALE_TYPE_VCAM_SRC) &&
         gst_device_provider_register(plugin, "quenvalevcamprovider", GST_RANK_PRIMARY,
                                      QUENVALE_TYPE_VCAM_PROVIDER);
}

// GStreamer derives the entry symbol from the library's file name, so the name given here has to
// match that of the built library.
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, quenvalevcam,
                  "Virtual cameras for Quenvale's end-to-end tests", plugin_init, "1.0", "unknown",
                  "Quenvale", "Quenvale tests/virtualcam")
