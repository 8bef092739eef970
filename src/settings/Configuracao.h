#pragma once

#include "base/Calendario.h"

#include <QString>
#include <QList>
#include <QStringList>
#include <utility>

// The user's preferences in the per-user settings store, application "zuz3", section "config".
// Read once at start-up into these globals; written back by the parameters screen.
extern QString NomeAplicacao;
extern qint16 Opc_dtVenc;          // 0 full due date, 1 month and year only
extern bool Opc_Zelvan;            // limit the name pickers to the sibling product's groups
extern QString Opc_Grupos_Pagar;   // "3|7|": groups offered for payables
extern QString Opc_Grupos_Receber; // groups offered for receivables
extern qint16 Opc_Iniciar_Listar;  // 0 month, 1 week, 2 nothing, 3 everything at start
extern bool Opc_Avisos;            // a desktop notification of what is late or due today, at start
extern qint16 Opc_DiasAviso;       // "due soon" reaches this many days ahead (0 to 60)
extern QString Opc_Feriados;       // the user's own holidays: "dd/mm" or "dd/mm/yyyy", ';' between
// Whom PIX charges pay: the user's key (as codes carry it: a CPF or CNPJ by its digits, an
// e-mail in lower case; empty when none is set), and the name and city the payer sees.
extern QString Opc_PixChave;
extern QString Opc_PixNome;
extern QString Opc_PixCidade;

inline constexpr qint16 DiasAvisoMaximo = 60;
// What a PIX code holds of the recipient's name and city.
inline constexpr int TamanhoPixNome = 25;
inline constexpr int TamanhoPixCidade = 15;

inline const QString SecaoConfig = QStringLiteral("config");

// Text values by application, section and key. A settings file or folder the program makes is
// the user's alone (0600, 0700) whatever the umask; an existing one keeps its mode.
QString GetSetting(const QString& aplicacao, const QString& secao, const QString& chave,
                   const QString& padrao = QString());
void SaveSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& valor);
// Several keys of one section, written to the file at once.
void SaveSettings(const QString& aplicacao, const QString& secao, const QList<std::pair<QString, QString>>& valores);

// The message for a stored text that does not convert: key, value as written, default used.
QString textoConfiguracaoInvalida(const QString& chave, const QString& texto, const QString& motivo,
                                  const QString& padrao);

// A settings file that is not a regular file or cannot be read is never opened (a FIFO would
// hang the start): the getters give their defaults, nothing is written over it, the password
// refuses, and the reading below reports it.

// Reads the preferences into their globals. A stored text that does not convert gives its
// key's default; the result has one message for each such key, naming it.
QStringList Pega_Opcoes_Configuracao();
// Writes the preferences in the order the parameters screen saves them. Gives why the file
// could not be written, or an empty text when all went well.
QString Grava_Opcoes_Configuracao();

// The database password: a setting the program reads but never writes or shows; its default
// is the system's fixed password. A blank setting, or one the settings file cannot hold as
// written (";" or "," outside double quotes), raises Erro saying how to write it.
QString senhaBanco();

// The conversions of stored texts: decimal 16-bit integers, and "True"/"False" (any case) or a
// number (non-zero is true). Both raise Erro when the text does not convert.
qint16 converteInteiro(const QString& texto);
bool converteBooleano(const QString& texto);
QString textoBooleano(bool valor);
// 0 to DiasAvisoMaximo; raises Erro otherwise.
qint16 converteDiasAviso(const QString& texto);
// The message for holiday pieces that cannot be read, naming each.
QString textoFeriadosIlegiveis(const QStringList& pedacos);
// The user's holidays as Opc_Feriados holds them now (read again only when the text changes).
const Feriados& feriadosLocais();
