#pragma once

#include <QString>

// The folders the system gives, without a trailing separator: the temporary folder, the
// per-user data folder (which stands in for the all-users application-data folder) and the
// folder of the program file.
QString pastaTemporariaDoSistema();
QString pastaDadosDoSistema();
QString pastaProgramaDoSistema();
// The folder where an installed program keeps its help and other files: share/brelvo, found
// from the program's folder so that a relocated installation still finds it.
QString pastaCompartilhadaDoSistema();
