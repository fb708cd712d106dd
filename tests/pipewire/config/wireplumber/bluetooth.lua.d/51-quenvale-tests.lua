-- WirePlumber 0.4 (Debian 12) in the tests' private session: no Bluetooth devices either.
bluez_monitor.enabled = false
