// The map tool run as map authors and the build run it, with the decimal separator of
// a user's settings: exit status, standard output and standard error.
#pragma once

#include <QProcess>
#include <string>
#ifdef _WIN32
#include <windows.h>
#endif

#include "program_run.h"

struct TRun {
  int status;
  std::string out;
  std::string err;
};

#ifdef _WIN32
// On Windows the separator is the one of the user's regional settings, which the tool
// reads as it starts; the setting is the user's again once the run is over. A test that
// runs the tool with another separator than the point has "Separator" in its name, so
// that it runs alone (CMakeLists.txt).
class TSeparatorForRun {
public:
  TSeparatorForRun(QProcess&, char separator)
  {
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0,
                  KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
    DWORD size = sizeof previous_;
    had_ = RegQueryValueExW(key_, L"sDecimal", nullptr, nullptr,
                            reinterpret_cast<BYTE*>(previous_), &size) == ERROR_SUCCESS;
    const wchar_t value[2] = {wchar_t(separator), L'\0'};
    RegSetValueExW(key_, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
  }
  ~TSeparatorForRun()
  {
    if (had_)
      RegSetValueExW(key_, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_),
                     DWORD((wcslen(previous_) + 1) * sizeof(wchar_t)));
    else
      RegDeleteValueW(key_, L"sDecimal");
    RegCloseKey(key_);
  }
  TSeparatorForRun(const TSeparatorForRun&) = delete;
  TSeparatorForRun& operator=(const TSeparatorForRun&) = delete;

private:
  HKEY key_{};
  wchar_t previous_[16]{};
  bool had_ = false;
};
#else
// On Linux the separator is the one of the locale the environment names.
class TSeparatorForRun {
public:
  TSeparatorForRun(QProcess& process, char separator)
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LC_NUMERIC");
    environment.insert("LANG", separator == ',' ? "de_DE.UTF-8" : "C");
    process.setProcessEnvironment(environment);
  }
};
#endif

// Text mode reads the CR LF that ends a line on Windows as "\n".
inline TRun RunMapmaker(const QStringList& arguments, char separator = '.')
{
  QProcess process;
  const TSeparatorForRun locale(process, separator);
  RunToEnd(process, MAPMAKER_PATH, arguments, QIODevice::ReadWrite | QIODevice::Text);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}
