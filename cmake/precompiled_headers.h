// The headers that most sources of the project include, parsed once for each
// library and program instead of once for each source: most of the time of a
// compilation here goes to the standard library's and Qt's headers, not to
// the source itself. Each source still includes what it uses; this only
// precompiles it (cmake/OvtPrecompiledHeaders.cmake).
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Qt's, in the libraries and programs built over it (only they have its
// headers on their include path).
#if __has_include(<QWidget>)
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#endif
#if __has_include(<QTest>)
#include <QTest>
#endif
