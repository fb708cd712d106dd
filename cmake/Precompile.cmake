# Precompiled headers: each target parses the heavy headers that most of its files include once,
# instead of once per file. QUENVALE_PCH=OFF builds without them, e.g. to check that every file
# includes what it uses.
option(QUENVALE_PCH "Precompile the heavy headers of each target" ON)

# The Qt headers the window's rooms include through the framework's controls and forms.
set(QUENVALE_PCH_QT <QtCore/QObject> <QtCore/QString> <QtCore/QTimer> <QtCore/QVector>
  <QtGui/QImage> <QtGui/QPainter> <QtWidgets/QLabel> <QtWidgets/QPlainTextEdit>
  <QtWidgets/QPushButton> <QtWidgets/QSlider> <QtWidgets/QWidget> <algorithm> <functional>
  <memory> <vector>)
set(QUENVALE_PCH_GST <gst/gst.h>)
set(QUENVALE_PCH_TEST <gtest/gtest.h> <QtTest/QTest>)

# quenvale_precompile(<target> <headers>...): the headers, precompiled for the target's C++ files.
function(quenvale_precompile target)
  if(QUENVALE_PCH)
    list(TRANSFORM ARGN REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
