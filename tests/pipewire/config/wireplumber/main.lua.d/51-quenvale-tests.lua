-- WirePlumber 0.4 (Debian 12) in the tests' private session: no device monitors, so that the
-- machine's own cameras and sound cards stay out and only the nodes a test publishes are there.
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
