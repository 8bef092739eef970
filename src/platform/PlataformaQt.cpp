#include "platform/PlataformaQt.h"

#include "platform/PastasSistema.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <cstdlib>

namespace {

QWidget* janelaAtiva() {
    return QApplication::activeWindow();
}

QString tituloPadrao() {
    return QGuiApplication::applicationDisplayName();
}

// Qt's own file dialog writes the modification dates in the machine's locale; the program
// shows dates the Brazilian way everywhere. (A native dialog keeps the desktop's own.)
class DatasDoDialogo : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel) const override {
        constexpr int ColunaData = 3;
        if (indice.column() == ColunaData && papel == Qt::DisplayRole)
            if (const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(arquivos->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, papel);
    }
};

} // namespace

QString filtroDialogo(const QString& filtro) {
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << QStringLiteral("%1 (%2)").arg(partes[i], QString(partes[i + 1]).replace(u';', u' '));
    return filtros.join(QLatin1String(";;"));
}

Resposta PlataformaQt::mensagem(const QString& texto, const Titulo& titulo, Botoes botoes, Resposta padrao) {
    // Lines of a message are separated by carriage returns.
    QString linhas = texto;
    linhas.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const QMessageBox::StandardButtons conjunto = botoes == Botoes::OK       ? QMessageBox::Ok
                                                  : botoes == Botoes::SimNao ? QMessageBox::Yes | QMessageBox::No
                                                  : botoes == Botoes::SimNaoCancelar
                                                      ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                                      : QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    QMessageBox caixa(QMessageBox::NoIcon, titulo.value_or(tituloPadrao()), linhas, conjunto, janelaAtiva());
    // Texts are shown as written, never read as markup.
    caixa.setTextFormat(Qt::PlainText);
    switch (botoes) {
    case Botoes::OK:
        break;
    case Botoes::SimNao:
        caixa.setDefaultButton(padrao == Resposta::Nao ? QMessageBox::No : QMessageBox::Yes);
        caixa.setEscapeButton(QMessageBox::No);
        break;
    case Botoes::SalvarDescartarCancelar:
        caixa.setDefaultButton(padrao == Resposta::Descartar  ? QMessageBox::Discard
                               : padrao == Resposta::Cancelar ? QMessageBox::Cancel
                                                              : QMessageBox::Save);
        caixa.setEscapeButton(QMessageBox::Cancel);
        break;
    case Botoes::SimNaoCancelar:
        caixa.setDefaultButton(padrao == Resposta::Sim   ? QMessageBox::Yes
                               : padrao == Resposta::Nao ? QMessageBox::No
                                                         : QMessageBox::Cancel);
        caixa.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    const int r = caixa.exec();
    switch (botoes) {
    case Botoes::OK:
        return Resposta::OK;
    case Botoes::SimNao:
        return r == QMessageBox::Yes ? Resposta::Sim : Resposta::Nao;
    case Botoes::SimNaoCancelar:
        return r == QMessageBox::Yes ? Resposta::Sim : r == QMessageBox::No ? Resposta::Nao : Resposta::Cancelar;
    case Botoes::SalvarDescartarCancelar:
        break;
    }
    return r == QMessageBox::Save      ? Resposta::Salvar
           : r == QMessageBox::Discard ? Resposta::Descartar
                                       : Resposta::Cancelar;
}

QString PlataformaQt::caixaEntrada(const QString& prompt, const QString& padrao, const Titulo& titulo) {
    QInputDialog caixa(janelaAtiva());
    caixa.setWindowTitle(titulo.value_or(tituloPadrao()));
    caixa.setInputMode(QInputDialog::TextInput);
    caixa.setLabelText(prompt);
    caixa.setTextValue(padrao);
    // A long prompt wraps when the box would otherwise be wider than the display (a large font,
    // a high scale); else it stays on one line, leaving the box wide enough for a long answer.
    const QScreen* tela = caixa.screen();
    if (auto* rotulo = caixa.findChild<QLabel*>();
        rotulo && tela && caixa.sizeHint().width() > tela->availableGeometry().width() * 9 / 10)
        rotulo->setWordWrap(true);
    return caixa.exec() == QDialog::Accepted ? caixa.textValue() : QString();
}

namespace {

// Qt's file dialog, to open an existing file or to save one (asking before replacing a file).
QString dialogoArquivo(bool salvar, const QString& extensaoPadrao, const QString& filtro, const QString& inicio) {
    QFileDialog dialogo(janelaAtiva(), QString(), inicio, filtroDialogo(filtro));
    dialogo.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setDefaultSuffix(extensaoPadrao);
    dialogo.setProxyModel(new DatasDoDialogo(&dialogo));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace

QString PlataformaQt::dialogoAbrirArquivo(const QString& extensaoPadrao, const QString& filtro,
                                          const QString& pastaInicial) {
    return dialogoArquivo(false, extensaoPadrao, filtro, pastaInicial);
}

QString PlataformaQt::dialogoSalvarArquivo(const QString& extensaoPadrao, const QString& filtro,
                                           const QString& caminhoInicial) {
    return dialogoArquivo(true, extensaoPadrao, filtro, caminhoInicial);
}

QString PlataformaQt::textoAreaTransferencia() {
    return QGuiApplication::clipboard()->text();
}

QImage PlataformaQt::imagemAreaTransferencia() {
    return QGuiApplication::clipboard()->image();
}

void PlataformaQt::copiaTexto(const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
}

bool PlataformaQt::abreEndereco(const QString& endereco) {
    return QDesktopServices::openUrl(QUrl(endereco));
}

bool PlataformaQt::abreArquivo(const QString& caminho) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

bool PlataformaQt::mostraPasta(const QString& pasta) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pasta));
}

