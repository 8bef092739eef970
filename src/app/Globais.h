#pragma once

#include <QString>
#include <memory>

class Banco;

// The program-wide state set at start-up. Folders end in "/".
extern QString TituloSistema;             // "Brelvo": message-box title and data folder name
extern QString Pasta_Exe;                 // folder of the program file
extern QString Pasta_Temp;                // the user's temporary folder
extern QString Pasta_App_Data;            // data folder: Db.txt and the default database
extern QString CaminhoBanco;              // the database file in use
extern std::unique_ptr<Banco> BancoDados; // the application connection, shared by every screen

inline const QString NomeBancoPadrao = QStringLiteral("brelvo.dbk");
inline const QString MarcaPastaAtual = QStringLiteral("use_current_folder.txt");
