// What is due: the line beside the total, its listing, the reminder at start and the turn of
// the day.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/ModeloGrade.h"
#include "movements/Vencimentos.h"
#include "platform/Plataforma.h"
#include "screens/CaixaData.h"
#include "screens/Protecao.h"
#include "screens/RotuloElidido.h"
#include "settings/Configuracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

void frmMovimentos::atualizaVencimentos() {
    if (!BancoDados) {
        lblVencimentos->defineTextoCompleto(QString());
        m_ateVencimentos = {};
        m_vencidas = m_vencemHoje = 0;
        return;
    }
    const QDate hoje = plataforma().hoje();
    const ResumoVencimentos r = resumoVencimentos(*BancoDados, hoje, Opc_DiasAviso, feriadosLocais());
    m_ateVencimentos = r.ate;
    m_vencidas = r.pagarVencidas.quantas + r.receberVencidas.quantas;
    m_vencemHoje = r.vencemHoje;
    lblVencimentos->defineTextoCompleto(textoVencimentos(r));
    // The grid's bold due dates and their tool tips follow the same day and settings.
    m_modelo->prazosMudaram();
}

void frmMovimentos::lblVencimentos_Click() {
    if (!BancoDados || !Frame1->isEnabled()) return;
    if (!confirmaAlteracoes()) return;
    // The counts of a moment ago may be a day old: the listing and the line agree from now on.
    atualizaVencimentos();
    Limpa_Campos_Filtragem();
    chkSoAutomaticos->setChecked(false);
    chkEmAberto->setChecked(true);
    txtAte->defineTexto(m_ateVencimentos.toString(QStringLiteral("dd/MM/yyyy")));
    optClassificar[3]->setChecked(true);
    Carrega_Movimentos();
}

void frmMovimentos::avisaVencimentos() {
    if (!Opc_Avisos || !BancoDados) return;
    const QString texto = textoAvisoVencimentos(m_vencidas, m_vencemHoje);
    if (!texto.isEmpty()) plataforma().notifica(TituloSistema, texto);
}

void frmMovimentos::programaVirada() {
    if (!m_virada) {
        m_virada = new QTimer(this);
        m_virada->setObjectName(QStringLiteral("tmrVirada"));
        m_virada->setSingleShot(true);
        m_virada->setTimerType(Qt::VeryCoarseTimer);
        connect(m_virada, &QTimer::timeout, this, [this] {
            protege([&] { atualizaVencimentos(); });
            programaVirada();
        });
    }
    // A second past midnight, so that the clock has surely turned.
    const QDateTime agora = plataforma().agora();
    const QDateTime meiaNoite(agora.date().addDays(1), QTime(0, 0, 1));
    m_virada->start(int(std::clamp<qint64>(agora.msecsTo(meiaNoite), 1000, 24 * 3600 * 1000 + 1000)));
}
