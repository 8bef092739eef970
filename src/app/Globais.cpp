#include "app/Globais.h"

#include "data/Banco.h"

QString TituloSistema = QStringLiteral("Brelvo");
QString Pasta_Exe;
QString Pasta_Temp;
QString Pasta_App_Data;
QString CaminhoBanco;
std::unique_ptr<Banco> BancoDados;