void PlataformaQt::abreAjuda(const QString& arquivoAjuda, std::function<void()> seFalhar) {
    // The desktop's handler for the file shows it, through xdg-open, whose status says whether
    // there was one: it is waited for without holding the window (a browser it starts goes on
    // by itself).
    const auto falhou = [seFalhar] {
        if (seFalhar) seFalhar();
    };
    if (!QFileInfo::exists(arquivoAjuda)) {
        falhou();
        return;
    }
    auto* xdg = new QProcess(qApp);
    QObject::connect(xdg, &QProcess::errorOccurred, xdg, [xdg, falhou](QProcess::ProcessError erro) {
        if (erro != QProcess::FailedToStart) return;
        falhou();
        xdg->deleteLater();
    });
    QObject::connect(xdg, &QProcess::finished, xdg, [xdg, falhou](int codigo, QProcess::ExitStatus como) {
        if (como != QProcess::NormalExit || codigo != 0) falhou();
        xdg->deleteLater();
    });
    xdg->setStandardOutputFile(QProcess::nullDevice());
    xdg->setStandardErrorFile(QProcess::nullDevice());
    xdg->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(arquivoAjuda).toString()});
}

QString PlataformaQt::pastaTemporaria() {
    return pastaTemporariaDoSistema();
}

QString PlataformaQt::pastaDadosUsuario() {
    return pastaDadosDoSistema();
}

QString PlataformaQt::pastaPrograma() {
    return pastaProgramaDoSistema();
}

QString PlataformaQt::pastaCompartilhada() {
    return pastaCompartilhadaDoSistema();
}

int PlataformaQt::larguraTela() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().width() : 0;
}

void PlataformaQt::encerra() {
    std::exit(0);
}

void PlataformaQt::ponteiroOcupado(bool ocupado) {
    if (ocupado == m_ocupado) return;
    m_ocupado = ocupado;
    if (ocupado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void PlataformaQt::notifica(const QString& titulo, const QString& texto) {
    // Without a session bus nobody is told: left to itself the bus library would try to start
    // one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QString pasta = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (pasta.isEmpty() || !QFileInfo::exists(pasta + QStringLiteral("/bus"))) return;
    }
    QDBusConnection barramento = QDBusConnection::sessionBus();
    if (!barramento.isConnected()) return;
    QDBusMessage chamada = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString entrada = QGuiApplication::desktopFileName();
    QVariantMap dicas;
    if (!entrada.isEmpty()) dicas.insert(QStringLiteral("desktop-entry"), entrada);
    chamada << QGuiApplication::applicationDisplayName() << uint(0) << entrada << titulo << texto << QStringList()
            << dicas << int(-1);
    // Sent without waiting for the answer: a missing service costs nothing and the start goes on.
    barramento.send(chamada);
}

QDate PlataformaQt::hoje() {
    return QDate::currentDate();
}

QDateTime PlataformaQt::agora() {
    return QDateTime::currentDateTime();
}
