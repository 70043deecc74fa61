# Precompiled headers: nearly all of a compile step here is parsing the same Qt (and, in the
# tests, GoogleTest) headers again. Each layer precompiles the headers of the Qt modules it
# links; every test executable reuses the one precompiled set of the tests.
set(tolvane_core_headers
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QMap>
    <QObject> <QPointer> <QRegularExpression> <QString> <QStringList> <QTextStream> <QTimer>
    <QVariant> <QVariantList>
    <algorithm> <array> <functional> <map> <memory> <optional> <vector>)
set(tolvane_sql_headers <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(tolvane_gui_headers <QColor> <QFont> <QFontMetricsF> <QImage> <QPageLayout> <QPainter> <QPen>)
set(tolvane_widget_headers
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QWidget>)
set(tolvane_network_headers <QTcpServer> <QTcpSocket>)
set(tolvane_test_headers <QCoreApplication> <QProcess> <QTemporaryDir> <QTest> <gmock/gmock.h> <gtest/gtest.h>)

# tolvane_precompile(TARGET GROUP...): TARGET precompiles the core headers and those of each
# GROUP (sql, gui, widget, network, test).
function(tolvane_precompile target)
  set(headers ${tolvane_core_headers})
  foreach(group IN LISTS ARGN)
    list(APPEND headers ${tolvane_${group}_headers})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
