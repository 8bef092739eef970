#pragma once

#include <QString>

// The folders the system gives, without a trailing separator: the temporary folder, the
// per-user data folder (which stands in for the all-users application-data folder) and the
// folder of the program file.
QString pastaTemporariaDoSistema();
QString pastaDadosDoSistema();
QString pastaProgramaDoSistema();
