#pragma once

#include <QApplication>

#include <memory>

namespace fendrel {

// The application object, made while another core reads the system's font configuration: both take
// about as long, and the first window's fonts need that configuration. argc must outlive the
// application.
std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]);

} // namespace fendrel
