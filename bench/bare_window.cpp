// The floor of any Qt Widgets program: the application and one empty window of the
// program's size, shown, and the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(873, 669);
  window.show();
  return application.exec();
}
