// The automatic generation and the report of the main screen.

#include "screens/frmMovimentos.h"

#include "app/ArquivoTemp.h"
#include "app/Copias.h"
#include "movements/Geracao.h"
#include "movements/ModeloGrade.h"
#include "movements/Movimentos.h"
#include "screens/Protecao.h"
#include "settings/Configuracao.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// The hourglass while a generation runs; every way out puts the normal pointer back.
class PonteiroOcupado {
public:
    PonteiroOcupado() { plataforma().ponteiroOcupado(true); }
    ~PonteiroOcupado() { plataforma().ponteiroOcupado(false); }
    // Copying is deleted so that a single guard restores the pointer, once, when it leaves scope.
    PonteiroOcupado(const PonteiroOcupado&) = delete;
    PonteiroOcupado& operator=(const PonteiroOcupado&) = delete;
};

} // namespace

// Row 0 is the header, so fewer than two rows means no movement is listed. The guard holds only
// when "Só os Automáticos" is checked and every listed row carries the X mark. With three rows,
// rows 1 and 2 are checked.
bool frmMovimentos::guardaDaGeracao() const {
    if (!chkSoAutomaticos->isChecked() || m_modelo->linhas() < 2) return false;
    for (int linha = 1; linha < m_modelo->linhas(); ++linha)
        if (m_modelo->texto(linha, Coluna::Automatico) != QLatin1String("X")) return false;
    return true;
}

// Pending panel changes are settled first. The listing must then pass the guard, and the month
// must be typed, parsed and not in the past before anything is generated.
void frmMovimentos::cmdGerarAutomaticos_Click() {
    if (!confirmaAlteracoes()) return;
    if (!guardaDaGeracao()) {
        Mensagem(QStringLiteral("Antes de gerar movimentos automáticos,\rmande listar os Só os Automáticos para ter "
                                "certeza."),
                 TituloSistema);
        return;
    }
    const QDate hoje = plataforma().hoje();
    const QString resposta = plataforma().caixaEntrada(
        QStringLiteral("Informe o número do mes/ano para o qual gerar os movimentos. No formato:  MM/AAAA"),
        mesProposto(hoje));
    // A cancelled or blank answer stops without a message.
    if (resposta.isEmpty()) return;
    const auto alvo = leMesAno(resposta);
    if (!alvo) {
        Mensagem(QStringLiteral("Formato informado incorreto, informe na forma mm/aaaa - ex: 05/2008 "), TituloSistema);
        return;
    }
    // The current month needs a confirmation and earlier months are refused. With today in month
    // 6, 05 of the same year is refused and 07 goes straight on.
    if (alvo->mes == hoje.month() && alvo->ano == hoje.year()) {
        if (!Pergunta(QStringLiteral("Tem certez que quer gerar para o mes atual ?"), TituloSistema)) return;
    } else if (alvo->ano < hoje.year() || (alvo->ano == hoje.year() && alvo->mes < hoje.month())) {
        Mensagem(QStringLiteral("Não foi gerado, mes anterior ao mes atual."), TituloSistema);
        return;
    }
    geraAutomaticos(alvo->mes, alvo->ano);
}

void frmMovimentos::geraAutomaticos(int mes, int ano) {
    // Held for the whole generation, so every return below, including the early ones after a
    // question, restores the pointer.
    const PonteiroOcupado ocupado;
    const MesAno alvo{mes, ano};
    // The count is used twice: the user is asked before adding to a month that already has
    // automatic movements, and it is also passed to the generation.
    const qint64 existentes = automaticosNoMes(*BancoDados, alvo);
    if (existentes > 0 &&
        !Pergunta(QStringLiteral("Já existem %1 movimentos automáticos para o mes informado. Deseja continuar?")
                      .arg(existentes),
                  TituloSistema))
        return;
    // The file as it was before the generation, should it go wrong.
    Copia_Automatica();
    std::optional<int> criados;
    try {
        // An empty result means there was no automatic movement to copy.
        criados = geraCopiasAutomaticas(*BancoDados, alvo, plataforma().hoje(), existentes, feriadosLocais());
    } catch (const ErroGeracao& e) {
        // The pointer is reset before the error box appears; the guard resets it again on return.
        plataforma().ponteiroOcupado(false);
        Mensagem(QStringLiteral("erro: ") + e.descricao() + QStringLiteral(" q=") + e.instrucao());
        return;
    }
    if (!criados) {
        Mensagem(QStringLiteral("Não existem movimentos automáticos para sereme gerados."), TituloSistema);
        return;
    }
    Mensagem(QStringLiteral("Foram criados  %1 movimentos.").arg(*criados), TituloSistema);
    // The listing no longer matches the stored data, so the filter and grid are emptied and the
    // total shown is that of the empty grid.
    Limpa_Campos_Filtragem();
    Limpa_grid();
    mostraTotalDaGrade();
    // The sources lost their mark: a panel still holding one would write it back.
    desativaPainel();
    cmdMovExcluir->setEnabled(false);
    atualizaVencimentos();
}

void frmMovimentos::cmdRelatorio_Click() {
    QString caminho = caminhoDoRelatorio();
    ArquivoTemp arquivo;
    Abre_Arquivo_Temp(caminho, arquivo);
    // Each cell's HTML is produced by the model, so the report shows the grid's rows as listed.
    const auto celula = [this](int linha, int coluna, QByteArray& saida) {
        m_modelo->acrescentaCelulaHtml(linha, coluna, saida);
    };
    // The total printed is what the printed rows add up to.
    geraRelatorio(m_modelo->linhas(), celula, m_modelo->soma().formata(), arquivo);
    Fecha_Arquivo_Temp(caminho, arquivo, false);
    // Without a program for web pages the user still needs to know where the report is.
    if (!plataforma().abreArquivo(caminho))
        Mensagem(QStringLiteral("O relatório foi gravado em %1, mas nenhum programa conseguiu abri-lo.")
                     .arg(QDir::toNativeSeparators(caminho)),
                 TituloSistema);
}
